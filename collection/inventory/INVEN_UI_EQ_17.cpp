/*
 * Draws one sword soul with its stats, price and buttons, and carries out the wearing, taking off
 * and buying of souls. SetUI_This reads the selected soul from the record and its table row and
 * keeps its index, currency and price in members; the single-soul handlers act on those members,
 * so they work on what the last redraw showed. Each handler starts at the gate and, once past its
 * checks, changes the record, saves, redraws, and plays its sound and effect last.
 */
#include "collection/inventory/INVEN_UI_EQ_17.hpp"

#include <array>
#include <cmath>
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

eng::Ref<INVEN_UI_EQ_17> INVEN_UI_EQ_17::instance;

namespace {

const eng::Color kWhite{1, 1, 1, 1};
const eng::Color kGrey{0.5f, 0.5f, 0.5f, 1};

/// The currencies the wallet's Item_Minus takes: gold, gems, rubies and boss coins.
constexpr int kFirstSoldCurrency = 1;
constexpr int kLastSoldCurrency = 4;

// Both ends are included: 1 and 4 pass, 0 and 5 do not. buy_type_ starts at 0, so nothing can be
// bought before a redraw has read a currency.
bool sold_for(int currency) { return currency >= kFirstSoldCurrency && currency <= kLastSoldCurrency; }

/// A stat line's name and value; a line of kind 0 hides its name.
void draw_line(const DataBaseScript& db, int kind, int value, const eng::Ref<eng::ui::Label>& name,
               const eng::Ref<eng::ui::Label>& text) {
  // The name is switched on again for a non-zero kind because the soul drawn before may have
  // hidden it. Kind 0 returns before either text is set.
  show(name.object(), kind != 0);
  if (kind == 0) return;
  const std::array<std::string, 3> s = db.Get_String_Sp_Data(kind);
  set_text(name, s[0]);
  // s[1] and s[2] stand before and after the number: with "+" and "%", a value of 12 reads "+12%".
  set_text(text, s[1] + int_text(value) + s[2]);
}

}  // namespace

INVEN_UI_EQ_17::INVEN_UI_EQ_17() { EQ_TYPE = EquipmentType::SwordSoul; }

void INVEN_UI_EQ_17::on_created() {
  // Set before the base step, so the panel can already be found through instance while that step
  // runs.
  instance = this;
  InventoryPanel::on_created();
}

void INVEN_UI_EQ_17::SetUI_This() {
  Index_This = selected();
  const DataBaseScript* db = DataBaseScript::instance.get();
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  if (!db || !qel) return;
  const int i = Index_This;
  const RefSwordsoul none;
  const DataTableManager* tables = DataTableManager::Instance.get();
  const RefSwordsoul* found = tables ? tables->refSwordsoul.find(i) : nullptr;
  // Without a table manager or a row for this soul, the default-built row stands in, so the lines
  // below need no null checks.
  const RefSwordsoul& row = found ? *found : none;
  // Kept for tobuy_eq, which charges this currency and price instead of reading the table again.
  buy_type_ = row.BUY_TYPE;
  buy_price_ = row.BUY_PRICE;
  const int rarity = qel->Get_Equipment_Rare(EQ_TYPE, i);
  const int plus = qel->Get_Equipment_Plus(EQ_TYPE, i);
  const int have = qel->Get_Equipment_Have(EQ_TYPE, i);
  const double held = db->Now_Item_By_Type(buy_type_, 0);

  const eng::Color colour = db->Get_Color_Star(rarity);
  set_text(Label_selected_3_helmet_Name, qel->Get_String_Equipment_Name(EQ_TYPE, i));
  set_text(Label_selected_3_helmet_Rare, db->Get_String_Rare_Name(rarity));
  set_color(Label_selected_3_helmet_Name, colour);
  set_color(Label_selected_3_helmet_Rare, colour);
  set_text(Label_selected_3_helmet_Plus, "+" + int_text(plus));
  set_sprite(Sprite_selected_3_helmet_Icon, qel->Get_Sprite_Name_Equipment(EQ_TYPE, i));
  // The icon may still be grey from a soul that was not owned, so it goes back to white before
  // ownership is looked at.
  set_color(Sprite_selected_3_helmet_Icon, kWhite);
  set_color(Sprite_selected_3_helmet_frame, colour);
  set_color(Sprite_selected_3_helmet_bg, colour);
  draw_line(*db, row.ITME_SP_1_INDEX, row.ITME_SP_1_VAL, Label_selected_3_helmet_SP1_NAME, Label_selected_3_helmet_SP1);
  draw_line(*db, row.ITME_SP_2_INDEX, row.ITME_SP_2_VAL, Label_selected_3_helmet_SP2_NAME, Label_selected_3_helmet_SP2);

  // The worn look reads the soul's own flag: the item model answers "not worn" for every soul.
  const bool owned = qel->Get_Equipment_Bool(EQ_TYPE, i);
  const bool worn = player_items().worn(EQ_TYPE, i);
  // Exactly one of the equip button, the equipped marker and the not-owned marker shows; the buy
  // button can only join the last.
  show(BTN_3_HELMET_EQUIP, owned && !worn);
  show(BTN_3_HELMET_EQUIPED, owned && worn);
  show(BTN_3_HELMET_LOCKED, !owned);
  show(BTN_3_HELMET_BUY, !owned && sold_for(buy_type_));
  // Must stay below the general drawing, since it overwrites the white icon and the plus text set
  // there.
  if (!owned) {
    set_color(Sprite_selected_3_helmet_Icon, kGrey);
    set_text(Label_selected_3_helmet_Plus, "");
  }
  set_text(Label_Damup, "+" + int_text(row.ITME_DAM_UP) + "%");
  set_text(Label_Have, have > 0 ? int_text(have) : std::string());

  set_sprite(Sprite_Icon_Buy, db->Get_Item_Sprite_Name(buy_type_, 0));
  set_text(Label_Price_Buy, db->Get_String_Number_Gold(buy_price_));
  // The amount is cut to whole units before the comparison: 99.9 held against a price of 100
  // counts as 99 and dims the button, while 100.2 counts as 100 and does not.
  if (eng::ui::Sprite* body = Sprite_Alpha_Buy.get()) body->color.a = std::trunc(held) < buy_price_ ? kShortBuyAlpha : 1.0f;
  SetUI_OnOff_Inven();
}

