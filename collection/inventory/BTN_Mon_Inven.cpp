/*
 * Lets the base slot draw first, then overlays what is particular to a monster, reading ownership,
 * team slot, rarity and grade anew on each call.
 */
#include "collection/inventory/BTN_Mon_Inven.hpp"

#include "engine/core/SceneObject.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "feedback/widgets/Set_Star_Grade.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/Numbers.hpp"

namespace rvd {

void BTN_Mon_Inven::SETUI() {
  BTN_Eq_Inven::SETUI();
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  if (!qel) return;
  const int index = final_index();
  // Must follow the base redraw, so that any number it wrote here is cleared.
  set_text(Label_numb, "");
  set_sprite(Sprite_Elemental, "ele_" + int_text(qel->Get_Elemental_Eq(Eq_Type, index)));
  const bool in_team = qel->Check_Equiped(index);
  show(UI_EQUIP_Eq, in_team);
  show(Elemental_Ob, !in_team);
  // Slots count from 0, so a monster in slot 2 reads 3.
  if (in_team) set_text(Label_Number_Slot, int_text(qel->Check_Numb_Equiped_Slot(index) + 1));
  const bool owned = qel->Get_Equipment_Bool(Eq_Type, index);
  show(UIOB_LOCK, !owned);
  if (Set_Star_Grade* stars = Grade_Ob.get()) {
    show(stars->obj(), owned);
    if (owned) stars->Set_Rare_Grade(qel->Get_Equipment_Rare(Eq_Type, index), qel->Get_Grade_by_mon_index(index));
  }
}

}  // namespace rvd
