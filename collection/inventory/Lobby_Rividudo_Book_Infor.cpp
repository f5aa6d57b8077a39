/*
 * Shows one monster's page and turns its spare copies into material. SetUI_Enable is the central
 * path: it loads the record, the table row and the rule figures into members, and the draw helpers
 * then read those members. The arrows change the selected monster or grade and call it again. Both
 * break buttons end in break_copies, which checks the drawn count against the held one, changes
 * the record and the lobby's material, saves, and redraws.
 */
#include "collection/inventory/Lobby_Rividudo_Book_Infor.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "data/tables/DataTableManager.hpp"
#include "feedback/EffectManager.hpp"
#include "feedback/EffectManager_Click.hpp"
#include "feedback/InputGate.hpp"
#include "feedback/lobby_fx/UIEF_W_Script.hpp"
#include "feedback/timed/UI_MOVE.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "feedback/widgets/Set_Star_Grade.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/ItemKindModel.hpp"
#include "rules/Numbers.hpp"
#include "rules/RuleInputs.hpp"

namespace rvd {

eng::Ref<Lobby_Rividudo_Book_Infor> Lobby_Rividudo_Book_Infor::instance;

namespace {

constexpr int kMonster = EquipmentType::Monster;
constexpr int kFirstLevel = 1;

const eng::Color kWhite{1, 1, 1, 1};
const eng::Color kGrey{0.5f, 0.5f, 0.5f, 1};

void click() {
  if (EffectManager_Click* c = EffectManager_Click::instance.get()) c->AudioPlay_Click(0);
}

void set_alpha(const eng::Ref<eng::ui::Sprite>& sprite, float alpha) {
  if (eng::ui::Sprite* s = sprite.get()) s->color.a = alpha;
}

}  // namespace

// Sets the selection to monster 1 at grade 1, replacing values given by the scene; the first draw
// waits for on_start.
void Lobby_Rividudo_Book_Infor::on_created() {
  instance = this;
  Selected_Rividudo_Book_Index = 1;
  Selected_Rividudo_Grade = 1;
}

void Lobby_Rividudo_Book_Infor::on_start() { SetUI_Enable(); }

// Returns before touching anything when the record or the tables are missing, so the page then
// keeps its last state. The draw helpers rely on this check.
void Lobby_Rividudo_Book_Infor::SetUI_Enable() {
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!qel || !db) return;
  // The selection itself is left unchanged; only the shown index is raised to 1. Breaking and the
  // arrows' visibility work on This_Index.
  This_Index = Selected_Rividudo_Book_Index < 2 ? 1 : Selected_Rividudo_Book_Index;
  Bool_Monster = qel->Get_Monster_Bool(This_Index);
  Now_Mon_Have = qel->Get_Equipment_Have(kMonster, This_Index);
  // Without a row for this index the fields below keep their earlier values.
  if (const RefRividudo* row = rule_row(&DataTableManager::refRividudo, This_Index)) {
    This_Rare = row->MM_RARE;
    This_Type = row->MM_TYPE;
    This_Elemental = row->MM_ELE;
    This_At_Range = row->MM_AT_RANGE;
    This_Skill_Index = row->MM_SKILL_INDEX;
    This_Skill_Cd = row->MM_SKILL_COLDTIME;
    This_Skill_Sp_Index = row->MM_SKILL_SP_INDEX;
    This_Melee_Sp_Index = row->MM_M_SP_INDEX;
    This_Melee_Sp_Persent = static_cast<float>(row->MM_M_SP_PERSENT);
  }
  // The rarity is also the highest grade, and toright_grade_mm tests against this value from the
  // last draw.
  Max_Mon_Grade = This_Rare;
  const int g = Selected_Rividudo_Grade;
  // The level cap depends on the grade, so it must be known before the upper attack and HP figures
  // are worked out. Each pair compares level 1 with that cap at the same grade.
  Max_Mon_Level = DataBaseScript::Get_Max_Level_Monster(g);
  This_Atk = qel->Get_Damage_By_Lv_Grade(This_Index, kFirstLevel, g);
  This_Atk_Max = qel->Get_Damage_By_Lv_Grade(This_Index, Max_Mon_Level, g);
  This_Hp = trunc_to_int(qel->Get_Hp_By_Lv_Grade(This_Index, kFirstLevel, g));
  This_Hp_Max = trunc_to_int(qel->Get_Hp_By_Lv_Grade(This_Index, Max_Mon_Level, g));
  This_Def = qel->Get_Def_By_Lv_Grade(This_Index, kFirstLevel, g);
  // The reduction is worked out from the level 1 defence, the same figure that the label shows in
  // front of it.
  mm_def_persent = DataBaseScript_QEL::Get_Defense_Damdown_Persent(This_Def);
  // The leading space separates this from the defence number: defence 40 with a reduction of 12
  // reads "40", a space, then the text and "12%" in brackets.
  string_def_damdown = " [99FF66](" + rule_text(kDefenceText) + " " + int_text(mm_def_persent) + "%)[-]";
  Owned_Effect_Index = db->Get_Ab_Sp_Index_Damup_by_Ele(This_Elemental);
  // The bonus depends on the chosen grade, so browsing grades changes it, while its stat follows
  // the element alone.
  Owned_Effect_Value = db->Get_Plus_Damup_Monster_Owned_by_Grade(This_Index, g);
  draw_texts();
  Check_RightLeft_Btn();
  draw_break_row();
  // Comes last, so the animation plays with the new image already set.
  if (UI_MOVE* move = UI_MOVE_MONIMG.get()) move->StarAnimation();
}

