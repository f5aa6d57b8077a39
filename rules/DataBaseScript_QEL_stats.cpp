// Monster combat numbers: the monster row's values, stats by level and grade, the final stats of
// the player's monsters with every team-wide and element-bound bonus, monster and team power, and
// the automatic team choice.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "data/tables/DataTableManager.hpp"
#include "rules/AbilityIndex.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/ItemKindModel.hpp"
#include "rules/Numbers.hpp"
#include "rules/RuleInputs.hpp"
#include "rules/StatSums.hpp"

namespace rvd {
namespace {

/// Attack grows by 4 % of the base per level above 1.
constexpr float kLevelGrowth = 0.04f;
/// Each grade above 1 adds 15 % to attack and HP and 20 % to defence.
constexpr float kGradeAttackHp = 0.15f;
// Grade 1 gives the plain row value and grade 3 gives 1.4 times the defence.
constexpr float kGradeDefence = 0.2f;
/// Row values of an empty monster cell.
constexpr float kNoMonsterSpeed = 1.0f;
// Below the melee limit of 4, so an empty cell counts as melee in Check_Bool_Melee_or_Range.
constexpr float kNoMonsterRange = 2.5f;
/// A percentage as a fraction.
constexpr float kPercent = 0.01f;

// Has no value for an empty cell. The row getters below answer for an index of 0 or less before
// calling it, while the level and grade methods need a real monster index.
const RefRividudo& monster_row(int monster) { return rule_tables().refRividudo.at(monster); }

/// (float)(base x (level - 1)) x 0.04; the product is formed in 64 bits so a wild level cannot
/// overflow it.
float level_gain(std::int64_t base, int level) {
  // A base of 100 at level 11 gains 100 x 10 x 0.04 = 40. Level 1 gains nothing, and level 0 gives
  // a negative gain.
  return static_cast<float>(base * (static_cast<std::int64_t>(level) - 1)) * kLevelGrowth;
}

/// 1 + factor x (grade - 1).
float grade_factor(float factor, int grade) {
  // The grade is widened before 1 is subtracted, so even the lowest int does not overflow. Grade 0
  // falls below 1: with 0.15 it gives 0.85.
  return 1.0f + factor * static_cast<float>(static_cast<std::int64_t>(grade) - 1);
}

/// The rules service; its totals are part of every final stat.
const DataBaseScript& rules() {
  // Throws where the lookups of the item service fall back to a default, so a final stat is not
  // silently computed without its bonuses.
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!db) throw std::runtime_error("DataBaseScript is missing");
  return *db;
}

// The parameters are 64 bits wide, so two ints are widened before they are added. 2000000000 +
// 500000000 is summed exactly and then clamped to 2147483647.
int add(std::int64_t a, std::int64_t b) { return saturate_to_int(a + b); }

}  // namespace

// ---- row values --------------------------------------------------------------------------------

int DataBaseScript_QEL::Get_Default_Defense_MM_Csv(int monster) const {
  return monster <= 0 ? 0 : monster_row(monster).MM_DEF;
}

float DataBaseScript_QEL::Get_Default_Attack_Speed_MM_Csv(int monster) const {
  return monster <= 0 ? kNoMonsterSpeed : monster_row(monster).MM_AS;
}

float DataBaseScript_QEL::Get_Default_Move_Speed_MM_Csv(int monster) const {
  return monster <= 0 ? kNoMonsterSpeed : monster_row(monster).MM_MS;
}

float DataBaseScript_QEL::Get_Monster_Attack_Ranage_Csv(int monster) const {
  return monster <= 0 ? kNoMonsterRange : monster_row(monster).MM_AT_RANGE;
}

int DataBaseScript_QEL::Get_Default_NormalAttack_Sp_Persent_MM_Csv(int monster) const {
  return monster <= 0 ? 0 : monster_row(monster).MM_M_SP_PERSENT;
}

// ---- level and grade ---------------------------------------------------------------------------

