/*
 * Moves the monster panel between the record and the screen. SetUI_This copies the lobby's
 * selection into Index_This and refills the cached level, grade, prices, copies and points; the
 * handlers that equip, level up, advance or reset then work from those cached values. They
 * therefore rely on a redraw having run for the monster on show. A handler tests the gate first,
 * makes its change, saves when the record was touched, and then redraws so that the cache follows.
 * The passive page is drawn last because its red dot needs the grade and copies loaded with the
 * detail.
 */
#include "collection/inventory/INVEN_UI_0_TMon.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/hud/UI_Mon_Lobby.hpp"
#include "collection/inventory/BTN_Eq_Inven.hpp"
#include "collection/inventory/Lobby_Rividudo_Book_Infor.hpp"
#include "data/record/GameData.hpp"
#include "data/tables/DataTableManager.hpp"
#include "engine/core/SceneObject.hpp"
#include "feedback/EffectManager.hpp"
#include "feedback/EffectManager_Click.hpp"
#include "feedback/lobby_fx/UIEF_W_Script.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "feedback/widgets/Set_Star_Grade.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/ItemKindModel.hpp"
#include "rules/Numbers.hpp"
#include "rules/RuleInputs.hpp"

namespace rvd {

eng::Ref<INVEN_UI_0_TMon> INVEN_UI_0_TMon::instance;

namespace {

constexpr int kMonster = EquipmentType::Monster;
/// The panel state the codex page opens on: the book panel's monster book on its detail page.
constexpr int kBookMonsterTab = 0;
constexpr int kMonsterBookDetail = 5;
/// The monster panel's second sub-page, where a reset leaves the player.
constexpr int kPassivePage = 1;
/// Levels per passive point.
constexpr int kLevelsPerPoint = 10;

const eng::Color kWhite{1, 1, 1, 1};
const eng::Color kGrey{0.5f, 0.5f, 0.5f, 1};
const eng::Color kGreen{0, 1, 0, 1};

// Sound and effects are looked up at each use and tested for null by the callers, so a scene
// without them still changes the record and redraws.
EffectManager_Click* sounds() { return EffectManager_Click::instance.get(); }
UIEF_W_Script* effects() { return UIEF_W_Script::instance.get(); }

void set_alpha(const eng::Ref<eng::ui::Sprite>& sprite, float alpha) {
  if (eng::ui::Sprite* s = sprite.get()) s->color.a = alpha;
}

/// Entry `i` of a record array, for a change; nullptr outside it.
template <class Array>
typename Array::value_type* entry(Array& a, int i) {
  // The pointer leads straight into the record, so a write through it changes the save data at
  // once. It holds only while the array keeps its storage, so take it anew for each action.
  return i >= 0 && static_cast<std::size_t>(i) < a.size() ? &a[static_cast<std::size_t>(i)] : nullptr;
}

/// The record's four passive level arrays, by passive.
template <class Record>
auto passive_levels(Record& d) {
  // Returning pointers lets one helper serve both the read-only record of the redraw and the
  // writable one of the handlers. The order matters: position 0 to 3 is also the index of the
  // passive's labels, buttons and effects.
  return std::array{&d.Eq_0_Mon_P_Skill_1_Level, &d.Eq_0_Mon_P_Skill_2_Level, &d.Eq_0_Mon_P_Skill_3_Level,
                    &d.Eq_0_Mon_P_Skill_4_Level};
}

}  // namespace

void INVEN_UI_0_TMon::on_created() {
  instance = this;
  // Begins with the unfiltered grid, until SetUI_Start or an element tab picks another filter.
  ELEMENTAL_TAP = 0;
  Start_Div_Type_In();
  InventoryPanel::on_created();
}

int INVEN_UI_0_TMon::Check_Mon_Ele(int index_) const {
  // The 0 returned here is also the filter value for every element, so a caller may use the result
  // as a filter without a special case.
  if (index_ < 1) return 0;
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  return qel ? qel->Get_Elemental_by_mon_index(index_) : 0;
}

void INVEN_UI_0_TMon::SetUI_Start() {
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  // Slot 0 is the leader. Were it to hold monster 0, the element would be 0 and the grid would
  // list every element.
  ELEMENTAL_TAP = qel ? Check_Mon_Ele(qel->Get_Monster_Equiped(0)) : 0;
  SetUI_This();
}

void INVEN_UI_0_TMon::SetUI_This() {
  // Comes before everything else: the detail, the grid's companions and the passive page all read
  // Index_This, and the handlers keep using it until the next redraw.
  Index_This = selected();
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  for (std::size_t i = 0; i < UI_MON_LOBBY_SCRIPT.size(); ++i) {
    UI_Mon_Lobby* card = UI_MON_LOBBY_SCRIPT[i].get();
    if (!card || !qel) continue;
    // An empty team slot is passed on to its card as well, so that a monster taken out does not
    // stay on display.
    const int m = qel->Get_Monster_Equiped(static_cast<int>(i));
    card->Set_Start_Monster(m, qel->Get_Grade_by_mon_index(m), qel->Get_Level_by_mon_index(m));
  }
  // With nothing selected draw_detail is skipped and its fields keep the last monster's values.
  // Code that reads them must test Index_This first, as tolvup_eq and toadvance_eq do.
  if (Index_This < 1) {
    show(OB_ACTIVE, false);
    show(OB_DEACTIVE, true);
  } else {
    show(OB_ACTIVE, true);
    show(OB_DEACTIVE, false);
    if (eng::ui::Sprite* portrait = Sprite_Eq.get()) portrait->set_enabled(true);
    draw_detail();
  }
  // The two objects swap with the view: entry 0 shows while all monsters are listed, entry 1 while
  // only owned ones are.
  show(BTN_VIEWALL[0], Bool_View_All);
  show(BTN_VIEWALL[1], !Bool_View_All);
  SetUI_OnOff_Inven();
  SetUI_UI();
  SetUI_Skill_Passive();
}

// Works in three steps whose order counts: level, grade and prices are loaded first, draw_stats
// computes from them, and draw_buttons comes last because it compares the caps, prices and stock.
// Without the rules objects it returns before touching any field.
void INVEN_UI_0_TMon::draw_detail() {
  const DataBaseScript* db = DataBaseScript::instance.get();
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  const Lobby_Main* lobby = Lobby_Main::instance.get();
  if (!db || !qel) return;
  const int i = Index_This;
  name_ins_ = qel->Get_Name_Int_Equipment(kMonster, i);
  rare_ins_ = qel->Get_Equipment_Rare(kMonster, i);
  have_ins_ = qel->Get_Equipment_Have(kMonster, i);
  owned_ = qel->Get_Equipment_Bool(kMonster, i);
  grade_ins_ = qel->Get_Grade_by_mon_index(i);
  // Rarity is the grade cap: a monster of rarity 4 at grade 3 has one advance left, and at grade 4
  // none.
  max_grade_ins_ = rare_ins_;
  need_price_gradeup = db->Get_Price_Advance_Monster(grade_ins_);
  if (Set_Star_Grade* stars = Grade_Script.get()) stars->Set_Rare_Grade(rare_ins_, grade_ins_);
  lv_ins_ = qel->Get_Equipment_Plus(kMonster, i);
  // The cap follows the grade, so the grade must be read first: grade 3 allows level 50, and an
  // advance to grade 4 raises that to 60.
  max_lv_ins_ = DataBaseScript::Get_Max_Level_Monster(grade_ins_);
  need_price_lvup = db->Get_Price_Lvup_Monster(lv_ins_);
  now_have_expstone = lobby ? lobby->Now_ExpStone() : 0;
  elemental_ins_ = qel->Get_Elemental_Eq(kMonster, i);
  draw_stats();

  // Experience: full at the cap, whatever the record holds.
  mm_now_exp = record_entry(player_record().Eq_0_Mon_Exp, i);
  mm_max_exp = DataBaseScript::Need_Exp_Monster(lv_ins_);
  if (lv_ins_ < max_lv_ins_) {
    // A need of 0 counts as full, which avoids dividing by zero. Both numbers become floats before
    // the division, so 30 of 120 gives 0.25 where whole numbers would give 0.
    mm_float_exp = mm_max_exp > 0 ? static_cast<float>(mm_now_exp) / static_cast<float>(mm_max_exp) : 1.0f;
    set_text(Label_Eq_Exp, int_text(mm_now_exp) + " / " + int_text(mm_max_exp));
  } else {
    mm_float_exp = 1.0f;
    set_text(Label_Eq_Exp, "MAX LEVEL");
  }
  set_bar(Bar_Eq_Exp, mm_float_exp);

  set_sprite(Sprite_Melee, db->Get_Sprite_Name_Icon_Monster_Attack_Range(mm_range));
  set_sprite(Sprite_Icon_Mon_Type, db->Get_Sprite_Name_Icon_Monster_Type(mm_type, mm_range));
  set_text(Label_Power, int_text(mm_power));
  set_text(Label_ATK, int_text(mm_dam));
  set_text(Label_HP, int_text(mm_hp));
  // The suffix is built in draw_stats, which must have run for this monster before the label is
  // set.
  set_text(Label_DEF, int_text(mm_def) + string_def_damdown);
  set_text(Label_SKILL_NAME, db->Get_String_Skill_Name(mm_skill_index));
  set_text(Label_SKILL_CD, "(" + int_text(mm_skill_coldtime) + db->Get_String_Text_Sec() + ")");
  const eng::Color rarity = db->Get_Color_Star(rare_ins_);
  set_text(Label_Eq_Name, qel->Get_String_Equipment_Name(kMonster, i));
  set_text(Label_Eq_Rare, db->Get_String_Rare_Name(rare_ins_));
  set_color(Label_Eq_Name, rarity);
  set_color(Label_Eq_Rare, rarity);
  set_text(Label_Eq_Lv, "Lv." + int_text(lv_ins_));
  set_text(Label_Eq_Max_Lv, "Max Lv." + int_text(max_lv_ins_));
  set_text(Label_Eq_Have, have_ins_ > 0 ? int_text(have_ins_) : std::string());
  set_sprite(Sprite_Eq, qel->Get_Sprite_Name_Monster_By_PlayerData(i));
  set_color(Sprite_Eq, owned_ ? kWhite : kGrey);
  const eng::Color element = db->Get_Color_Elemental_By_Numb(elemental_ins_);
  for (const auto& f : Sprite_Eq_Frame) set_color(f, element);
  set_sprite(Sprite_Icon_Advance, qel->Get_Sprite_Name_Monster_Default(i));
  set_sprite(Sprite_Eq_Elemental, db->Get_Sprite_Name_Elemental(elemental_ins_));
  // The condition number from the monster's table row picks the icon by name: condition 3 gives
  // sp_icon_3.
  set_sprite(Sprite_P_Skill_Icon, "sp_icon_" + int_text(mm_melee_sp_condition));
  draw_buttons();
}

void INVEN_UI_0_TMon::draw_stats() {
  // Not tested for null here: draw_detail, the one caller, has already done so, and has stored the
  // level and grade used below.
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  const int i = Index_This;
  mm_dam = qel->Get_Damage_By_Lv_Grade(i, lv_ins_, grade_ins_);
  // Hit points are cut to a whole number before the power is worked out, so the power is based on
  // the same figure the player sees.
  mm_hp = trunc_to_int(qel->Get_Hp_By_Lv_Grade(i, lv_ins_, grade_ins_));
  mm_def = qel->Get_Def_By_Lv_Grade(i, lv_ins_, grade_ins_);
  mm_def_persent = DataBaseScript_QEL::Get_Defense_Damdown_Persent(mm_def);
  mm_as_float = qel->Get_Total_Attack_Speed_float_Per_MM_Player(i);
  mm_power = DataBaseScript_QEL::Get_Power_Monster_by_atk_hp_def(mm_dam, mm_hp, mm_def, mm_as_float);
  string_def_damdown = " [99FF66](" + rule_text(kDefenceText) + " " + int_text(mm_def_persent) + "%)[-]";
  if (const RefRividudo* row = rule_row(&DataTableManager::refRividudo, i)) {
    mm_skill_index = row->MM_SKILL_INDEX;
    mm_skill_value = row->MM_SKILL_VALUE;
    mm_skill_coldtime = trunc_to_int(row->MM_SKILL_COLDTIME);
    mm_skill_sp_condition = row->MM_SKILL_SP_INDEX;
    mm_melee_sp_condition = row->MM_M_SP_INDEX;
    mm_type = row->MM_TYPE;
    mm_range = row->MM_AT_RANGE;
  }
  // Follows the row lookup because it depends on the range read there.
  bool_melee = DataBaseScript_QEL::Check_Bool_Melee_or_Range(mm_range);
}

void INVEN_UI_0_TMon::draw_buttons() {
  if (!owned_) {
    // A monster not owned can be looked at but not acted on, so all seven team, level and grade
    // objects go dark and the prices are left undrawn.
    for (const eng::Obj* o : {&BTN_EQUIP, &BTN_UNEQUIPED, &BTN_EQUIPED, &BTN_LVUP, &BTN_LVUP_MAX, &BTN_ADVANCE,
                              &BTN_ADVANCE_MAX})
      show(*o, false);
    return;
  }
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  // The monster stands in the picked slot. For slot 0 only the marker appears, matching
  // tounequip_eq, which refuses the leader; slots 1 to 3 offer the unequip button.
  if (qel && qel->Get_Monster_Equiped(SLOT_TAP) == Index_This) {
    show(BTN_EQUIP, false);
    show(BTN_EQUIPED, SLOT_TAP == 0);
    show(BTN_UNEQUIPED, SLOT_TAP != 0);
  } else {
    // A monster already in another team slot is not offered for this one.
    const bool elsewhere = qel && qel->Check_Equiped(Index_This);
    show(BTN_EQUIP, !elsewhere);
    show(BTN_EQUIPED, elsewhere);
    show(BTN_UNEQUIPED, false);
  }
  const bool below_level_cap = lv_ins_ < max_lv_ins_;
  show(BTN_LVUP, below_level_cap);
  show(BTN_LVUP_MAX, !below_level_cap);
  // Short stones dim the button but leave it in place; the refusal itself is in tolvup_eq. At a
  // price of 12, 11 stones dim it and 12 light it fully.
  set_alpha(Sprite_Alpha_Lvup, now_have_expstone < need_price_lvup ? kShortAlpha : 1.0f);
  set_text(Label_Price_Lvup, int_text(need_price_lvup));
  const bool below_grade_cap = grade_ins_ < max_grade_ins_;
  show(BTN_ADVANCE, below_grade_cap);
  show(BTN_ADVANCE_MAX, !below_grade_cap);
  // The same holds for copies: 3 held at a price of 5 gives a dimmed button reading "3 / 5".
  set_alpha(Sprite_Alpha_Advance, have_ins_ < need_price_gradeup ? kShortAlpha : 1.0f);
  set_text(Label_Price_Advance, int_text(have_ins_) + " / " + int_text(need_price_gradeup));
}

void INVEN_UI_0_TMon::SetUI_OnOff_Inven() {
  // The array position is the monster's index, which starts at 1, so entry 0 is passed over. Slots
  // about to be hidden are redrawn too.
  for (std::size_t i = 1; i < DIV_INVENS.size(); ++i)
    if (BTN_Eq_Inven* slot = DIV_INVENS[i].get()) slot->SETUI();
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  int position = 0;
  for (std::size_t i = 1; i < DIV_INVENS.size(); ++i) {
    BTN_Eq_Inven* slot = DIV_INVENS[i].get();
    if (!slot) continue;
    const int index = static_cast<int>(i);
    // Filter and ownership are separate tests: the view of all monsters lifts only the ownership
    // test, and the element still has to match.
    const bool of_filter = ELEMENTAL_TAP <= 0 || Check_Mon_Ele(index) == ELEMENTAL_TAP;
    const bool listed = of_filter && (Bool_View_All || (qel && qel->Get_Equipment_Bool(kMonster, index)));
    show(slot->obj(), listed);
    if (!listed) continue;
    // Only listed slots advance the position, which closes the gaps: if monsters 2 and 5 alone are
    // listed, they take cells 0 and 1.
    slot->transform().set_local_position(grid_position(position));
    ++position;
  }
}

void INVEN_UI_0_TMon::SetUI_UI() {
  // The slot markers need no rules object, so they are drawn ahead of the null test below; the tab
  // sprites do need it.
  for (std::size_t s = 0; s < UI_SELECTED_TAP.size(); ++s) show(UI_SELECTED_TAP[s], static_cast<int>(s) == SLOT_TAP);
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!db) return;
  for (std::size_t e = 0; e < Sprite_Tap_Elemental.size(); ++e)
    set_sprite(Sprite_Tap_Elemental[e], db->Get_String_Btn_Tap_On_Off(static_cast<int>(e) == ELEMENTAL_TAP));
}