// Uses both singletons without a test, so it must be called after SetUI_Enable has checked them.
// It reads the cached figures and changes none of them.
void Lobby_Rividudo_Book_Infor::draw_texts() {
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  const DataBaseScript* db = DataBaseScript::instance.get();
  const int g = Selected_Rividudo_Grade;
  set_color(Sprite_Rividudo, Bool_Monster ? kWhite : kGrey);
  show(OB_LOCK, !Bool_Monster);
  set_text(Label_No, "No." + int_text(This_Index));
  const eng::Color element = db->Get_Color_Elemental_By_Numb(This_Elemental);
  set_text(Label_T_Name, qel->Get_String_Equipment_Name(kMonster, This_Index));
  set_color(Label_T_Name, element);
  set_color(Sprite_T_Name_Glow, element);
  if (Set_Star_Grade* stars = OB_Grade_Star.get()) stars->Set_Rare_Grade(This_Rare, g);
  set_text(Label_Mon_Have, Now_Mon_Have > 0 ? int_text(Now_Mon_Have) : std::string());
  set_text(Label_Mon_Have_Break, int_text(Now_Mon_Have));
  set_text(Label_Rare, db->Get_String_Rare_Name(This_Rare));
  set_color(Label_Rare, db->Get_Color_By_Star(This_Rare));
  // The image depends on the grade as well as the monster, and the break row shows the same one.
  const std::string look = qel->Get_Sprite_Name_Monster_by_Grade(This_Index, g);
  set_sprite(Sprite_Rividudo, look);
  set_sprite(Sprite_Icon_Monster_Break, look);
  for (const auto& f : Frame_Rividudo) set_color(f, element);
  for (const auto& f : Sprite_Frame_Monster_Break) set_color(f, element);
  set_text(Label_Mon_Max_Level, "Max\nLv." + int_text(Max_Mon_Level));
  set_text(Label_Damage, int_text(This_Atk) + " -> [99FF66]" + int_text(This_Atk_Max));
  set_text(Label_Hp, int_text(This_Hp) + " -> [99FF66]" + int_text(This_Hp_Max));
  set_text(Label_Defense, int_text(This_Def) + string_def_damdown);
  set_text(Label_Skill_Name, db->Get_String_Skill_Name(This_Skill_Index));
  set_text(Label_Skill_Coldtime,
           "(" + rule_text(kCooldownText) + " : " + float_text(This_Skill_Cd) + rule_text(kSecondsText) + ")");
  set_text(Label_Skill_Sp_Name, db->Get_Name_Sp_Condition(This_Skill_Sp_Index));
  set_text(Label_Melee_Sp_Name, db->Get_Name_Sp_Condition(This_Melee_Sp_Index));
  set_sprite(Sprite_Icon_Skill_Sp, "sp_icon_" + int_text(This_Skill_Sp_Index));
  set_sprite(Sprite_Icon_Melee_Sp, "sp_icon_" + int_text(This_Melee_Sp_Index));
  set_text(Label_Melee_Sp_Persent, "(" + rule_text(kChanceText) + " : " + float_text(This_Melee_Sp_Persent) + "%)");
  set_text(Label_Type, db->Get_String_Name_MonsterType(This_Type));
  set_text(Label_Elemental, db->Get_String_Name_Elemental(This_Elemental));
  set_color(Label_Elemental, element);
  set_sprite(Sprite_Icon_Elemental, db->Get_Sprite_Name_Elemental(This_Elemental));
  set_sprite(Sprite_Icon_Mon_Attack_Type, db->Get_Sprite_Name_Icon_Monster_Attack_Range(This_At_Range));
  set_sprite(Sprite_Icon_Mon_Type, db->Get_Sprite_Name_Icon_Monster_Type(This_Type, This_At_Range));
  set_sprite(Sprite_Icon_Egg_This, db->Get_Sprite_Egg_Normal(This_Elemental));
  const std::array<std::string, 3> effect = db->Get_String_Sp_Data(Owned_Effect_Index);
  // The line is part 0, a space, and then the value between parts 1 and 2, the same split that the
  // item panels use for their effects.
  set_text(Label_Owned_Effect, effect[0] + " " + effect[1] + int_text(Owned_Effect_Value) + effect[2]);
  set_color(Label_Owned_Effect, element);
}

