/*
 * Draws one equipment kind's detail view and grid, and handles picking, wearing and upgrading, on
 * top of the cache of the two base panels. A redraw fixes the index, loads the item and the worn
 * index, and then draws, because the draw steps read that cache. Wearing and upgrading act on the
 * index of the last redraw, then save, redraw and give their feedback.
 */
#include "collection/inventory/INVEN_UI_EQ_2_Skin.hpp"

#include <string>

#include "feedback/EffectManager_Click.hpp"
#include "feedback/lobby_fx/UIEF_W_Script.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/ItemKindModel.hpp"
#include "rules/Numbers.hpp"

namespace rvd {

eng::Ref<INVEN_UI_EQ_2_Skin> INVEN_UI_EQ_2_Skin::instance;

namespace {

/// The upgrade clip of skins.
constexpr int kSkinUpgradeClip = 1;
/// Below this selection the panel shows the first skin.
constexpr int kFirstSkinShownBelow = 2;

}  // namespace

// EQ_TYPE defaults to 1 in the base, so it is set before on_created, which may already draw the
// panel.
INVEN_UI_EQ_2_Skin::INVEN_UI_EQ_2_Skin() { EQ_TYPE = EquipmentType::Skin; }

void INVEN_UI_EQ_2_Skin::on_created() {
  instance = this;
  InventoryPanel::on_created();
}

void INVEN_UI_EQ_2_Skin::SetUI_This() {
  Index_This = selected();
  if (Index_This < kFirstSkinShownBelow) Index_This = 1;
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  eq_equiped_index = qel ? qel->Get_Equipment_Equiped(EQ_TYPE) : 1;
  read_item(Index_This);
  draw_look();
  std::string value = "+" + int_text(eq_default_value);
  if (eq_default_value_plus > 0) value += "[99FF66](+" + int_text(eq_default_value_plus) + ")[-]";
  // The percent sign comes after the bonus: 20 with a bonus of 6 reads "+20[99FF66](+6)[-]%".
  set_text(Label_Eq_Data, value + "%");
  draw_effects();
  draw_equip_and_upgrade(Index_This == eq_equiped_index);
  show(BTN_VIEWALL[0], Bool_View_All);
  show(BTN_VIEWALL[1], !Bool_View_All);
  SetUI_OnOff_Inven();
}

void INVEN_UI_EQ_2_Skin::Select_Eq(int index_) {
  // The base call tests the gate too but reports nothing back, so this test keeps a refused tap
  // from clearing the dot.
  if (!gate_open()) return;
  InventoryPanel::Select_Eq(index_);
  if (Lobby_Main* lobby = Lobby_Main::instance.get()) lobby->Checked_RedOn_Off(EQ_TYPE);
}

void INVEN_UI_EQ_2_Skin::toequip_eq() {
  if (!gate_open()) return;
  if (DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get()) qel->ToEquip_Equipment(EQ_TYPE, Index_This);
  if (Lobby_Main* lobby = Lobby_Main::instance.get()) lobby->SAVE_DATA_POWER_Change();
  showcase();
  redraw();
  if (EffectManager_Click* c = EffectManager_Click::instance.get()) c->AudioPlay_Equip(0);
  if (UIEF_W_Script* fx = UIEF_W_Script::instance.get()) fx->TOEFFECT_EQUIPMENT_EQUIP(EQ_TYPE, true);
}

void INVEN_UI_EQ_2_Skin::toupgrade_eq() {
  if (!gate_open()) return;
  // A refused upgrade leaves here, before the save, the sound and the effect.
  if (!spend_upgrade()) return;
  if (Lobby_Main* lobby = Lobby_Main::instance.get()) lobby->SAVE_DATA_POWER_Change();
  redraw();
  if (EffectManager_Click* c = EffectManager_Click::instance.get()) c->AudioPlay_Upgrade(kSkinUpgradeClip);
  if (UIEF_W_Script* fx = UIEF_W_Script::instance.get()) fx->TOEFFECT_EQUIPMENT_UPGRADE(EQ_TYPE, true);
}

}  // namespace rvd