void INVEN_UI_0_TMon::SetUI_Skill_Passive() {
  const DataBaseScript* db = DataBaseScript::instance.get();
  // Cleared before any reading, so that with nothing selected the page shows "Lv.0" and "+0%" and
  // not the last monster's passives. The cap is needed in either case and falls back to 5.
  for (int k = 0; k < kPassives; ++k) {
    const auto p = static_cast<std::size_t>(k);
    Passive_Lv_This[p] = 0;
    Passive_Data_This[p] = 0;
    Passive_Lv_Max[p] = db ? db->GetData_MaxLv_PSKILL(k) : 5;
  }
  const GameData& d = player_record();
  Passive_Now_Sp = 0;
  Lv_Mons = 0;
  if (Index_This >= 1) {
    Passive_Now_Sp = record_entry(d.Eq_0_Mon_Stat_Point, Index_This);
    const auto levels = passive_levels(d);
    for (int k = 0; k < kPassives; ++k) {
      const auto p = static_cast<std::size_t>(k);
      Passive_Lv_This[p] = record_entry(*levels[p], Index_This);
      Passive_Data_This[p] = db ? db->GetData_Ability_PSKILL(k, Passive_Lv_This[p]) : 0;
    }
    Lv_Mons = record_entry(d.Eq_0_Mon_Level, Index_This);
  }
  // Whole-number division: level 29 gives 2 points, level 9 none. This is the amount toreset pays
  // back, so it has to be computed for the monster on show.
  Passive_Total_Sp = Lv_Mons / kLevelsPerPoint;
  set_text(Label_Passive_Reset_Sp, int_text(Passive_Total_Sp));
  set_text(Label_Passive_Sp, int_text(Passive_Now_Sp));
  for (int k = 0; k < kPassives; ++k) {
    const auto p = static_cast<std::size_t>(k);
    set_text(Label_Passive_Level[p], "Lv." + int_text(Passive_Lv_This[p]));
    set_text(Label_Passive_Data[p], "+" + int_text(Passive_Data_This[p]) + "%");
    set_color(Label_Passive_Data[p], Passive_Data_This[p] > 0 ? kGreen : kWhite);
    // At the cap the marker takes the button's place: level 4 of 5 still shows the button, level 5
    // the marker.
    const bool below_cap = Passive_Lv_This[p] < Passive_Lv_Max[p];
    show(Btn_Passive_Upgrade[p], below_cap);
    show(Btn_Passive_MaxLv[p], !below_cap);
    set_alpha(Sprite_Passive_Upgrade[p], Passive_Now_Sp <= 0 ? kNoPointAlpha : 1.0f);
  }
  Bool_Redon_Mon_PSkill = Passive_Now_Sp > 0;
  // Needs its own selection test because grade, copies and price survive from the last monster
  // shown. The passive dot needs none, since its points were set to 0 above.
  Bool_Redon_Mon_Advance = Index_This >= 1 && grade_ins_ < max_grade_ins_ && have_ins_ >= need_price_gradeup;
  show(REDON_MON_PSKILL, Bool_Redon_Mon_PSkill);
  show(REDON_MON_ADVANCE, Bool_Redon_Mon_Advance);
}

