// The frame of the rules service: start-up cache of condition values, condition lookups, the
// element-bound ability indexes, and the graphics-quality switch.
#include "data/tables/DataTableManager.hpp"
#include "data/store/SettingsKeys.hpp"
#include "engine/core/Current.hpp"
#include "engine/io/DebugLog.hpp"
#include "rules/AbilityIndex.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/Numbers.hpp"
#include "rules/RuleInputs.hpp"

namespace rvd {
namespace {

/// The damage-over-time cap once the service has started.
constexpr int kStartedDotCap = 10000;
/// Conditions whose ETC_Value the service caches.
constexpr int kSkillGaugeDownCondition = 21;
constexpr int kVampireHealCondition = 22;
constexpr int kHealPercentCondition = 38;
constexpr int kHealPlusCondition = 39;

// Index 0 and below give null without touching the table, so callers have to supply their own
// neutral value: 1 for a damage factor, 0 for an ETC_Value.
const RefCondition* condition_row(int condition) {
  return condition > 0 ? rule_row(&DataTableManager::refCondition, condition) : nullptr;
}

}  // namespace

// Takes a snapshot of refCondition, so the table has to be loaded first. The cached_ readers keep
// answering from this snapshot, while the _by_sp_index lookups go to the table on each call.
void DataBaseScript::on_start() {
  Max_Damage_Condition_Dot = kStartedDotCap;
  // Conditions 1..50 must have rows; a missing one keeps the neutral factor 1 and is reported.
  std::string missing;
  for (int i = 0; i < kConditionCacheSize; ++i) {
    // Index 0 has no row by design and is not reported. The other gaps are gathered into one text,
    // such as "7 12", so that a damaged table gives a single log entry.
    if (i > 0 && !condition_row(i)) missing += (missing.empty() ? "" : " ") + int_text(i);
    Get_Condition_Added_Hit_Dam_Ins[static_cast<size_t>(i)] = Get_Condition_Added_Hit_Dam_by_sp_index(i);
    Get_Condition_Dot_Dam_Ins[static_cast<size_t>(i)] = Get_Condition_Dot_Dam_by_sp_index(i);
  }
  if (!missing.empty())
    eng::log().error("DataBaseScript: no condition rows " + missing + " (factors 1, values 0)");
  // Kept twice, as the whole percentage and as a fraction: an ETC_Value of 25 becomes 25 and 0.25.
  // Without a row both are 0.
  const int e21 = Get_Data_Sp_Condition_Etc_Value(kSkillGaugeDownCondition);
  Get_Condition_Skill_Gauge_Down = static_cast<float>(e21);
  Get_Condition_Skill_Gauge_Down_Float = static_cast<float>(e21) * 0.01f;
  const int e22 = Get_Data_Sp_Condition_Etc_Value(kVampireHealCondition);
  Get_Condition_Vamfire_Heal_Persent = static_cast<float>(e22);
  Get_Condition_Vamfire_Heal_Persent_Float = static_cast<float>(e22) * 0.01f;
  Get_Condition_Heal_Persent_Ins = static_cast<float>(Get_Data_Sp_Condition_Etc_Value(kHealPercentCondition));
  Get_Condition_Heal_Plus_Ins = static_cast<float>(Get_Data_Sp_Condition_Etc_Value(kHealPlusCondition));
}

// ---- condition lookups -------------------------------------------------------------------------

float DataBaseScript::Get_Condition_Added_Hit_Dam_by_sp_index(int condition) const {
  const RefCondition* row = condition_row(condition);
  return row ? row->ADDED_DAM_HIT : 1.0f;
}

float DataBaseScript::Get_Condition_Dot_Dam_by_sp_index(int condition) const {
  const RefCondition* row = condition_row(condition);
  return row ? row->ADDED_DAM_DOT : 1.0f;
}

// Falls back to 0 instead of the factor 1 of the two lookups above, because the value is used as
// an amount or percentage and 0 means no effect.
int DataBaseScript::Get_Data_Sp_Condition_Etc_Value(int condition) const {
  const RefCondition* row = condition_row(condition);
  return row ? row->ETC_Value : 0;
}

int DataBaseScript::max_damage_condition_dot() const { return Max_Damage_Condition_Dot; }

// An index outside the cache answers the neutral factor 1 instead of reading past the array. Index
// 0 is inside it and also holds 1 once on_start has run.
float DataBaseScript::cached_condition_dot_dam(int condition) const {
  if (condition < 0 || condition >= kConditionCacheSize) return 1.0f;
  return Get_Condition_Dot_Dam_Ins[static_cast<size_t>(condition)];
}

float DataBaseScript::cached_condition_added_hit_dam(int condition) const {
  if (condition < 0 || condition >= kConditionCacheSize) return 1.0f;
  return Get_Condition_Added_Hit_Dam_Ins[static_cast<size_t>(condition)];
}

// ---- element-bound ability indexes -------------------------------------------------------------

int DataBaseScript::Get_Elemental_by_sp_index(int index_sp_) const {
  // The indexes from ElementAttackFirst to Last run through the elements in repeating blocks, so
  // the remainder picks the element: the first index gives 1, the next gives 2, and an index
  // kElementCount further on gives the same element again. Outside the range the answer is 0,
  // meaning no element.
  if (index_sp_ < ability::ElementAttackFirst || index_sp_ > ability::Last) return 0;
  return (index_sp_ - ability::ElementAttackFirst) % ability::kElementCount + 1;
}

// Goes the other way, but only into the first block: element 2 gives ElementAttackFirst + 1.
int DataBaseScript::Get_Ab_Sp_Index_Damup_by_Ele(int ele_) const {
  if (ele_ >= 2 && ele_ <= ability::kElementCount) return ability::ElementAttackFirst - 1 + ele_;
  return ability::ElementAttackFirst;  // element 1 and every unknown value
}

// ---- graphics quality --------------------------------------------------------------------------

void DataBaseScript::Set_Quality_Setting(int quality_numb_) {
  struct Effects {
    int slash, weather, glow;
  };
  // One row per quality level: 0 turns all three effects off, 1 leaves only weather off, 2 turns
  // all on.
  static constexpr Effects kByQuality[] = {{0, 0, 0}, {1, 0, 1}, {1, 1, 1}};
  // Has to come before the table is indexed; an unknown level leaves the stored settings as they
  // were.
  if (quality_numb_ < 0 || quality_numb_ > 2) return;
  const Effects& e = kByQuality[quality_numb_];
  settings::Ef_Slash.set(e.slash);
  settings::Ef_Weather.set(e.weather);
  settings::Ef_UI_Glow.set(e.glow);
}

}  // namespace rvd
