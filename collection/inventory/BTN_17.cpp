/*
 * Builds the Look of one sword soul from its owned, plus and worn entries, adds rarity and icon
 * from the item rules, and hands it all to draw. An index missing from one of the three lists
 * makes the slot locked, unworn and plus 0.
 */
#include "collection/inventory/BTN_17.hpp"

#include "data/record/GameData.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/ItemKindModel.hpp"

namespace rvd {

void BTN_17::SETUI() {
  const GameData& d = player_record();
  const int i = Index_This;
  const auto owned = entry(d.Eq_17_Swordsoul_Bool, i);
  const auto plus = entry(d.Eq_17_Swordsoul_Plus, i);
  const auto worn = entry(d.Eq_17_Swordsoul_Equiped, i);
  const bool in_range = owned && plus && worn;
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  Look look;
  look.owned = in_range && *owned;
  look.plus = in_range ? *plus : 0;
  // Without the rules object, or with an index out of range, rarity and icon keep the defaults of
  // Look, yet the slot is still drawn.
  if (qel && in_range) {
    look.rare = qel->Get_Equipment_Rare(EquipmentType::SwordSoul, i);
    look.icon = qel->Get_Sprite_Name_Equipment(EquipmentType::SwordSoul, i);
  }
  if (look.owned) look.icon_color = eng::Color{1, 1, 1, 1};
  // A sword soul's whole frame keeps its rarity colour; the lock tells an unowned one.
  look.color_first_frame = true;
  look.first_frame_alpha = 1.0f;
  look.level_text = plus_text(look.owned, look.plus);
  look.lock = !look.owned;
  look.selected = selected_of_kind(EquipmentType::SwordSoul) == i;
  look.equipped = in_range && *worn;
  draw(look, Sprite_EQ, UI_EQUIP_Eq, in_range);
}

}  // namespace rvd