// Besides drawing, this stores the material and the amount per copy that break_copies later pays
// out, so it has to run for each newly shown monster. It also relies on the caller's check of the
// tables.
void Lobby_Rividudo_Book_Infor::draw_break_row() {
  const DataBaseScript* db = DataBaseScript::instance.get();
  const std::array<int, 2> yield = db->Get_Mat_Break_Monster(This_Index);
  break_mat_index = yield[0];
  break_mat_numb = yield[1];
  // The sprite name is "m" and the material index, so material 111 uses "m111".
  set_sprite(Sprite_Icon_Material_Break, "m" + int_text(break_mat_index));
  for (const auto& f : Sprite_Frame_Material_Break) set_color(f, db->Get_Color_Material(break_mat_index));
  set_text(Label_Break_Mat_Number, int_text(break_mat_numb));
  show(BTN_BREAK, Bool_Monster);
  show(BTN_BREAK_LOCK, !Bool_Monster);
  // The buttons are dimmed, not disabled; a tap without copies still reaches break_copies, which
  // answers with the shake.
  const float alpha = Now_Mon_Have < 1 ? kNoSpareAlpha : 1.0f;
  set_alpha(Sprite_Btn_Break, alpha);
  set_alpha(Sprite_Btn_Break_All, alpha);
}

// Tests the tables itself because it can also be called from outside a draw; without them the
// right arrow is hidden. On the last monster the comparison is no longer true and the arrow goes
// too.
void Lobby_Rividudo_Book_Infor::Check_RightLeft_Btn() {
  const DataBaseScript* db = DataBaseScript::instance.get();
  show(BTN_LEFT, This_Index > 1);
  show(BTN_RIGHT, db && This_Index < db->max_item_index(kMonster));
}