void INVEN_UI_EQ_17::SetUI_OnOff_Inven() { refresh_slots(); }

// ---- handlers -------------------------------------------------------------------------------------

void INVEN_UI_EQ_17::toequip_eq() {
  if (!gate_open()) return;
  if (DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get()) qel->ToEquip_Equipment(EQ_TYPE, Index_This);
  after_change(0, true);
}

void INVEN_UI_EQ_17::tounequip_eq() {
  if (!gate_open()) return;
  if (DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get()) qel->ToUnEquiped_Equipment(EQ_TYPE, Index_This);
  after_change(1, false);
}

void INVEN_UI_EQ_17::toequip_eq_all() {
  if (!gate_open()) return;
  DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!qel || !db) return;
  // The loop runs from 1 to last_held's answer, both included. The save and the redraw wait until
  // it ends, so wearing many souls costs one of each.
  const int last = player_items().last_held(EQ_TYPE, db->max_item_index(EQ_TYPE));
  for (int i = 1; i <= last; ++i)
    if (qel->Get_Equipment_Bool(EQ_TYPE, i)) qel->ToEquip_Equipment(EQ_TYPE, i);
  after_change(0, true);
}

void INVEN_UI_EQ_17::tounequip_eq_all() {
  if (!gate_open()) return;
  DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!qel || !db) return;
  const int last = player_items().last_held(EQ_TYPE, db->max_item_index(EQ_TYPE));
  // No ownership test here, unlike in toequip_eq_all: each index up to the last is taken off.
  for (int i = 1; i <= last; ++i) qel->ToUnEquiped_Equipment(EQ_TYPE, i);
  after_change(1, false);
}

void INVEN_UI_EQ_17::tobuy_eq() {
  // The currency is tested here as well as for the button, because a currency the wallet does not
  // take would hand the soul over for nothing.
  if (!gate_open() || !sold_for(buy_type_)) return;
  Lobby_Main* lobby = Lobby_Main::instance.get();
  DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!lobby || !qel || !db) return;
  // The record's amount decides, as the button's look does; the wallet pays, so it must hold it too.
  if (std::trunc(db->Now_Item_By_Type(buy_type_, 0)) < buy_price_) return;
  if (std::trunc(lobby->Now_Item(buy_type_, 0)) < buy_price_) return;
  // The checks that can refuse the purchase all stand above, so a refusal changes nothing. Payment
  // and ownership both come before the save, so one save holds the two together.
  lobby->Item_Minus(buy_type_, buy_price_);
  qel->ToGet_Equipment_Bool(EQ_TYPE, Index_This);
  lobby->SAVE_DATA_POWER_Change();
  redraw();
  if (EffectManager_Click* c = EffectManager_Click::instance.get()) c->AudioPlay_Craft(0);
  if (UIEF_W_Script* fx = UIEF_W_Script::instance.get()) fx->TOEFFECT_EQUIPMENT_CRAFT(EQ_TYPE, true);
}

// Callers change the record first, as the save and the redraw work from the result. clip goes to
// the equip sound (0 after wearing, 1 after taking off) and equip picks the effect; a missing
// lobby, sound or effect object skips just its own step.
void INVEN_UI_EQ_17::after_change(int clip, bool equip) {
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