// ---- handlers -------------------------------------------------------------------------------------

void INVEN_UI_0_TMon::spring() {
  if (eng::ui::ScrollSpring* s = Spring_UI.get()) s->set_enabled(true);
}

void INVEN_UI_0_TMon::Select_Eq(int index_) {
  if (!gate_open()) return;
  Lobby_Main* lobby = Lobby_Main::instance.get();
  // The lobby takes the pick; Index_This is not set here and follows at the next SetUI_This.
  if (lobby) lobby->Select_Eq(kMonster, index_);
  if (lobby) lobby->Checked_RedOn_Off(kMonster);
  if (UIEF_W_Script* fx = effects()) fx->TOEFFECT_EQUIPMENT_SELECT(kMonster, true);
}

void INVEN_UI_0_TMon::totap_slot(int slot_) {
  if (!gate_open()) return;
  if (slot_ < 0 || slot_ >= kTeamSlots) return;
  // Stored before the lookup and the redraw, since both work from the picked slot.
  SLOT_TAP = slot_;
  Lobby_Main* lobby = Lobby_Main::instance.get();
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  if (lobby && qel) lobby->Selected_Eq[kMonster] = qel->Get_Monster_Equiped(SLOT_TAP);
  SetUI_This();
  // The page switch is needed only when another sub-page is open; on the team page the redraw
  // above is enough.
  if (lobby && lobby->UI_STATE_2_0_MONSTER > 0) {
    lobby->UI_STATE_2_0_MONSTER = 0;
    lobby->SetUI_ONOFF();
  }
  if (EffectManager_Click* c = sounds()) c->AudioPlay_Click(0);
}