int DataBaseScript_QEL::Get_Damage_Up_By_Lv(int attack, int level) {
  // The gain is cut to a whole number before it is added: attack 10 at level 4 gains 1.2, which
  // counts as 1 and gives 11.
  return add(attack, trunc_to_int(level_gain(attack, level)));
}

double DataBaseScript_QEL::Get_Hp_Up_By_Lv(int hp, int level) {
  // Unlike attack, HP keeps its fraction: 10 HP at level 2 is 10.4. Cutting it here would lose HP
  // before the grade factor and percentages are applied.
  return static_cast<double>(hp) + static_cast<double>(level_gain(hp, level));
}

int DataBaseScript_QEL::Get_Damage_By_Lv(int monster, int level) const {
  return Get_Damage_Up_By_Lv(monster_row(monster).MM_DAM, level);
}

double DataBaseScript_QEL::Get_Hp_By_Lv(int monster, int level) const {
  return Get_Hp_Up_By_Lv(monster_row(monster).MM_HP, level);
}

float DataBaseScript_QEL::Grade_Plus_Damage(int grade) { return grade_factor(kGradeAttackHp, grade); }
float DataBaseScript_QEL::Grade_Plus_Hp(int grade) { return grade_factor(kGradeAttackHp, grade); }
float DataBaseScript_QEL::Grade_Plus_Def(int grade) { return grade_factor(kGradeDefence, grade); }

int DataBaseScript_QEL::Get_Damage_By_Lv_Grade(int monster, int level, int grade) const {
  // Truncation happens twice, after the level gain and after the grade factor. Attack 10 at level
  // 4 is 11, grade 2 makes it 12.65, and 12 is returned.
  return trunc_to_int(Grade_Plus_Damage(grade) * static_cast<float>(Get_Damage_By_Lv(monster, level)));
}

double DataBaseScript_QEL::Get_Hp_By_Lv_Grade(int monster, int level, int grade) const {
  return Get_Hp_By_Lv(monster, level) * static_cast<double>(Grade_Plus_Hp(grade));
}

// Defence depends on the grade alone and the level is not read. A row defence of 50 at grade 2
// gives 60.
int DataBaseScript_QEL::Get_Def_By_Lv_Grade(int monster, int /*level*/, int grade) const {
  return trunc_to_int(Grade_Plus_Def(grade) * static_cast<float>(monster_row(monster).MM_DEF));
}

// ---- element-bound bonuses ---------------------------------------------------------------------

int DataBaseScript_QEL::Get_Total_1_Elemental_ATK_Plus(int element) const {
  // The running sum is 64 bits wide and clamped once at the end, so an intermediate result is not
  // cut off before the last bonus is added.
  const DataBaseScript& db = rules();
  std::int64_t v = db.Get_Equipment_all_Elemenntal_Ability(ability::Attack, element);
  v += db.Get_Total_28_32_Ele_Dam_Plus(element);
  v += db.Get_Plus_Damup_Monster_Owned(element);
  return saturate_to_int(v);
}

int DataBaseScript_QEL::Get_Total_2_Elemental_ATK_Per(int element) const {
  const DataBaseScript& db = rules();
  // Both parts are percent points. The ability's fraction is dropped before the addition, so 12.9
  // counts as 12.
  return add(db.Get_Equipment_all_Elemenntal_Ability(ability::AttackPercent, element),
             trunc_to_int(db.GetData_Ability_Added_Persent_Damage_Elemental(element)));
}

int DataBaseScript_QEL::Get_Total_3_Elemental_DEF_Plus(int element) const {
  const DataBaseScript& db = rules();
  std::int64_t v = db.Get_Equipment_all_Elemenntal_Ability(ability::Defence, element);
  v += db.Get_Total_38_42_Ele_Def_Plus(element);
  v += trunc_to_int(db.GetData_Ability_Added_Defense_Elemental(element));
  return saturate_to_int(v);
}