// The limit comes from the arrow being hidden at the last monster, not from a test here.
void Lobby_Rividudo_Book_Infor::toright_book_mm() {
  Selected_Rividudo_Book_Index += 1;
  // Monsters differ in rarity: grade 6 kept from a rarity 6 monster would lie beyond the top grade
  // of a rarity 3 one. Grade 1 fits both.
  Selected_Rividudo_Grade = 1;
  SetUI_Enable();
  click();
}

void Lobby_Rividudo_Book_Infor::toleft_book_mm() {
  Selected_Rividudo_Book_Index -= 1;
  Selected_Rividudo_Grade = 1;
  SetUI_Enable();
  click();
}

void Lobby_Rividudo_Book_Infor::toright_grade_mm() {
  // At the top grade it leaves without a redraw or a click: a rarity 4 monster stops at grade 4.
  if (Selected_Rividudo_Grade >= Max_Mon_Grade) return;
  Selected_Rividudo_Grade += 1;
  SetUI_Enable();
  click();
}

void Lobby_Rividudo_Book_Infor::toleft_grade_mm() {
  if (Selected_Rividudo_Grade <= 1) return;
  Selected_Rividudo_Grade -= 1;
  SetUI_Enable();
  click();
}

void Lobby_Rividudo_Book_Infor::tox_book_mm() {
  // Elements count from 1 and tabs from 0, so element 3 opens tab 2.
  if (Lobby_Main* lobby = Lobby_Main::instance.get()) lobby->select_tap_mon_book(This_Elemental - 1);
  click();
}

void Lobby_Rividudo_Book_Infor::tobreak_mon() {
  if (!input_gate_open()) return;
  break_copies(1);
}

void Lobby_Rividudo_Book_Infor::tobreak_all_mon() {
  if (!input_gate_open()) return;
  // Passes the count the page shows; break_copies lowers it if fewer are held by now.
  break_copies(Now_Mon_Have);
}

// Exchanges copies for material and refreshes the page. If the page drew 5 copies and 3 are left,
// breaking all takes min(5, 3) = 3, so the player never pays with copies already spent.
void Lobby_Rividudo_Book_Infor::break_copies(int copies) {
  DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  // The count of the last draw may be stale: another screen can have spent copies since.
  if (qel && Now_Mon_Have > 0) copies = std::min(copies, qel->Get_Equipment_Have(kMonster, This_Index));
  // Covers a missing record, a page that showed no copies, and copies that have all gone since the
  // draw. Each plays the failed-break animation and changes nothing in the record.
  if (!qel || Now_Mon_Have <= 0 || copies <= 0) {
    if (UIEF_W_Script* fx = UIEF_W_Script::instance.get()) fx->Play_Animation_UI_Monster_Book_Break(false);
    if (qel && Now_Mon_Have > 0) SetUI_Enable();  // the stale count shows what is held now
    return;
  }
  // The product is formed in 64 bits and then limited to the int range, so a huge stock cannot
  // wrap to a negative amount. Three copies at 50 each give 150.
  const int amount = saturate_to_int(mul64(copies, break_mat_numb));
  qel->ToPlus_Equipment_Have(kMonster, This_Index, -copies);
  Lobby_Main* lobby = Lobby_Main::instance.get();
  if (lobby) {
    lobby->Plus_Material(break_mat_index, amount);
    // Saved after both the copies and the material have changed, so the save holds the two sides
    // of the exchange together.
    lobby->SAVE_DATA();
  }
  // Reloads the count, so the next break starts from what is left. The monster stays the same, so
  // break_mat_index still names the right material for the popup below.
  SetUI_Enable();
  if (EffectManager_Click* c = EffectManager_Click::instance.get()) c->AudioPlay_Upgrade(0);
  if (UIEF_W_Script* fx = UIEF_W_Script::instance.get()) fx->TOEFFECT_MONSTER_Book_Break(true);
  if (EffectManager* hub = EffectManager::instance.get()) hub->UIPOPUP_GET_MATERIAL_LINE(break_mat_index, amount);
}

}  // namespace rvd
