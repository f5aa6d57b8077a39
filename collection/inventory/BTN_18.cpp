/*
 * Draws one secret book from its owned, plus and copy-count entries, then writes the count label
 * separately, since the count is not part of the Look. If one entry is missing, the book is locked
 * with plus 0 and 0 copies.
 */
#include "collection/inventory/BTN_18.hpp"

#include "data/record/GameData.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/ItemKindModel.hpp"
#include "rules/Numbers.hpp"

namespace rvd {

void BTN_18::SETUI() {
  const GameData& d = player_record();
  const int i = Index_This;
  const auto owned = entry(d.Eq_18_Tb_Bool, i);
  const auto plus = entry(d.Eq_18_Tb_Plus, i);
  const auto have = entry(d.Eq_18_Tb_Have, i);
  const bool in_range = owned && plus && have;
  Look look;
  look.owned = in_range && *owned;
  look.plus = in_range ? *plus : 0;
  if (const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get(); qel && in_range)
    look.rare = qel->Get_Equipment_Rare(EquipmentType::SecretBook, i);
  // The icon name comes straight from the index, so book 3 uses tb_3 even when the rules object is
  // absent.
  look.icon = "tb_" + int_text(i);
  if (look.owned) look.icon_color = eng::Color{1, 1, 1, 1};
  look.first_frame_alpha = look.owned ? 1.0f : kLockedFrameAlpha;
  look.level_text = plus_text(look.owned, look.plus);
  look.lock = !look.owned;
  look.selected = selected_of_kind(EquipmentType::SecretBook) == i;
  // The record holds one equipped book index, so at most one index matches.
  look.equipped = in_range && d.Equiped_18_Tb == i;
  EQ_Have = in_range ? *have : 0;
  draw(look, Sprite_EQ, UI_EQUIP_Eq, in_range);
  set_text(Label_Have, count_text(EQ_Have));
}

}  // namespace rvd
