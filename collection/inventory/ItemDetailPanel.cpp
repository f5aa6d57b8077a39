/*
 * Loads one item's figures into a cache and draws the shared detail widgets from it. A panel sets
 * Index_This, calls read_item with the same index, and then calls the draw methods; names and
 * icons are looked up by Index_This while the figures come from the cache, so the two must agree.
 * spend_upgrade changes the record but leaves the cache alone, so its caller has to redraw before
 * the next upgrade is judged.
 */
#include "collection/inventory/ItemDetailPanel.hpp"

#include <array>
#include <string>

#include "feedback/widgets/ScreenKit.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/Numbers.hpp"

namespace rvd {

namespace {

const eng::Color kWhite{1, 1, 1, 1};
const eng::Color kGrey{0.5f, 0.5f, 0.5f, 1};

/// The colour tag that writes an upgrade bonus: "[99FF66](+" bonus ")[-]".
std::string bonus_text(int bonus) { return "[99FF66](+" + int_text(bonus) + ")[-]"; }

/// An effect's value line: the stat's text before the number, the value, the bonus when above 0,
/// the text after it.
std::string effect_value(const DataBaseScript& db, int index, int value, int bonus) {
  // Parts 1 and 2 surround the number; part 0 is not used in the value line.
  const std::array<std::string, 3> s = db.Get_String_Sp_Data(index);
  return s[1] + int_text(value) + (bonus > 0 ? bonus_text(bonus) : std::string()) + s[2];
}

}  // namespace

// Without the tables or the record it returns early, and the cache keeps the figures it had.
void ItemDetailPanel::read_item(int index) {
  const DataBaseScript* db = DataBaseScript::instance.get();
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  if (!db || !qel) return;
  const int k = EQ_TYPE;
  name_ins_ = qel->Get_Name_Int_Equipment(k, index);
  rare_ins_ = qel->Get_Equipment_Rare(k, index);
  plus_ins_ = qel->Get_Equipment_Plus(k, index);
  have_ins_ = qel->Get_Equipment_Have(k, index);
  owned_ = qel->Get_Equipment_Bool(k, index);
  // The order of reads matters from here on: the cap needs the rarity, and the price and both
  // bonuses need the plus, all taken from the record just above.
  max_plus_ins_ = DataBaseScript::Get_Max_Plus_Equipment(rare_ins_, k);
  need_price_upgrade = db->Get_Price_Upgrade_Eq(plus_ins_);
  elemental_ins_ = db->Get_Equipment_Data_Elemental(k, index);
  eq_default_index = db->Get_Equipment_Data_Default_Index(k, index);
  eq_default_value = db->Get_Equipment_Data_Default_Value(k, index);
  eq_sp_index = db->Get_Equipment_Data_Sp_Index(k, index);
  eq_sp_value = db->Get_Equipment_Data_Sp_Value(k, index);
  eq_passive_index = db->Get_Equipment_Data_Passive_Index(k, index);
  eq_passive_value = db->Get_Equipment_Data_Passive_Value(k, index);
  // Bonuses are kept apart from the base values, so a label can show the base first and the bonus
  // in its own colour.
  eq_default_value_plus = db->Get_Equipment_Upgrade_Data_Default(eq_default_value, plus_ins_);
  eq_passive_value_plus = db->Get_Equipment_Upgrade_Data_Passive(eq_passive_value, plus_ins_);
}

void ItemDetailPanel::draw_look() {
  const DataBaseScript* db = DataBaseScript::instance.get();
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  if (!db || !qel) return;
  const eng::Color rarity = db->Get_Color_Star(rare_ins_);
  set_text(Label_Eq_Name, qel->Get_String_Equipment_Name(EQ_TYPE, Index_This));
  set_text(Label_Eq_Rare, db->Get_String_Rare_Name(rare_ins_));
  set_color(Label_Eq_Name, rarity);
  set_color(Label_Eq_Rare, rarity);
  // An empty text clears what the previous item left in the label; the same holds for the copies
  // below.
  set_text(Label_Eq_Plus, plus_ins_ > 0 ? "+" + int_text(plus_ins_) : std::string());
  set_text(Label_Eq_Have, have_ins_ > 0 ? int_text(have_ins_) : std::string());
  const std::string icon = qel->Get_Sprite_Name_Equipment(EQ_TYPE, Index_This);
  set_sprite(Sprite_Eq, icon);
  set_sprite(Sprite_Icon_Upgrade, icon);
  // Only the main icon turns grey. The one on the upgrade button keeps its colour, as the upgrade
  // controls are hidden for an item that is not owned.
  set_color(Sprite_Eq, owned_ ? kWhite : kGrey);
  for (const auto& f : Sprite_Eq_Frame) set_color(f, rarity);
  const std::string element = db->Get_Sprite_Name_Elemental(elemental_ins_);
  for (const auto* s : {&Sprite_Eq_Elemental, &Sprite_Equip_Effect_Elemental, &Sprite_Passive_Effect_Elemental})
    set_sprite(*s, element);
}

void ItemDetailPanel::draw_effects() {
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!db) return;
  const eng::Color element = db->Get_Color_Elemental_By_Numb(elemental_ins_);
  show(Label_Equip_Effect_Name.object(), true);
  set_text(Label_Equip_Effect_Name, db->Get_String_Sp_Data_Elemental(eq_sp_index, elemental_ins_));
  set_color(Label_Equip_Effect_Name, element);
  // The equip effect is drawn with bonus 0: the plus raises the default value and the passive
  // effect, not this one.
  set_text(Label_Equip_Effect_Value, effect_value(*db, eq_sp_index, eq_sp_value, 0));
  show(Label_Passive_Effect_Name.object(), true);
  set_text(Label_Passive_Effect_Name, db->Get_String_Sp_Data_Elemental(eq_passive_index, elemental_ins_));
  set_color(Label_Passive_Effect_Name, element);
  set_text(Label_Passive_Effect_Value, effect_value(*db, eq_passive_index, eq_passive_value, eq_passive_value_plus));
}

