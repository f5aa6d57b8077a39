/*
 * Turns one skin's record entries into a Look and passes it to the shared draw, which paints the
 * cells and notes whether the slot may send.
 */
#include "collection/inventory/BTN_Skin_Inven.hpp"

#include "data/record/GameData.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/ItemKindModel.hpp"
#include "rules/Numbers.hpp"

namespace rvd {

void BTN_Skin_Inven::SETUI() {
  const GameData& d = player_record();
  const int i = skin_index;
  const auto owned = entry(d.Skin_Bool, i);
  const auto have = entry(d.Skin_Have, i);
  // Both arrays must reach the index: with 5 owned flags but 3 counts, skin 4 draws as not owned.
  const bool in_range = owned && have;
  Look look;
  look.owned = in_range && *owned;
  if (const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get(); qel && in_range)
    look.rare = qel->Get_Equipment_Rare(EquipmentType::Skin, i);
  look.icon = "h" + int_text(i);
  look.icon_color = look.owned ? eng::Color{1, 1, 1, 1} : eng::Color{0, 0, 0, 1};
  look.first_frame_alpha = look.owned ? 1.0f : kNotOwnedFrameAlpha;
  sk_Have_ = in_range ? *have : 0;
  // The skin slot shows the spare copies where the others show the plus.
  look.level_text = look.owned ? count_text(sk_Have_) : std::string();
  look.lock = !look.owned;
  const Lobby_Main* lobby = Lobby_Main::instance.get();
  look.selected = lobby && lobby->Selected_Skin_Index == i;
  // The range test keeps the marker off even if the worn index is itself outside the arrays.
  look.equipped = in_range && d.Equiped_Skin == i;
  draw(look, Sprite_skin, UI_EQUIP_Wp, in_range);
}

}  // namespace rvd
