/*
 * Draws the charm panel and puts charms on or takes them off. Several charms can be equipped at
 * once, so the equipped state is asked for each index, and there are handlers for the whole
 * collection as well as for the shown charm. SetUI_This reloads every displayed field from the
 * item database and the charm table, then draws the two stat lines, the buttons and the collection
 * count. The handlers change the equipped state first and end in after_change, which saves,
 * redraws and gives the feedback.
 */
#include "collection/inventory/INVEN_UI_EQ_13.hpp"

#include <array>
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

eng::Ref<INVEN_UI_EQ_13> INVEN_UI_EQ_13::instance;

namespace {

const eng::Color kWhite{1, 1, 1, 1};
const eng::Color kGrey{0.5f, 0.5f, 0.5f, 1};

}  // namespace

INVEN_UI_EQ_13::INVEN_UI_EQ_13() {
  EQ_TYPE = EquipmentType::Charm;
  Bool_View_All = true;
}

void INVEN_UI_EQ_13::on_created() {
  instance = this;
  Start_Div_Type_In();
  InventoryPanel::on_created();
}

// The objects in ALL_DEACTIVE are shown for true and hidden for false. The false case also blanks
// the labels and disables the icon; the true case leaves filling them in to SetUI_This, which must
// enable the icon again.
void INVEN_UI_EQ_13::OB_ACTIVE(bool bool_active_) {
  for (const eng::Obj& o : ALL_DEACTIVE) show(o, bool_active_);
  if (bool_active_) return;
  for (const auto* label : {&Label_selected_eq_Name, &Label_selected_eq_Rare, &Label_selected_eq_Plus, &Label_selected_eq_Have})
    set_text(*label, "");
  if (eng::ui::Sprite* icon = Sprite_selected_eq_Icon.get()) icon->set_enabled(false);
}

void INVEN_UI_EQ_13::SetUI_This() {
  // Cleared before the selection is tested, so the empty view does not keep the flag of the charm
  // shown before.
  Equiped_Charm = false;
  Index_This = selected();
  const DataBaseScript* db = DataBaseScript::instance.get();
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  // A missing database is handled like an empty selection, which lets the other branch use db and
  // qel without further tests.
  if (Index_This <= 0 || !db || !qel) {
    OB_ACTIVE(false);
  } else {
    OB_ACTIVE(true);
    const int i = Index_This;
    name_ins_ = qel->Get_Name_Int_Equipment(EQ_TYPE, i);
    rare_ins_ = qel->Get_Equipment_Rare(EQ_TYPE, i);
    plus_ins_ = qel->Get_Equipment_Plus(EQ_TYPE, i);
    have_ins_ = qel->Get_Equipment_Have(EQ_TYPE, i);
    // Zeroed before the lookup, so a charm without a table row shows no stat lines instead of the
    // previous charm's values.
    default_sp1_index = default_sp1_value = default_sp2_index = default_sp2_value = 0;
    if (const DataTableManager* t = DataTableManager::Instance.get())
      if (const Ref13Charm* row = t->ref13Charm.find(i)) {
        default_sp1_index = row->ITME_SP_1_INDEX;
        default_sp1_value = row->ITME_SP_1_VAL;
        default_sp2_index = row->ITME_SP_2_INDEX;
        default_sp2_value = row->ITME_SP_2_VAL;
      }
    sp1_ele = db->Get_Elemental_by_sp_index(default_sp1_index);
    sp2_ele = db->Get_Elemental_by_sp_index(default_sp2_index);
    Equiped_Charm = qel->Get_Equipment_Equiped_this_Index_(EQ_TYPE, i);

    const eng::Color rarity = db->Get_Color_Star(rare_ins_);
    set_text(Label_selected_eq_Name, qel->Get_String_Equipment_Name(EQ_TYPE, i));
    set_text(Label_selected_eq_Rare, db->Get_String_Rare_Name(rare_ins_));
    set_color(Label_selected_eq_Name, rarity);
    set_color(Label_selected_eq_Rare, rarity);
    // A plus or count of zero is shown as blank text, not as +0 or 0.
    set_text(Label_selected_eq_Plus, plus_ins_ > 0 ? "+" + int_text(plus_ins_) : std::string());
    set_text(Label_selected_eq_Have, have_ins_ > 0 ? int_text(have_ins_) : std::string());
    if (eng::ui::Sprite* icon = Sprite_selected_eq_Icon.get()) icon->set_enabled(true);
    set_sprite(Sprite_selected_eq_Icon, qel->Get_Sprite_Name_Equipment(EQ_TYPE, i));
    for (const auto& f : Sprite_selected_eq_frame) set_color(f, rarity);

    draw_stat_line(default_sp1_index, default_sp1_value, sp1_ele, Label_selected_eq_SP1_NAME, Label_selected_eq_SP1,
                   Sprite_Selected_sp1_ele);
    draw_stat_line(default_sp2_index, default_sp2_value, sp2_ele, Label_selected_eq_SP2_NAME, Label_selected_eq_SP2,
                   Sprite_Selected_sp2_ele);

    // An owned charm shows exactly one of the equip and unequip buttons. One that is not owned
    // shows neither, but the locked mark and a grey icon.
    const bool owned = qel->Get_Equipment_Bool(EQ_TYPE, i);
    show(BTN_EQUIP, owned && !Equiped_Charm);
    show(BTN_UNEQUIP, owned && Equiped_Charm);
    show(OB_LOCKED, !owned);
    set_color(Sprite_selected_eq_Icon, owned ? kWhite : kGrey);
  }
  // The count is drawn for the empty view too, where db and qel may be null, hence the fresh
  // tests. With 12 of 40 charms held it reads 12 / 40.
  MAX_INDEX = db ? db->max_item_index(EQ_TYPE) : 0;
  NOW_ON_HAVE = qel ? qel->Get_Equipment_Bool_Max_Have(EQ_TYPE) : 0;
  set_text(Label_Now_On_Charm, int_text(NOW_ON_HAVE) + " / " + int_text(MAX_INDEX));
  show(BTN_VIEWALL[0], Bool_View_All);
  show(BTN_VIEWALL[1], !Bool_View_All);
  SetUI_OnOff_Inven();
}