int DataBaseScript_QEL::Get_Total_4_Elemental_DEF_Per(int element) const {
  // Defence percent has a single element-bound source, so there is nothing to add or clamp here.
  return rules().Get_Equipment_all_Elemenntal_Ability(ability::DefencePercent, element);
}

int DataBaseScript_QEL::Get_Total_5_Elemental_Hp_Plus(int element) const {
  const DataBaseScript& db = rules();
  return add(db.Get_Equipment_all_Elemenntal_Ability(ability::Hp, element), db.Get_Total_33_37_Ele_Hp_Plus(element));
}

int DataBaseScript_QEL::Get_Total_6_Elemental_Hp_Per(int element) const {
  const DataBaseScript& db = rules();
  return add(db.Get_Equipment_all_Elemenntal_Ability(ability::HpPercent, element),
             trunc_to_int(db.GetData_Ability_Added_Persent_Hp_Elemental(element)));
}

int DataBaseScript_QEL::Get_Total_17_Elemental_Attack_Speed_Per(int element) const {
  const DataBaseScript& db = rules();
  return add(db.Get_Equipment_all_Elemenntal_Ability(ability::AttackSpeed, element),
             trunc_to_int(db.GetData_Ability_Added_Persent_Attack_Speed_Elemental(element)));
}

// The critical bonuses stay floats, so their fractions survive into the final stat, unlike the
// whole-number percentages above.
float DataBaseScript_QEL::Get_Total_Elemental_CRI_Per(int element) const {
  return rules().GetData_Ability_Added_Persent_Cri_Per_Elemental(element);
}

float DataBaseScript_QEL::Get_Total_Elemental_CRI_Dam(int element) const {
  return rules().GetData_Ability_Added_Persent_Cri_Dam_Elemental(element);
}

float DataBaseScript_QEL::Get_Plus_Dam_Float_by_Elemental(int element) const {
  // 25 percent points become 0.25. This is the element's share alone; the final stats add the
  // team-wide percentage themselves before scaling.
  return static_cast<float>(Get_Total_2_Elemental_ATK_Per(element)) * kPercent;
}

float DataBaseScript_QEL::Get_Plus_Hp_Float_by_Elemental(int element) const {
  return static_cast<float>(Get_Total_6_Elemental_Hp_Per(element)) * kPercent;
}

// ---- final stats of the player's monsters ------------------------------------------------------

namespace {

/// Level, grade and element of one of the player's monsters.
struct PlayerMonster {
  int level = 0;
  int grade = 0;
  int element = 0;
};

// Reads the monster's row for its element, so the index must name a real monster. The braces fill
// the struct by position: level, grade, element.
PlayerMonster player_monster(int monster) {
  const ItemKindModel items = player_items();
  return {items.monster_level(monster), items.monster_grade(monster), monster_row(monster).MM_ELE};
}

/// The element of a monster for the percent stats: 0 (no element bonus) for an empty cell.
int element_of(int monster) { return monster >= 1 ? monster_row(monster).MM_ELE : 0; }

}  // namespace

// Percentages apply to the level and grade base only, and flat bonuses are added afterwards
// unscaled. With a base of 200, percentages of 30 and 20 and flat bonuses of 40 and 10, the result
// is 200 + 100 + 50 = 350.
int DataBaseScript_QEL::Get_Total_Damage_MM_Player(int monster) const {
  const DataBaseScript& db = rules();
  // Must be a named object: it then lives until the method returns and covers every total read
  // below. An unnamed temporary would be destroyed at the end of its own statement.
  const StatSums sums(db);
  const PlayerMonster m = player_monster(monster);
  const int base = trunc_to_int(Grade_Plus_Damage(m.grade) * static_cast<float>(Get_Damage_By_Lv(monster, m.level)));
  // Team-wide and element percentages are added before multiplying, so 30 and 20 give 50 % more,
  // not the 56 % of applying one after the other.
  const float percent =
      (static_cast<float>(db.Get_Total_2_Dam_Per()) + static_cast<float>(Get_Total_2_Elemental_ATK_Per(m.element))) *
      kPercent;
  std::int64_t v = base;
  v += trunc_to_int(percent * static_cast<float>(base));
  v += db.Get_Total_1_Dam_Plus();
  v += Get_Total_1_Elemental_ATK_Plus(m.element);
  return saturate_to_int(v);
}