void INVEN_UI_0_TMon::select_tap_ele(int ele_) {
  if (!gate_open()) return;
  ELEMENTAL_TAP = ele_;
  SetUI_This();
  // Follows the redraw, so the spring is enabled on the grid as repacked for the new filter.
  spring();
  if (EffectManager_Click* c = sounds()) c->AudioPlay_Click(0);
}

void INVEN_UI_0_TMon::toview_own() {
  // Tested here as well as relying on the base call, so that a closed gate also keeps the spring
  // from being enabled.
  if (!gate_open()) return;
  InventoryPanel::toview_own();
  spring();
}

void INVEN_UI_0_TMon::toview_all() {
  if (!gate_open()) return;
  InventoryPanel::toview_all();
  spring();
}

void INVEN_UI_0_TMon::toequip_eq() {
  if (!gate_open()) return;
  // Index_This is the monster last drawn, so what the player sees is what enters the slot.
  if (DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get()) qel->ToEquip_Monster(SLOT_TAP, Index_This);
  after_team_change(true, SLOT_TAP, SLOT_TAP);
}

void INVEN_UI_0_TMon::tounequip_eq() {
  if (!gate_open()) return;
  // The leader's slot is never emptied: a team always has a monster to fight with.
  if (SLOT_TAP == 0) return;
  // Monster 0 stands for an empty slot.
  if (DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get()) qel->ToEquip_Monster(SLOT_TAP, 0);
  after_team_change(false, SLOT_TAP, SLOT_TAP);
}