void INVEN_UI_EQ_13::draw_stat_line(int kind, int value, int element, const eng::Ref<eng::ui::Label>& name,
                                    const eng::Ref<eng::ui::Label>& text, const eng::Ref<eng::ui::Sprite>& icon) const {
  const DataBaseScript* db = DataBaseScript::instance.get();
  // Stat kind 0 means the charm has no such stat, so the line's name object is hidden and nothing
  // is looked up.
  if (kind == 0 || !db) {
    show(name.object(), false);
    return;
  }
  const std::array<std::string, 3> s = db->Get_String_Sp_Data(kind);
  show(name.object(), true);
  // White is set first because the label may still carry the element colour of the charm shown
  // before; a stat without an element returns before any recolouring.
  set_color(name, kWhite);
  set_text(name, s[0]);
  set_text(text, s[1] + int_text(value) + s[2]);
  show(icon.object(), element > 0);
  if (element <= 0) return;
  set_sprite(icon, db->Get_Sprite_Name_Elemental(element));
  set_color(name, db->Get_Color_Elemental_By_Numb(element));
}

// ---- handlers -------------------------------------------------------------------------------------

void INVEN_UI_EQ_13::toequip_eq() {
  if (!gate_open()) return;
  if (DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get()) qel->ToEquip_Equipment(EQ_TYPE, Index_This);
  after_change(true);
}

void INVEN_UI_EQ_13::tounequip_eq() {
  if (!gate_open()) return;
  // The charm's own index is passed so that the other equipped charms stay on.
  if (DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get()) qel->ToUnEquiped_Equipment(EQ_TYPE, Index_This);
  after_change(false);
}

void INVEN_UI_EQ_13::toequip_eq_all() {
  // NOW_ON_HAVE dates from the last SetUI_This. With no charm held the handler ends before any
  // save or sound.
  if (!gate_open() || NOW_ON_HAVE <= 0) return;
  DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!qel || !db) return;
  const int last = player_items().last_held(EQ_TYPE, db->max_item_index(EQ_TYPE));
  // Item indices start at 1 and the bound is included, so a last index of 3 visits 1, 2 and 3, and
  // 0 visits none. Ownership is tested for each index because there may be gaps below the last
  // one.
  for (int i = 1; i <= last; ++i)
    if (qel->Get_Equipment_Bool(EQ_TYPE, i)) qel->ToEquip_Equipment(EQ_TYPE, i);
  after_change(true);
}

void INVEN_UI_EQ_13::tounequip_eq_all() {
  if (!gate_open() || NOW_ON_HAVE <= 0) return;
  DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!qel || !db) return;
  const int last = player_items().last_held(EQ_TYPE, db->max_item_index(EQ_TYPE));
  // No ownership test is made here; every index up to the last is simply told to come off.
  for (int i = 1; i <= last; ++i) qel->ToUnEquiped_Equipment(EQ_TYPE, i);
  after_change(false);
}

// Shared end of all four handlers. The handlers for all charms call it once after their loop, so a
// whole batch costs a single save, redraw and sound.
void INVEN_UI_EQ_13::after_change(bool equip) {
  Lobby_Main* lobby = Lobby_Main::instance.get();
  if (lobby) lobby->SAVE_DATA_POWER_Change();
  redraw();
  if (EffectManager_Click* c = EffectManager_Click::instance.get()) c->AudioPlay_Equip(equip ? 0 : 1);
  if (UIEF_W_Script* fx = UIEF_W_Script::instance.get()) {
    if (equip)
      fx->TOEFFECT_EQUIPMENT_EQUIP(EQ_TYPE, true);
    else
      fx->TOEFFECT_EQUIPMENT_UNEQUIP(EQ_TYPE, true);
  }
  // The red mark check runs only after equipping, once the change has been saved and redrawn.
  if (equip && lobby) lobby->Checked_RedOn_Off(EQ_TYPE);
}

}  // namespace rvd
