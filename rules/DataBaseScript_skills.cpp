// The hero screen's progression numbers: the trainer's nine active skills (values, prices in
// material 147, texts), the ability rows bought level by level (values, prices, the currency they
// take, the element bonuses they give the monsters), the four passive skills of every monster, and
// the player passive skills and gold abilities the service offers beside them.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "data/tables/DataTableManager.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/ItemKindModel.hpp"
#include "rules/Numbers.hpp"
#include "rules/RuleInputs.hpp"

namespace rvd {
namespace {

/// The trainer's skills are numbered 1..9.
constexpr int kTrainerSkills = 9;
/// Every trainer skill: 30 s cooldown, 25 levels, available from hero level 1.
constexpr float kTrainerSkillColdtime = 30.0f;
// Levels and prices are floats here only because they share one float array with the skill values.
// The int getters further down truncate them back.
constexpr float kTrainerSkillMaxLevel = 25.0f;
constexpr float kTrainerSkillHeroLevel = 1.0f;
/// Skills bought with material 147 cost this much; skill 1 comes free.
constexpr float kTrainerSkillBuyPrice = 10.0f;
/// The level at which an enemy trainer uses its skill.
constexpr int kEnemyTrainerSkillLevel = 5;
/// What an unknown skill number answers.
constexpr std::array<float, DataBaseScript::kTrainerSkillData> kNoTrainerSkill = {0, 0, 0, 15, 10, 10};

/// Entries of the trainer-skill data.
enum SkillEntry : int { kValue = 0, kColdtime, kMaxLevel, kHeroLevel, kBuyPrice, kUpgradePrice };

/// Levels are held to this size before they enter a price: beyond it every price saturates anyway,
/// and the cube of it still fits 64 bits with the largest factor.
constexpr std::int64_t kPriceLevelLimit = 1 << 16;

// The clamp works on both ends, since a level read from the record is a plain int. At the limit,
// even the smallest square factor gives 5 x 65536^2, about 21 billion, well past the int range, so
// clamping changes no price.
std::int64_t price_level(int level) { return std::clamp<std::int64_t>(level, -kPriceLevelLimit, kPriceLevelLimit); }
/// a x L^2 + b.
int square_price(std::int64_t a, int level, std::int64_t b) {
  const std::int64_t l = price_level(level);
  // The level is already 64 bits wide, so the whole product is computed in 64 bits and narrowed
  // once at the end. With a = 25, level 3 and b = 50 the price is 25 x 9 + 50 = 275.
  return saturate_to_int(a * l * l + b);
}
/// a x L^3 + b.
int cube_price(std::int64_t a, int level, std::int64_t b) {
  const std::int64_t l = price_level(level);
  // The largest factor in use is 1000, and 1000 x 65536^3 is about 2.8 x 10^17, which leaves ample
  // room in 64 bits before the saturation.
  return saturate_to_int(a * l * l * l + b);
}

/// The ability rows of the trainer and what the element sums read of them (e = element 1..5).
constexpr int kStatPointGoldRow = 1;
constexpr int kStatPointGemRow = 2;
// Each base is one below its first row, so element 1 reads row 11 and element 5 reads row 15. The
// blocks touch: an element of 6 would read row 16, the HP row of element 1, so callers check the
// element before adding it.
constexpr int kElementDamageRow = 10;       // 10 + e
constexpr int kElementHpRow = 15;           // 15 + e
constexpr int kElementCriDamRow = 20;       // 20 + e
constexpr int kElementCriPerRow = 25;       // 25 + e
constexpr int kElementSpeedRow = 30;        // 30 + e
constexpr int kElementRegistRow = 35;       // 35 + e
// Here the rows are grouped by element instead of by effect: element 1 owns rows 51..55, element 2
// rows 56..60, and element 5 rows 71..75. The offset 0..4 inside a group picks the effect.
constexpr int kElementBlockFirst = 46;      // 5e + 46 .. 5e + 50: damage, defence, HP, speed, charge
/// From this saved level on an ability row takes the material 5 numbers higher.
constexpr int kHigherMaterialLevel = 10;
constexpr int kHigherMaterialStep = 5;
/// The material paid for a row without one (and below row 1).
constexpr int kNoAbilityMaterial = 1;

/// Monster passive skills: 0..3, 10 percent per level, 5 levels.
constexpr int kMonsterPassiveSkills = 4;
constexpr int kPercentPerPassiveLevel = 10;
constexpr int kMaxPassiveLevel = 5;
// At the full five levels the factor is 1 - 0.5 = 0.5, so this floor only takes effect for a saved
// level above 9.
constexpr float kMinDamageTaken = 0.1f;
constexpr float kMaxDamageTaken = 1.0f;
/// HP of one level of the gold-bought HP ability.
constexpr int kHpPerGoldLevel = 25;

constexpr float kPercent = 0.01f;

bool is_element(int e) { return e >= 1 && e <= 5; }

// Numbers below 1 answer null without a table lookup. Every caller has to handle null, and each
// one picks its own neutral answer.
const RefAbility* ability_row(int n) { return n > 0 ? rule_row(&DataTableManager::refAbility, n) : nullptr; }

int saved_ability_level(int n) { return record_entry(player_record().Ability_Lv, n); }

// The four passives keep their levels in separate vectors indexed by monster, so the caller
// chooses the skill by the vector it passes. The saved level is used as it stands, without
// applying the five-level maximum.
int passive_percent(const std::vector<std::int32_t>& levels, int monster) {
  return saturate_to_int(mul64(kPercentPerPassiveLevel, record_entry(levels, monster)));
}

}  // namespace

// ---- trainer skills ----------------------------------------------------------------------------

std::array<float, DataBaseScript::kTrainerSkillData> DataBaseScript::Get_Trainer_Skill_Datas(int skill_index_,
                                                                                            int skill_lv_) const {
  // Unknown numbers leave here, so the branches below can assume 1..9 and the last one can only
  // mean skill 9.
  if (skill_index_ < 1 || skill_index_ > kTrainerSkills) return kNoTrainerSkill;
  const float lv = static_cast<float>(skill_lv_);
  std::array<float, kTrainerSkillData> d{};
  if (skill_index_ == 1) {
    // Skill 1 is a plain amount, not a duration: level 5 gives 15 x 5 + 250 = 325. The 64-bit
    // product keeps a huge level from overflowing before the conversion to float.
    d[kValue] = static_cast<float>(15 * static_cast<std::int64_t>(skill_lv_) + 250);  // in integers
    d[kBuyPrice] = 0.0f;
    // A float holds whole numbers exactly up to 16,777,216. At level 25 this price is 25 x 625 +
    // 50 = 15,675, so nothing is lost on the way through the array.
    d[kUpgradePrice] = static_cast<float>(square_price(25, skill_lv_, 50));
  } else {
    // Durations in seconds, growing slowly: at level 10 skills 2..5 last 16, skills 6..8 last 7
    // and skill 9 lasts 17.
    if (skill_index_ <= 5)
      d[kValue] = 0.1f * lv + 15.0f;
    else if (skill_index_ <= 8)
      d[kValue] = 0.1f * lv + 6.0f;
    else
      d[kValue] = 0.2f * lv + 15.0f;
    d[kBuyPrice] = kTrainerSkillBuyPrice;
    d[kUpgradePrice] = static_cast<float>(square_price(50, skill_lv_, 100));
  }
  // These three entries do not depend on the skill or its level, which is why the getters for them
  // can pass level 0.
  d[kColdtime] = kTrainerSkillColdtime;
  d[kMaxLevel] = kTrainerSkillMaxLevel;
  d[kHeroLevel] = kTrainerSkillHeroLevel;
  return d;
}

// Uses the level saved in the record, so the answer follows an upgrade at the next call.
float DataBaseScript::Get_Trainer_Skill_Value(int skill) const {
  return Get_Trainer_Skill_Datas(skill, record_entry(player_record().Skill_Level, skill))[kValue];
}

// Ignores the player's record. With the fixed level, skill 1 gives 325, skills 2..5 give 15.5,
// skills 6..8 give 6.5 and skill 9 gives 16.
float DataBaseScript::Get_Trainer_Skill_Value_Enemy(int skill) const {
  return Get_Trainer_Skill_Datas(skill, kEnemyTrainerSkillLevel)[kValue];
}

float DataBaseScript::Get_Trainer_Skill_Coldtime(int skill) const { return Get_Trainer_Skill_Datas(skill, 0)[kColdtime]; }

int DataBaseScript::Get_MaxLv_Trainer_Skill(int skill) const {
  return trunc_to_int(Get_Trainer_Skill_Datas(skill, 0)[kMaxLevel]);
}

// An unknown skill answers 15 here, from the fallback data, while its maximum level and cooldown
// answer 0.
int DataBaseScript::Get_Trainer_Skill_Unlock_Lv(int skill) const {
  return trunc_to_int(Get_Trainer_Skill_Datas(skill, 0)[kHeroLevel]);
}

int DataBaseScript::Get_Price_Buy_Trainer_Skill(int skill) const {
  return trunc_to_int(Get_Trainer_Skill_Datas(skill, 0)[kBuyPrice]);
}

// The price is computed from the level passed in, not the saved one. For skill 2 at level 3 it is
// 50 x 9 + 100 = 550.
int DataBaseScript::Get_Price_Upgrade_Trainer_Skill(int skill, int lv_) const {
  return trunc_to_int(Get_Trainer_Skill_Datas(skill, lv_)[kUpgradePrice]);
}

// Returns the title, the effect line and the cooldown line, in that order. An unknown skill leaves
// the first two empty but still gets a cooldown line, built from the fallback's 0.
std::array<std::string, 3> DataBaseScript::GetData_Trainer_Skill_Names(int skill, int level) const {
  const std::array<float, kTrainerSkillData> d = Get_Trainer_Skill_Datas(skill, level);
  const NumberCulture culture = display_culture();
  const std::string v = float_text(d[kValue], culture);
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  // Without the item service the unit and the cooldown label are empty, and the numbers are still
  // shown.
  const std::string sec = qel ? qel->String_Sec : std::string();
  const std::string coldtime = qel ? qel->String_Coldtime : std::string();

  std::array<std::string, 3> names;
  names[2] = "(" + coldtime + ":" + float_text(d[kColdtime], culture) + sec + ")";
  // The effect in green: a plain amount for the heal, seconds for every timed skill.
  const std::string amount = " ([99FF66]+" + v + "[-])";
  const std::string seconds = " ([99FF66]" + v + sec + "[-])";
  // The text numbers follow no formula, so each skill lists its own. Skill 7 shows its effect
  // without a value, and skills 8 and 9 use one text for both title and effect.
  switch (skill) {
    case 1: names[0] = rule_name(1451); names[1] = rule_text(722) + amount; break;
    case 2: names[0] = rule_name(1452); names[1] = rule_text(724) + seconds; break;
    case 3: names[0] = rule_name(1453); names[1] = rule_text(723) + seconds; break;
    case 4: names[0] = rule_name(1455); names[1] = rule_name(1469) + seconds; break;
    case 5: names[0] = rule_name(1456); names[1] = rule_name(1478) + seconds; break;
    case 6: names[0] = rule_name(1460); names[1] = rule_text(674) + seconds; break;
    case 7: names[0] = rule_name(1461); names[1] = rule_text(946); break;
    case 8: names[0] = rule_text(370); names[1] = rule_text(370) + seconds; break;
    case 9: names[0] = rule_text(371); names[1] = rule_text(371) + seconds; break;
    default: break;
  }
  return names;
}

// ---- ability upgrades --------------------------------------------------------------------------

float DataBaseScript::GetData_Ability(int ab_numb_, int ab_lv) const {
  const RefAbility* row = ability_row(ab_numb_);
  // A missing row counts as 0, so the element sums below can add it without a check of their own.
  if (!row) return 0.0f;
  // Linear in the level: a row with default 2 and step 3 gives 2 + 4 x 3 = 14 at level 4. Level 0
  // gives the default, which need not be 0.
  return static_cast<float>(row->ITME_DEFAULT_VAL + mul64(ab_lv, row->ITEM_UP_VAL));
}

float DataBaseScript::GetData_Ability_with_ability_lv(int n) const { return GetData_Ability(n, saved_ability_level(n)); }

std::array<std::string, 4> DataBaseScript::GetData_Ability_Names(int n) const {
  const RefAbility* row = ability_row(n);
  // Yields four empty strings, so a screen can print the result without testing for a missing row.
  if (!row) return {};
  // The second text is optional: a number of 0 or less in the table means no parentheses at all.
  auto with_suffix = [](int first, int second) {
    return rule_text(first) + (second > 0 ? "(" + rule_text(second) + ")" : std::string());
  };
  return {with_suffix(row->ITEM_NAME_1, row->ITEM_NAME_2), with_suffix(row->ITEM_INFOR_1, row->ITEM_INFOR_2), "+",
          row->ITEM_PERSENT_TXT_ON > 0 ? "%" : ""};
}

// The price of the next step, worked out from the saved level; at level 0 only the constant part
// remains. Row 1 at level 2 costs 1000 x 8 + 5000 = 13,000, and row 11 at level 3 costs 5 x 9 + 1
// = 46. The bands are fixed here and do not come from the ability table, and the maximum level is
// not consulted.
int DataBaseScript::GetData_Ability_UpgradePrice(int n) const {
  const int l = saved_ability_level(n);
  if (n == kStatPointGoldRow) return cube_price(1000, l, 5000);
  if (n == kStatPointGemRow) return square_price(50, l, 100);
  if (n >= 3 && n <= 5) return cube_price(500, l, 5000);
  if (n >= 11 && n <= 25) return square_price(5, l, 1);
  if (n >= 26 && n <= 40) return square_price(25, l, 5);
  if (n >= 51 && n <= 75) return square_price(50, l, 10);
  // Reached by the rows between the bands, 6..10 and 41..50, and by numbers below 1 or above 75.
  return 0;
}

int DataBaseScript::Maxlv_Ability_Upgrade(int n) const {
  const RefAbility* row = ability_row(n);
  return row ? row->ITME_MAX_LV : 0;
}

int DataBaseScript::Get_Type_Ability_Need_Index(int n) const {
  const RefAbility* row = ability_row(n);
  return row ? row->ITME_UPGRADE_ITEM_TYPE : 0;
}

int DataBaseScript::Get_Type_Ability_Need_Index_Etc(int n) const {
  const RefAbility* row = ability_row(n);
  if (!row) return kNoAbilityMaterial;
  // The switch happens at level 10 itself: at saved level 9 the row still takes its own material,
  // at 10 the one five numbers higher.
  const int step = saved_ability_level(n) >= kHigherMaterialLevel ? kHigherMaterialStep : 0;
  return saturate_to_int(static_cast<std::int64_t>(row->ITME_UPGRADE_ITEM_ETC) + step);
}

float DataBaseScript::GetData_Ability_Added_Persent_Damage_Elemental(int e) const {
  if (!is_element(e)) return 0.0f;
  // Damage comes from two separately bought rows whose values add up. Element 2 reads rows 12 and
  // 56, each at its own saved level.
  return GetData_Ability_with_ability_lv(kElementDamageRow + e) + GetData_Ability_with_ability_lv(5 * e + kElementBlockFirst);
}

float DataBaseScript::GetData_Ability_Added_Persent_Hp_Elemental(int e) const {
  if (!is_element(e)) return 0.0f;
  // The same pairing for HP: element 2 reads rows 17 and 58.
  return GetData_Ability_with_ability_lv(kElementHpRow + e) + GetData_Ability_with_ability_lv(5 * e + kElementBlockFirst + 2);
}

float DataBaseScript::GetData_Ability_Added_Persent_Attack_Speed_Elemental(int e) const {
  if (!is_element(e)) return 0.0f;
  // For speed, element 1 reads rows 31 and 54.
  return GetData_Ability_with_ability_lv(kElementSpeedRow + e) +
         GetData_Ability_with_ability_lv(5 * e + kElementBlockFirst + 3);
}

float DataBaseScript::GetData_Ability_Added_Persent_Cri_Dam_Elemental(int e) const {
  return is_element(e) ? GetData_Ability_with_ability_lv(kElementCriDamRow + e) : 0.0f;
}

float DataBaseScript::GetData_Ability_Added_Persent_Cri_Per_Elemental(int e) const {
  return is_element(e) ? GetData_Ability_with_ability_lv(kElementCriPerRow + e) : 0.0f;
}

float DataBaseScript::GetData_Ability_Added_Regist_Elemental(int e) const {
  return is_element(e) ? GetData_Ability_with_ability_lv(kElementRegistRow + e) : 0.0f;
}

// Defence has a single source, the second row of the element's group: row 52 for element 1, row 72
// for element 5.
float DataBaseScript::GetData_Ability_Added_Defense_Elemental(int e) const {
  return is_element(e) ? GetData_Ability_with_ability_lv(5 * e + kElementBlockFirst + 1) : 0.0f;
}

// The last row of each group, 55 for element 1 and 75 for element 5, which is also where the
// highest price band ends.
float DataBaseScript::GetData_Ability_Added_Persent_Skill_Charge_Elemental(int e) const {
  return is_element(e) ? GetData_Ability_with_ability_lv(5 * e + kElementBlockFirst + 4) : 0.0f;
}

// No ability row feeds this bonus or the four after it, so they add nothing for any element.
float DataBaseScript::GetData_Ability_Added_Per_Double_Elemental(int /*e*/) const { return 0.0f; }
float DataBaseScript::GetData_Ability_Added_Per_Miss_Elemental(int /*e*/) const { return 0.0f; }
float DataBaseScript::GetData_Ability_Added_Per_Potion_Heal_Elemental(int /*e*/) const { return 0.0f; }
float DataBaseScript::GetData_Ability_Added_Persent_Skill_Damage_Elemental(int /*e*/) const { return 0.0f; }
float DataBaseScript::GetData_Ability_Added_Persent_NormalAttack_Sp_up_Elemental(int /*e*/) const { return 0.0f; }

// ---- monster passive skills --------------------------------------------------------------------

int DataBaseScript::GetData_Monster_PSkill_Double_Attack(int monster) const {
  // The record numbers these skills 1..4, while GetData_Ability_PSKILL takes 0..3.
  return passive_percent(player_record().Eq_0_Mon_P_Skill_1_Level, monster);
}

int DataBaseScript::GetData_Monster_PSkill_Skill_Charge_Up(int monster) const {
  return passive_percent(player_record().Eq_0_Mon_P_Skill_2_Level, monster);
}

int DataBaseScript::GetData_Monster_PSkill_Get_DamDown(int monster) const {
  return passive_percent(player_record().Eq_0_Mon_P_Skill_3_Level, monster);
}

int DataBaseScript::GetData_Monster_PSkill_Regist(int monster) const {
  return passive_percent(player_record().Eq_0_Mon_P_Skill_4_Level, monster);
}

float DataBaseScript::GetData_float_Monster_Get_DamDown(int monster) const {
  // Turns the percentage into a factor for damage taken: level 3 gives 30 percent and so 0.7.
  const float f = 1.0f - kPercent * static_cast<float>(GetData_Monster_PSkill_Get_DamDown(monster));
  return std::min(std::max(f, kMinDamageTaken), kMaxDamageTaken);
}

// Answers for a level the caller supplies, such as the next one, without reading the record. All
// four skills share one rate, so the index only decides between that rate and 0.
int DataBaseScript::GetData_Ability_PSKILL(int mon_pskill_index_, int lv_) const {
  if (mon_pskill_index_ < 0 || mon_pskill_index_ >= kMonsterPassiveSkills) return 0;
  return saturate_to_int(mul64(kPercentPerPassiveLevel, lv_));
}

int DataBaseScript::GetData_MaxLv_PSKILL(int /*mon_pskill_index_*/) const { return kMaxPassiveLevel; }

// ---- player passive skills and gold abilities --------------------------------------------------

std::array<int, DataBaseScript::kPassiveSkillData> DataBaseScript::Get_Data_Passive_Data_Data_All() const {
  // Several passives can raise the same ability, so the totals are gathered in 64 bits and
  // saturated once at the end. Saturating at each step could make the result depend on the order
  // of the rows.
  std::array<std::int64_t, kPassiveSkillData> sums{};
  const DataTableManager* t = DataTableManager::Instance.get();
  const GameData& g = player_record();
  // Passives are numbered from 1. Without the tables the condition fails at once and every total
  // stays 0.
  for (int k = 1; t && k <= MAX_P_SKILL_INDEX; ++k) {
    if (!record_entry(g.Skill_Passive, k)) continue;
    const RefSkill_Passive* row = t->refSkillPassive.find(k);
    if (!row) continue;
    // The index comes from table data and is about to address the array, so it has to be checked
    // first. A bad row is reported and left out, and the other passives still count.
    if (row->SP_INDEX < 0 || row->SP_INDEX >= kPassiveSkillData) {
      rule_warning("refSkillPassive row " + int_text(k) + " names ability " + int_text(row->SP_INDEX) +
                   ", outside the passive-skill array");
      continue;
    }
    sums[static_cast<std::size_t>(row->SP_INDEX)] += row->SP_VALUE;
  }
  std::array<int, kPassiveSkillData> out{};
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = saturate_to_int(sums[i]);
  return out;
}

// Each of these getters runs the whole sum again and picks one entry, whose position is the
// table's SP_INDEX. Code that needs several bonuses does less work by fetching the array once.
int DataBaseScript::GetData_P_SKILL_Added_Dam() const { return Get_Data_Passive_Data_Data_All()[1]; }
int DataBaseScript::GetData_P_SKILL_Added_Dam_Per() const { return Get_Data_Passive_Data_Data_All()[2]; }
int DataBaseScript::GetData_P_SKILL_Added_Def() const { return Get_Data_Passive_Data_Data_All()[3]; }
int DataBaseScript::GetData_P_SKILL_Added_Def_Per() const { return Get_Data_Passive_Data_Data_All()[4]; }
int DataBaseScript::GetData_P_SKILL_Added_Hp() const { return Get_Data_Passive_Data_Data_All()[5]; }
int DataBaseScript::GetData_P_SKILL_Added_Hp_Per() const { return Get_Data_Passive_Data_Data_All()[6]; }
int DataBaseScript::GetData_P_SKILL_Added_Miss() const { return Get_Data_Passive_Data_Data_All()[7]; }
int DataBaseScript::GetData_P_SKILL_Added_Hit_Success() const { return Get_Data_Passive_Data_Data_All()[8]; }
int DataBaseScript::GetData_P_SKILL_Added_Reduction() const { return Get_Data_Passive_Data_Data_All()[9]; }
int DataBaseScript::GetData_P_SKILL_Added_Get_Gold() const { return Get_Data_Passive_Data_Data_All()[10]; }
int DataBaseScript::GetData_P_SKILL_Added_Get_Item() const { return Get_Data_Passive_Data_Data_All()[11]; }
int DataBaseScript::GetData_P_SKILL_Added_Potion_Ability() const { return Get_Data_Passive_Data_Data_All()[12]; }
int DataBaseScript::GetData_P_SKILL_Added_Weight() const { return Get_Data_Passive_Data_Data_All()[13]; }
int DataBaseScript::GetData_P_SKILL_Added_Magic_Regist() const { return Get_Data_Passive_Data_Data_All()[14]; }
int DataBaseScript::GetData_P_SKILL_Added_Magic_Hit_Success() const { return Get_Data_Passive_Data_Data_All()[15]; }
int DataBaseScript::GetData_P_SKILL_Added_Skill_Coldtime_Down() const { return Get_Data_Passive_Data_Data_All()[16]; }
int DataBaseScript::GetData_P_SKILL_Added_Attack_Speed() const { return Get_Data_Passive_Data_Data_All()[17]; }
int DataBaseScript::GetData_P_SKILL_Added_Cri_Per() const { return Get_Data_Passive_Data_Data_All()[18]; }
int DataBaseScript::GetData_P_SKILL_Added_Cri_Dam() const { return Get_Data_Passive_Data_Data_All()[19]; }
int DataBaseScript::GetData_P_SKILL_Added_Double_Per() const { return Get_Data_Passive_Data_Data_All()[20]; }

// One level is worth one point for this ability and the three after it, so the level is the value.
int DataBaseScript::GetData_Ability_Added_Sp_Gold(int lv) const { return lv; }
int DataBaseScript::GetData_Ability_Added_Sp_Gem(int lv) const { return lv; }
int DataBaseScript::GetData_Ability_Added_Dam_Gold(int lv) const { return lv; }
int DataBaseScript::GetData_Ability_Added_POTIONUP_Gold(int lv) const { return lv; }
// Worth 25 per level, so level 4 gives 100; a level too large for the product saturates.
int DataBaseScript::GetData_Ability_Added_Hp_Gold(int lv) const { return saturate_to_int(mul64(kHpPerGoldLevel, lv)); }
// The saved level of the row can be returned directly because each level gives one point.
int DataBaseScript::GetData_Ability_Added_Sp_Gold_Now() const { return saved_ability_level(kStatPointGoldRow); }
int DataBaseScript::GetData_Ability_Added_Sp_Gem_Now() const { return saved_ability_level(kStatPointGemRow); }

}  // namespace rvd