void INVEN_UI_0_TMon::toautoselect() {
  if (!gate_open()) return;
  Lobby_Main* lobby = Lobby_Main::instance.get();
  if (lobby) lobby->Checked_RedOn_Off(kMonster);
  if (DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get()) qel->ToEquip_Monster_Auto_Select();
  // Automatic filling can change more than one slot, so the effect plays on the whole range 0 to
  // 3.
  after_team_change(true, 0, kTeamSlots - 1);
}

void INVEN_UI_0_TMon::after_team_change(bool equip, int first_slot, int last_slot) {
  // Expects the team to be changed already: the save comes first, then the display. The slot range
  // is inclusive, so equal ends mean a single slot. Effects stand last because a missing effects
  // object ends the method there.
  if (Lobby_Main* lobby = Lobby_Main::instance.get()) lobby->SAVE_DATA_POWER_Change();
  showcase();
  redraw();
  if (EffectManager_Click* c = sounds()) c->AudioPlay_Equip(equip ? 0 : 1);
  UIEF_W_Script* fx = effects();
  if (!fx) return;
  if (equip)
    fx->TOEFFECT_EQUIPMENT_EQUIP(kMonster, true);
  else
    fx->TOEFFECT_EQUIPMENT_UNEQUIP(kMonster, true);
  for (int s = first_slot; s <= last_slot; ++s) fx->TOEFFECT_MONSTER_TAP_EQUIP(s, true);
}

