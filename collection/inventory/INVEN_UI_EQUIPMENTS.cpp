/*
 * Shows one equipment item in detail and carries out the player's actions on it. SetUI_This takes
 * the selected index, refreshes the item's fields and then draws the view part by part, ending
 * with the draw_sections hook that a subclass fills. The handlers all ask gate_open first, then
 * change the item, save through the lobby, redraw, and play sound and effect last. Shared managers
 * are looked up at each use and may be null, in which case their step is skipped or the action is
 * dropped.
 */
#include "collection/inventory/INVEN_UI_EQUIPMENTS.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "data/record/TrackingManager.hpp"
#include "feedback/EffectManager.hpp"
#include "feedback/EffectManager_Click.hpp"
#include "feedback/lobby_fx/UIEF_W_Script.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/ItemKindModel.hpp"
#include "rules/Numbers.hpp"

namespace rvd {

std::array<eng::Ref<INVEN_UI_EQUIPMENTS>, INVEN_UI_EQUIPMENTS::kKinds> INVEN_UI_EQUIPMENTS::instances;

namespace {

EffectManager_Click* sounds() { return EffectManager_Click::instance.get(); }
UIEF_W_Script* effects() { return UIEF_W_Script::instance.get(); }

void set_alpha(const eng::Ref<eng::ui::Sprite>& sprite, float alpha) {
  if (eng::ui::Sprite* s = sprite.get()) s->color.a = alpha;
}

}  // namespace

bool INVEN_UI_EQUIPMENTS::plain_kind(int kind) {
  // The armour and jewellery test is a range, so it relies on the kinds from Helmet to Guarder
  // being numbered without a foreign kind between them.
  return kind == EquipmentType::Weapon || (kind >= EquipmentType::Helmet && kind <= EquipmentType::Guarder) ||
         kind == EquipmentType::MagicBook || kind == EquipmentType::Honor;
}

INVEN_UI_EQUIPMENTS* INVEN_UI_EQUIPMENTS::instance_of(int kind) {
  // This test also guards the array access: a negative or too large kind returns here before it is
  // used as an index.
  if (!plain_kind(kind)) return nullptr;
  return instances[static_cast<std::size_t>(kind)].get();
}

void INVEN_UI_EQUIPMENTS::on_created() {
  // EQ_TYPE has to hold its final value by now, because the panel is registered under it once. A
  // second panel of the same kind would take over the entry.
  if (plain_kind(EQ_TYPE)) instances[static_cast<std::size_t>(EQ_TYPE)] = this;
  Start_Div_Type_In();
  InventoryPanel::on_created();
}

void INVEN_UI_EQUIPMENTS::SetUI_This() {
  Index_This = selected();
  // Index 0 or less means nothing is selected. Only the two views are switched then; the item
  // fields keep their old values, while the view buttons and the grid are still refreshed below.
  if (Index_This < 1) {
    show(OB_ACTIVE, false);
    show(OB_DEACTIVE, true);
  } else {
    show(OB_ACTIVE, true);
    show(OB_DEACTIVE, false);
    if (eng::ui::Sprite* icon = Sprite_Eq.get()) icon->set_enabled(true);
    read_item(Index_This);
    // The lock flag is refreshed before draw_break_and_lock, which chooses its buttons by it and
    // would otherwise follow the previously shown item.
    if (const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get())
      eq_locked = qel->Get_Equipment_Locked(EQ_TYPE, Index_This);
    draw_look();
    draw_default_stat();
    draw_effects();
    const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
    // The kind has a single equipped slot, so comparing its index with the shown one is enough.
    // Without the item database the item counts as not equipped.
    draw_equip_and_upgrade(qel && qel->Get_Equipment_Equiped(EQ_TYPE) == Index_This);
    draw_break_and_lock();
    draw_sections();
  }
  show(BTN_VIEWALL[0], Bool_View_All);
  show(BTN_VIEWALL[1], !Bool_View_All);
  SetUI_OnOff_Inven();
}

void INVEN_UI_EQUIPMENTS::draw_default_stat() {
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!db) return;
  const std::array<std::string, 3> s = db->Get_String_Sp_Data(eq_default_index);
  set_text(Label_Eq_Data_Name, s[0]);
  std::string value = s[1] + int_text(eq_default_value);
  // The bonus appears only above zero: a value of 20 with a bonus of 5 gives 20 followed by a
  // coloured (+5), then the unit text from s[2].
  if (eq_default_value_plus > 0) value += "[99FF66](+" + int_text(eq_default_value_plus) + ")[-]";
  value += s[2];
  // For the weapon this replaces the whole string built above, bonus included; only the stat name
  // is kept.
  if (EQ_TYPE == EquipmentType::Weapon)
    value = "(" + db->Get_String_Color_Parts_Blue() +
            db->Get_String_Number_Gold(db->GetData_Trainer_Atk_Final(Index_This)) + "[-])";
  set_text(Label_Eq_Data, std::move(value));
}

void INVEN_UI_EQUIPMENTS::draw_break_and_lock() {
  // An owned item shows either break and lock, or unlock alone. An item that is not owned shows
  // none of the three.
  if (owned_) {
    show(BTN_BREAK, !eq_locked);
    show(BTN_TOLOCK, !eq_locked);
    show(BTN_TOUNLOCK, eq_locked);
  } else {
    show(BTN_BREAK, false);
    show(BTN_TOLOCK, false);
    show(BTN_TOUNLOCK, false);
  }
  const DataBaseScript* db = DataBaseScript::instance.get();
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  if (qel) set_sprite(Sprite_break_Icon_eq, qel->Get_Sprite_Name_Equipment(EQ_TYPE, Index_This));
  // The first yield entry is the material's number, which also names its icon: material 31 uses
  // sprite m31.
  if (db) set_sprite(Sprite_break_Icon_mat, "m" + int_text(db->Get_Mat_Break_Equipment(EQ_TYPE, rare_ins_)[0]));
  const float alpha = have_ins_ < 1 ? kNoSpareBreakAlpha : 1.0f;
  set_alpha(Sprite_Alpha_Break, alpha);
  set_alpha(Sprite_Alpha_Break_All, alpha);
}

