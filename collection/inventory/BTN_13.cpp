/*
 * Gathers one charm's state from three parallel record lists and the item rules into a Look, then
 * passes it to draw with the icon and the worn marker. The index must have an entry in all three
 * lists; otherwise the slot is drawn as not owned, with plus 0 and not worn.
 */
#include "collection/inventory/BTN_13.hpp"

#include "data/record/GameData.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/ItemKindModel.hpp"

namespace rvd {

void BTN_13::SETUI() {
  const GameData& d = player_record();
  const int i = Index_This;
  const auto owned = entry(d.Eq_13_Charm_Bool, i);
  const auto plus = entry(d.Eq_13_Charm_Plus, i);
  const auto worn = entry(d.Eq_13_Charm_Equiped, i);
  const bool in_range = owned && plus && worn;
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  Look look;
  look.owned = in_range && *owned;
  look.plus = in_range ? *plus : 0;
  if (qel && in_range) {
    look.rare = qel->Get_Equipment_Rare(EquipmentType::Charm, i);
    look.icon = qel->Get_Sprite_Name_Equipment(EquipmentType::Charm, i);
  }
  if (look.owned) look.icon_color = eng::Color{1, 1, 1, 1};
  look.first_frame_alpha = look.owned ? 1.0f : kNotOwnedFrameAlpha;
  look.level_text = plus_text(look.owned, look.plus);
  look.selected = selected_of_kind(EquipmentType::Charm) == i;
  // Read from this charm's own flag rather than from one equipped index, so several slots can be
  // marked together.
  look.equipped = in_range && *worn;
  draw(look, Sprite_EQ, UI_EQUIP_Eq, in_range);
}

}  // namespace rvd