void INVEN_UI_0_TMon::tolvup_eq() {
  if (!gate_open()) return;
  Lobby_Main* lobby = Lobby_Main::instance.get();
  DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  if (!lobby || !qel || Index_This < 1) return;
  // The stones are read at this moment, while the price is the one from the last redraw. Holding
  // exactly the price is enough.
  if (lobby->Now_ExpStone() < need_price_lvup) return;
  // The level rises before the stones go, but the price stays the cached one that was shown, as
  // draw_detail alone reloads it. Saving after both steps keeps a raised level and its payment
  // together.
  qel->ToLevelUp_Monster(Index_This);
  lobby->Minus_ExpStone(need_price_lvup);
  lobby->SAVE_DATA();
  redraw();
  if (EffectManager_Click* c = sounds()) c->AudioPlay_Upgrade(1);
  if (UIEF_W_Script* fx = effects()) fx->TOEFFECT_EQUIPMENT_UPGRADE(kMonster, true);
}

void INVEN_UI_0_TMon::toadvance_eq() {
  if (!gate_open()) return;
  DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  if (!qel || Index_This < 1) return;
  // The copies held now: another screen may have spent some since the last redraw.
  if (have_ins_ < need_price_gradeup || qel->Get_Equipment_Have(kMonster, Index_This) < need_price_gradeup) return;
  // The price belongs to the grade being left: at grade 3 it is 20, so 23 copies leave 3. It must
  // be taken before the redraw, which loads the price of the new grade.
  qel->ToMinus_Equipment_Have(kMonster, Index_This, need_price_gradeup);
  qel->ToAdvance_Monster(Index_This);
  // Read back after the advance, so that the popup names the grade the monster now has.
  final_grade_advance = qel->Get_Grade_by_mon_index(Index_This);
  if (Lobby_Main* lobby = Lobby_Main::instance.get()) lobby->SAVE_DATA_POWER_Change();
  redraw();
  showcase();
  if (EffectManager_Click* c = sounds()) c->AudioPlay_Success(0);
  if (EffectManager* hub = EffectManager::instance.get()) hub->UIPOPUP_GET_MONSTER_ADVANCE(Index_This, final_grade_advance);
}