// The whole sum is formed in double and cut once at the end. 10.4 HP with 50 % and 5 flat gives
// 10.4 + 5.2 + 5 = 20.6, so 20 is returned. The result is not clamped to the int range.
double DataBaseScript_QEL::Get_Total_Hp_MM_Player(int monster) const {
  const DataBaseScript& db = rules();
  const StatSums sums(db);
  const PlayerMonster m = player_monster(monster);
  const double h = Get_Hp_By_Lv(monster, m.level) * static_cast<double>(Grade_Plus_Hp(m.grade));
  const float p =
      (static_cast<float>(db.Get_Total_6_Hp_Persent()) + static_cast<float>(Get_Total_6_Elemental_Hp_Per(m.element))) *
      kPercent;
  // The first operand is widened before the addition, so two large int bonuses cannot overflow.
  const std::int64_t flat = static_cast<std::int64_t>(db.Get_Total_5_Hp_Plus()) + Get_Total_5_Elemental_Hp_Plus(m.element);
  return std::trunc(h + h * static_cast<double>(p) + static_cast<double>(flat));
}

int DataBaseScript_QEL::Get_Total_Defense_MM_Player(int monster) const {
  // Has to come before player_monster, which reads the row. The attack and HP totals above have no
  // such check and rely on their caller for a real index.
  if (monster < 1) return 0;
  const DataBaseScript& db = rules();
  const StatSums sums(db);
  const PlayerMonster m = player_monster(monster);
  const int base = trunc_to_int(Grade_Plus_Def(m.grade) * static_cast<float>(monster_row(monster).MM_DEF));
  const float percent =
      (static_cast<float>(db.Get_Total_4_Def_Per()) + static_cast<float>(Get_Total_4_Elemental_DEF_Per(m.element))) *
      kPercent;
  // The same rule as for attack: the percentage acts on the base alone, and the flat bonuses are
  // not scaled by it.
  std::int64_t v = db.Get_Total_3_Def_Plus();
  v += Get_Total_3_Elemental_DEF_Plus(m.element);
  v += trunc_to_int(percent * static_cast<float>(base));
  v += base;
  return saturate_to_int(v);
}

// A multiplier around 1: a team bonus of 20 and an element bonus of 10 give 1.3.
float DataBaseScript_QEL::Get_Total_Attack_Speed_float_Per_MM_Player(int monster) const {
  const DataBaseScript& db = rules();
  const StatSums sums(db);
  // An empty cell becomes element 0 without reading a row, so the team-wide part is still returned
  // for it.
  const int e = element_of(monster);
  return (db.Get_Total_17_Attack_Speed() * kPercent + 1.0f) +
         static_cast<float>(Get_Total_17_Elemental_Attack_Speed_Per(e)) * kPercent;
}

float DataBaseScript_QEL::Get_Total_Cri_Per_MM_Player(int monster) const {
  const DataBaseScript& db = rules();
  // The three parts are added as they are, without turning percent points into a fraction, so this
  // result is not a multiplier like the attack speed above.
  return db.Get_Default_Cri_Per() + db.Get_Total_18_Cri_Per() + Get_Total_Elemental_CRI_Per(element_of(monster));
}

float DataBaseScript_QEL::Get_Total_Cri_Dam_MM_Player(int monster) const {
  const DataBaseScript& db = rules();
  return db.Get_Default_Cri_Dam() + db.Get_Total_19_Cri_Dam() + Get_Total_Elemental_CRI_Dam(element_of(monster));
}