void ItemDetailPanel::draw_equip_and_upgrade(bool equipped) {
  show(BTN_LOCKED, !owned_);
  if (!owned_) {
    for (const eng::Obj& o : {BTN_EQUIP, BTN_EQUIPED, BTN_UPGRADE, BTN_UPGRADE_MAX}) show(o, false);
    // The price label and the button's alpha keep their old state here, out of sight while the
    // buttons are hidden.
    return;
  }
  show(BTN_EQUIP, !equipped);
  show(BTN_EQUIPED, equipped);
  // At the cap itself the marker replaces the button: with a cap of 15, plus 14 still shows the
  // button and plus 15 the marker.
  const bool below_cap = plus_ins_ < max_plus_ins_;
  show(BTN_UPGRADE, below_cap);
  show(BTN_UPGRADE_MAX, !below_cap);
  if (eng::ui::Sprite* body = Sprite_Alpha_Upgrade.get())
    body->color.a = have_ins_ < need_price_upgrade ? kShortUpgradeAlpha : 1.0f;
  set_text(Label_Price_Upgrade, int_text(have_ins_) + " / " + int_text(need_price_upgrade));
}

int ItemDetailPanel::held_copies() const {
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  return qel ? qel->Get_Equipment_Have(EQ_TYPE, Index_This) : 0;
}

bool ItemDetailPanel::spend_upgrade() {
  DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  // Both counts must cover the price: the cached one is what the player was shown, and the fresh
  // one catches copies spent elsewhere since. Nothing has been changed yet when this returns
  // false.
  if (!qel || have_ins_ < need_price_upgrade || held_copies() < need_price_upgrade) return false;
  // A negative amount takes copies away. With 9 held and a price of 8, one copy stays and the plus
  // rises by one; saving is left to the caller.
  qel->ToPlus_Equipment_Have(EQ_TYPE, Index_This, -need_price_upgrade);
  qel->ToPlus_Equipment_Level(EQ_TYPE, Index_This, 1);
  return true;
}

}  // namespace rvd