void INVEN_UI_0_TMon::tolvup_pskill(int index_) {
  if (!gate_open()) return;
  if (index_ < 0 || index_ >= kPassives || Index_This < 1) return;
  GameData& d = player_record();
  // Both entries are found before either changes, so a monster missing from one array cannot lose
  // a point without gaining a level.
  std::int32_t* points = entry(d.Eq_0_Mon_Stat_Point, Index_This);
  std::int32_t* level = entry(*passive_levels(d)[static_cast<std::size_t>(index_)], Index_This);
  if (!points || !level) return;
  // Without a point the record stays untouched, so there is nothing to save or redraw.
  if (*points <= 0) {
    if (UIEF_W_Script* fx = effects()) fx->Play_Animation_UI_Monster_PSkill(index_);
    return;
  }
  *level += 1;
  *points -= 1;
  // One point has bought one level, and both changes are in place before this save.
  if (Lobby_Main* lobby = Lobby_Main::instance.get()) lobby->SAVE_DATA();
  redraw();
  if (EffectManager_Click* c = sounds()) c->AudioPlay_Upgrade(1);
  if (UIEF_W_Script* fx = effects()) {
    fx->TOEFFECT_EQUIPMENT_UPGRADE(kMonster, true);
    fx->TOEFFECT_MONSTER_PSKILL_UPGRADE(true, index_);
  }
}