// ---- handlers -------------------------------------------------------------------------------------

void INVEN_UI_EQUIPMENTS::toequip_eq() {
  if (!gate_open()) return;
  set_equipped(Index_This, 0, true);
}

void INVEN_UI_EQUIPMENTS::tounequip_eq() {
  if (!gate_open()) return;
  set_equipped(0, 1, false);
}

// Index 0 empties the slot, which is how tounequip_eq uses it. The slot changes before the save
// and the redraw so that both see the new state, and the showcase is rebuilt only for weapon and
// pet.
void INVEN_UI_EQUIPMENTS::set_equipped(int index, int clip, bool equip) {
  if (DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get()) qel->ToEquip_Equipment(EQ_TYPE, index);
  if (Lobby_Main* lobby = Lobby_Main::instance.get()) lobby->SAVE_DATA_POWER_Change();
  redraw();
  if (EQ_TYPE == EquipmentType::Weapon || EQ_TYPE == EquipmentType::Pet) showcase();
  if (EffectManager_Click* c = sounds()) c->AudioPlay_Equip(clip);
  if (UIEF_W_Script* fx = effects()) {
    if (equip)
      fx->TOEFFECT_EQUIPMENT_EQUIP(EQ_TYPE, true);
    else
      fx->TOEFFECT_EQUIPMENT_UNEQUIP(EQ_TYPE, true);
  }
}

void INVEN_UI_EQUIPMENTS::toupgrade_eq() {
  if (!gate_open()) return;
  // A refused upgrade stops here, so it is neither tracked nor saved and plays no sound.
  if (!spend_upgrade()) return;
  if (TrackingManager* t = TrackingManager::instance.get()) t->TRK_UPGRADE();
  if (Lobby_Main* lobby = Lobby_Main::instance.get()) lobby->SAVE_DATA_POWER_Change();
  redraw();
  if (EffectManager_Click* c = sounds()) c->AudioPlay_Upgrade(0);
  if (UIEF_W_Script* fx = effects()) fx->TOEFFECT_EQUIPMENT_UPGRADE(EQ_TYPE, true);
}

void INVEN_UI_EQUIPMENTS::tobreak_eq() {
  if (!gate_open()) return;
  break_copies(1);
}

void INVEN_UI_EQUIPMENTS::tobreak_eq_all() {
  if (!gate_open()) return;
  // This passes the count from the last read of the item; break_copies cuts it down to what is
  // held now.
  break_copies(have_ins_);
}

void INVEN_UI_EQUIPMENTS::break_copies(int copies) {
  if (have_ins_ <= 0) return;
  // The displayed count may be out of date. If the panel shows 5 copies and 3 are left, breaking
  // all of them breaks 3.
  copies = std::min(copies, held_copies());
  if (copies <= 0) return;
  DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  const DataBaseScript* db = DataBaseScript::instance.get();
  // Both databases are needed before anything is spent, so leaving here changes nothing.
  if (!qel || !db) return;
  const std::array<int, 2> yield = db->Get_Mat_Break_Equipment(EQ_TYPE, rare_ins_);
  // The product is formed in 64 bits and then limited to the int range. A yield of 10 for 3 copies
  // gives 30.
  const int amount = saturate_to_int(mul64(yield[1], copies));
  qel->ToPlus_Equipment_Have(EQ_TYPE, Index_This, -copies);
  Lobby_Main* lobby = Lobby_Main::instance.get();
  if (lobby) lobby->Plus_Material(yield[0], amount);
  if (TrackingManager* t = TrackingManager::instance.get()) t->TRK_BREAK(copies);
  // One save follows both the loss of copies and the gain of material, so the two are stored
  // together.
  if (lobby) lobby->SAVE_DATA();
  redraw();
  if (EffectManager* hub = EffectManager::instance.get()) hub->UIPOPUP_GET_MATERIAL_LINE(yield[0], amount);
  if (EffectManager_Click* c = sounds()) c->AudioPlay_Sell(0);
  if (UIEF_W_Script* fx = effects()) fx->TOEFFECT_EQUIPMENT_BREAK(EQ_TYPE, true);
}

void INVEN_UI_EQUIPMENTS::tolock_eq() {
  if (!gate_open()) return;
  set_locked(true);
}

void INVEN_UI_EQUIPMENTS::tounlock_eq() {
  if (!gate_open()) return;
  set_locked(false);
}

void INVEN_UI_EQUIPMENTS::set_locked(bool locked) {
  if (DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get())
    qel->ToLock_Equipment_Booked(EQ_TYPE, Index_This, locked);
  // Locking changes no stats, so the plain save is used here, not the power-change save of
  // equipping and upgrading.
  if (Lobby_Main* lobby = Lobby_Main::instance.get()) lobby->SAVE_DATA();
  redraw();
  if (EffectManager_Click* c = sounds()) c->AudioPlay_Click(0);
  if (UIEF_W_Script* fx = effects()) fx->TOEFFECT_EQUIPMENT_SELECT(EQ_TYPE, true);
}

}  // namespace rvd
