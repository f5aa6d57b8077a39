/*
 * Draws one adventurer grade with its bonuses and lets the player wear it or take it off.
 * SetUI_This turns the selection into Index_This, reads the bonuses from the table and the
 * unlocked and worn state from the record, then redraws the slots. Both handlers check the gate
 * and pass through wear, which changes the record, saves and redraws in that order.
 */
#include "collection/inventory/INVEN_UI_EQ_19.hpp"

#include <string>

#include "data/tables/DataTableManager.hpp"
#include "feedback/EffectManager_Click.hpp"
#include "feedback/lobby_fx/UIEF_W_Script.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/ItemKindModel.hpp"
#include "rules/Numbers.hpp"

namespace rvd {

eng::Ref<INVEN_UI_EQ_19> INVEN_UI_EQ_19::instance;

namespace {

const eng::Color kWhite{1, 1, 1, 1};
const eng::Color kGrey{0.5f, 0.5f, 0.5f, 1};

}  // namespace

INVEN_UI_EQ_19::INVEN_UI_EQ_19() { EQ_TYPE = EquipmentType::AdventurerGrade; }

void INVEN_UI_EQ_19::on_created() {
  instance = this;
  InventoryPanel::on_created();
}

void INVEN_UI_EQ_19::SetUI_This() {
  const DataBaseScript* db = DataBaseScript::instance.get();
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  if (!db || !qel) return;
  Index_This = selected();
  // Grades start at 1, so an empty selection shows grade 1. This also keeps index 0 free to mean
  // that no grade is worn.
  if (Index_This < 1) Index_This = 1;
  const int i = Index_This;
  // Cleared first, so a grade without a table row shows "+0%" and "+0" instead of the bonuses of
  // the grade drawn before.
  damup = hpup = potionup = 0;
  if (const DataTableManager* t = DataTableManager::Instance.get())
    if (const Ref19Adv* row = t->ref19Adv.find(i)) {
      damup = row->EQ_DAM_UP;
      hpup = row->EQ_HP_UP;
      potionup = row->EQ_POTION_UP;
    }
  const eng::Color colour = db->Get_Color_Advanturer_Grade(i);
  set_text(Label_selected_eq_Name, "(no." + int_text(i) + ") " + qel->Get_String_Equipment_Name(EQ_TYPE, i));
  set_color(Label_selected_eq_Name, colour);
  for (const auto& f : Sprite_selected_eq_frame) set_color(f, colour);
  set_sprite(Sprite_selected_eq_Icon, qel->Get_Sprite_Name_Equipment(EQ_TYPE, i));
  set_color(Sprite_selected_eq_Icon, kWhite);
  set_text(Label_Damup, "+" + int_text(damup) + "%");
  set_text(Label_Hpup, "+" + int_text(hpup));
  set_text(Label_Potionup, "+" + int_text(potionup));

  const bool unlocked = qel->Get_Equipment_Bool(EQ_TYPE, i);
  // When no grade is worn the stored index is 0, which cannot equal i because i is at least 1.
  const bool worn = qel->Get_Equipment_Equiped(EQ_TYPE) == i;
  show(BTN_EQUIP, unlocked && !worn);
  show(BTN_EQUIPED, unlocked && worn);
  show(BTN_LOCKED, !unlocked);
  // Follows the white set above, so the icon turns grey for a locked grade and recovers when an
  // unlocked one is drawn.
  if (!unlocked) set_color(Sprite_selected_eq_Icon, kGrey);
  SetUI_OnOff_Inven();
}

void INVEN_UI_EQ_19::SetUI_OnOff_Inven() { refresh_slots(); }

void INVEN_UI_EQ_19::toequip_eq() {
  if (!gate_open()) return;
  wear(Index_This, 0, true);
}

void INVEN_UI_EQ_19::tounequip_eq() {
  if (!gate_open()) return;
  // Taking off is wearing grade 0, so it clears whichever grade is worn, whatever the panel shows.
  wear(0, 1, false);
}

// The record changes before the save and the redraw so that both see the new grade. clip and equip
// must agree, since one goes to the sound and the other picks the effect: 0 with true for wearing,
// 1 with false for taking off.
void INVEN_UI_EQ_19::wear(int grade, int clip, bool equip) {
  if (DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get()) qel->ToEquip_Equipment(EQ_TYPE, grade);
  if (Lobby_Main* lobby = Lobby_Main::instance.get()) lobby->SAVE_DATA_POWER_Change();
  redraw();
  if (EffectManager_Click* c = EffectManager_Click::instance.get()) c->AudioPlay_Equip(clip);
  if (UIEF_W_Script* fx = UIEF_W_Script::instance.get()) {
    if (equip)
      fx->TOEFFECT_EQUIPMENT_EQUIP(EQ_TYPE, true);
    else
      fx->TOEFFECT_EQUIPMENT_UNEQUIP(EQ_TYPE, true);
  }
}

}  // namespace rvd