void INVEN_UI_0_TMon::toreset() {
  if (!gate_open()) return;
  // Below level 10 no point has been earned, so a reset has nothing to return.
  if (Passive_Total_Sp <= 0 || Index_This < 1) return;
  GameData& d = player_record();
  std::int32_t* points = entry(d.Eq_0_Mon_Stat_Point, Index_This);
  // Tested before the levels are cleared; otherwise they could be wiped with nowhere to put the
  // refund.
  if (!points) return;
  // Once the levels are 0 the points are set to the total, not added to it: at level 34 with 1
  // point unspent and 2 spent, the result is 3. Adding would count the unspent one twice.
  for (auto* levels : passive_levels(d))
    if (std::int32_t* level = entry(*levels, Index_This)) *level = 0;
  *points = Passive_Total_Sp;
  Lobby_Main* lobby = Lobby_Main::instance.get();
  if (lobby) lobby->SAVE_DATA();
  redraw();
  if (UIEF_W_Script* fx = effects()) fx->TOEFFECT_EQUIPMENT_SELECT(kMonster, true);
  // Switches the sub-page after the redraw, so the page opens with the refunded points already on
  // it.
  if (lobby) lobby->select_tap_2_0(kPassivePage);
  if (EffectManager_Click* c = sounds()) c->AudioPlay_Upgrade(1);
}

void INVEN_UI_0_TMon::tobook_infor() {
  if (!gate_open()) return;
  if (Lobby_Rividudo_Book_Infor* book = Lobby_Rividudo_Book_Infor::instance.get()) {
    // The monster and its grade are handed over before the book is enabled, so that it has them
    // when it draws.
    book->Selected_Rividudo_Book_Index = Index_This;
    book->Selected_Rividudo_Grade = grade_ins_;
    book->SetUI_Enable();
  }
  if (Lobby_Main* lobby = Lobby_Main::instance.get()) {
    // All three states are set before the single SetUI_ONOFF call, which lets the lobby go
    // straight to the detail page without passing through another book page.
    lobby->UI_STATE = Lobby_Main::kPageBook;
    lobby->UI_STATE_9_BOOK = kBookMonsterTab;
    lobby->UI_STATE_9_0_MON_BOOK = kMonsterBookDetail;
    lobby->SetUI_ONOFF();
  }
  if (EffectManager_Click* c = sounds()) c->AudioPlay_Click(0);
}

}  // namespace rvd