float DataBaseScript_QEL::Get_Total_Double_Per_MM_Player(int monster) const {
  const DataBaseScript& db = rules();
  // The passive skill bonus is looked up by monster rather than element, so two monsters of one
  // element can differ here.
  return db.Get_Default_Double_Per() + db.Get_Total_20_Double_Per() +
         db.GetData_Ability_Added_Per_Double_Elemental(element_of(monster)) +
         static_cast<float>(db.GetData_Monster_PSkill_Double_Attack(monster));
}

float DataBaseScript_QEL::Get_Total_Regist_Per_MM_Player(int monster) const {
  const DataBaseScript& db = rules();
  return db.Get_Default_Regist() + db.Get_Total_14_Regist() + db.GetData_Ability_Added_Regist_Elemental(element_of(monster)) +
         static_cast<float>(db.GetData_Monster_PSkill_Regist(monster));
}

float DataBaseScript_QEL::Get_Total_Miss_Per_MM_Player(int monster) const {
  const DataBaseScript& db = rules();
  // There is no part bound to the single monster, so all monsters of one element share the same
  // value.
  return db.Get_Default_Miss() + db.Get_Total_7_Miss() + db.GetData_Ability_Added_Per_Miss_Elemental(element_of(monster));
}

float DataBaseScript_QEL::Get_Total_Skill_Charge_Speed_float_Per_MM_Player(int monster) const {
  const DataBaseScript& db = rules();
  // The three percentages add up and do not compound: 20, 10 and 5 give 1.35.
  return (db.Get_Total_16_Skill_Charge() * kPercent + 1.0f) +
         db.GetData_Ability_Added_Persent_Skill_Charge_Elemental(element_of(monster)) * kPercent +
         static_cast<float>(db.GetData_Monster_PSkill_Skill_Charge_Up(monster)) * kPercent;
}

float DataBaseScript_QEL::Get_Total_Potion_Heal_Per_Up_MM_Player(int monster) const {
  // The ability value is added without the percent scaling its neighbours use, so 0.25 gives a
  // factor of 1.25.
  return 1.0f + rules().GetData_Ability_Added_Per_Potion_Heal_Elemental(element_of(monster));
}

float DataBaseScript_QEL::Get_Total_Skill_Damage_Up_float_Per_MM_Player(int monster) const {
  return rules().GetData_Ability_Added_Persent_Skill_Damage_Elemental(element_of(monster)) * kPercent + 1.0f;
}

float DataBaseScript_QEL::Get_Total_NormalAttack_Sp_Per_MM_Player(int monster) const {
  // The bonus is relative to the monster's own row value: 50 with a bonus of 20 gives 60, not 70.
  // An empty cell has a row value of 0, so no bonus can raise it.
  const float a = static_cast<float>(Get_Default_NormalAttack_Sp_Persent_MM_Csv(monster));
  const float bonus = rules().GetData_Ability_Added_Persent_NormalAttack_Sp_up_Elemental(element_of(monster));
  return (bonus + 0.0f) * kPercent * a + a;
}

// ---- power -------------------------------------------------------------------------------------

int DataBaseScript_QEL::Get_Power_Monster_with_Passive(int monster) const {
  // Guards the attack and HP totals below, which read the monster's row without a check of their
  // own.
  if (monster < 1) return 0;
  // Held across all four totals, although three of them depend on further element sums and each
  // opens one of its own.
  const StatSums sums(rules());
  return Get_Power_Monster_by_atk_hp_def(Get_Total_Damage_MM_Player(monster), trunc_to_int(Get_Total_Hp_MM_Player(monster)),
                                         Get_Total_Defense_MM_Player(monster),
                                         Get_Total_Attack_Speed_float_Per_MM_Player(monster));
}

