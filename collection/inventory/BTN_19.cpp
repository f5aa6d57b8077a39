/*
 * Draws one adventurer grade from a single earned entry in the record; an index without an entry
 * is drawn locked. No plus or level text is filled in, so those fields of Look keep their
 * defaults.
 */
#include "collection/inventory/BTN_19.hpp"

#include "data/record/GameData.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/ItemKindModel.hpp"

namespace rvd {

void BTN_19::SETUI() {
  const GameData& d = player_record();
  const int i = Index_This;
  const auto earned = entry(d.Bool_Advanturer, i);
  const bool in_range = earned.has_value();
  Look look;
  look.owned = in_range && *earned;
  if (const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get(); qel && in_range)
    look.icon = qel->Get_Sprite_Name_Equipment(EquipmentType::AdventurerGrade, i);
  if (look.owned) look.icon_color = eng::Color{1, 1, 1, 1};
  look.first_frame_alpha = look.owned ? 1.0f : kLockedFrameAlpha;
  look.lock = !look.owned;
  look.selected = selected_of_kind(EquipmentType::AdventurerGrade) == i;
  // The grade in use is one record index, compared here instead of a flag per grade.
  look.equipped = in_range && d.Now_Advanturer == i;
  draw(look, Sprite_EQ, UI_EQUIP_Eq, in_range);
}

}  // namespace rvd