// Power from level and grade alone: no team or element bonus enters, and the attack speed is fixed
// at 1. Attack 100, HP 1000 and defence 100 give a defence unit of 0.5 x 50 = 25, then 1000 / 25 x
// 100 x 0.1 = 400.
int DataBaseScript_QEL::Get_Power_Monster(int monster) const {
  if (monster < 1) return 0;
  const PlayerMonster m = player_monster(monster);
  return Get_Power_Monster_by_atk_hp_def(Get_Damage_By_Lv_Grade(monster, m.level, m.grade),
                                         trunc_to_int(Get_Hp_By_Lv_Grade(monster, m.level, m.grade)),
                                         Get_Def_By_Lv_Grade(monster, m.level, m.grade), 1.0f);
}

int DataBaseScript_QEL::Get_Total_Team_Power() const {
  const DataBaseScript& db = rules();
  // Opened outside the loop so that it spans every slot and the team-wide additions after it.
  const StatSums sums(db);
  const ItemKindModel items = player_items();
  std::int64_t power = 0;
  for (int slot = 0; slot < ItemKindModel::kFightingSlots; ++slot) {
    const int m = items.team_slot(slot);
    // Empty slots are skipped. The sum is 64 bits wide, since several powers near the int limit
    // would overflow an int before the final clamp.
    if (m >= 1) power += Get_Power_Monster_with_Passive(m);
  }
  // The charm and potion parts are added once for the team, not per monster, so they count even
  // when every fighting slot is empty.
  power += db.Check_Equiped_Number_Charm();
  power += trunc_to_int(db.Get_Total_12_Potion_Ability_up());
  return saturate_to_int(power);
}

// Fills the slots greedily, each with the strongest owned monster not yet picked, and writes the
// team only after all picks are made. Owned monsters 3, 5 and 8 with powers 400, 700 and 700 are
// picked in the order 8, 5, 3, and a further slot stays 0.
void DataBaseScript_QEL::ToEquip_Monster_Auto_Select() {
  const DataBaseScript& db = rules();
  ItemKindModel items = player_items();
  // Bounds every walk below. The power list gets one entry more than this, so a monster's index is
  // also its position, and an account without monsters still has a valid list.
  const int last = items.last_held(EquipmentType::Monster, db.max_item_index(EquipmentType::Monster));
  // Nothing changes while the team is chosen, so each owned monster's power is computed once and
  // read by all four walks, and the sums under every monster's totals are taken once for all.
  std::vector<int> power_of(static_cast<std::size_t>(std::max(last, 0)) + 1, 0);
  {
    // The enclosing block ends the life of these sums before the team is written, so they do not
    // span the change of slots.
    const StatSums sums(db);
    for (int i = 1; i <= last; ++i)
      if (items.owned(EquipmentType::Monster, i))
        power_of[static_cast<std::size_t>(i)] = Get_Power_Monster_with_Passive(i);
  }
  // Zero-filled, which marks each slot as empty. Monster indices start at 1, so an unfilled slot
  // cannot exclude a candidate from the search.
  std::array<int, kAutoSelectSlots> picked{};
  for (int& slot : picked) {
    // Starts afresh for each slot. Carrying it over from the previous slot would shut out every
    // weaker monster left.
    int best_power = 0;
    // Ascending walk keeping every index at least as strong as the best so far: a tie goes to the
    // later index, and a monster of power 0 is still taken.
    for (int i = 1; i <= last; ++i) {
      // The array includes the slot being filled, but its current candidate lies behind the walk,
      // so only picks of earlier slots are excluded in practice. A candidate that gets replaced is
      // free again for the next slot.
      if (!items.owned(EquipmentType::Monster, i) || Check_Array_In_Number(picked, i)) continue;
      const int power = power_of[static_cast<std::size_t>(i)];
      if (power >= best_power) {
        best_power = power;
        slot = i;
      }
    }
  }
  // Every automatic slot is written, including those still 0, so earlier members do not linger
  // when fewer monsters are owned than there are slots. Team slots beyond kAutoSelectSlots keep
  // their monsters.
  for (int s = 0; s < kAutoSelectSlots; ++s) items.set_team_slot(s, picked[static_cast<std::size_t>(s)]);
}

}  // namespace rvd
