// What the player's bonus abilities add to a battle's drops, gold, taming and search chances, and
// the doubled drops and gold of the remote events.
#include <cstdint>

#include "rules/ChanceRoll.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/Numbers.hpp"
#include "shell/globals/Event_Main.hpp"

namespace rvd {
namespace {

// Ability indexes of the battle bonuses.
constexpr int kAbilityGold = 10;
constexpr int kAbilityDrop = 11;
constexpr int kAbilityTaming = 26;
constexpr int kAbilitySearch = 27;
/// Percentage points a double-reward event adds to the bonus.
constexpr int kEventBonus = 100;
constexpr float kPercent = 0.01f;
/// A normal enemy's base chance in percent of dropping a material.
constexpr float kNormalMaterialChance = 10.0f;

// The events live in the shell, above the rules; without their holder they are off.
bool drop_event_on() {
  const Event_Main* e = Event_Main::instance.get();
  return e && e->ON_Event_Drop2x;
}
bool gold_event_on() {
  const Event_Main* e = Event_Main::instance.get();
  return e && e->ON_Event_Gold2x;
}

}  // namespace

float DataBaseScript::Plus_Persent_Monster_Taming(float default_item_per) const {
  const int sum = Get_Ability_Sp_all_ab_by_ab_index(kAbilityTaming);
  if (sum <= 0) return 0;
  return static_cast<float>(sum) * default_item_per * kPercent;
}

float DataBaseScript::Plus_Persent_Monster_Search(float default_item_per) const {
  const int sum = Get_Ability_Sp_all_ab_by_ab_index(kAbilitySearch);
  if (sum <= 0) return 0;
  return static_cast<float>(sum) * default_item_per * kPercent;
}

bool DataBaseScript::Check_Bool_Drop_Normal_Material() const {
  return roll_percent() <= kNormalMaterialChance + Plus_Persent_Drop_Item(kNormalMaterialChance);
}

float DataBaseScript::Plus_Persent_Drop_Item(float default_item_per) const {
  const int sum = Get_Ability_Sp_all_ab_by_ab_index(kAbilityDrop);
  if (sum <= 0) return 0;
  // The event doubles only a bonus the player already has.
  const std::int64_t bonus = static_cast<std::int64_t>(sum) + (drop_event_on() ? kEventBonus : 0);
  return static_cast<float>(bonus) * default_item_per * kPercent;
}

int DataBaseScript::Plus_Persent_GetGold(int default_item_) const {
  const int sum = Get_Ability_Sp_all_ab_by_ab_index(kAbilityGold);
  if (sum <= 0) return 0;
  const std::int64_t bonus = static_cast<std::int64_t>(sum) + (gold_event_on() ? kEventBonus : 0);
  return trunc_to_int(static_cast<float>(bonus) * kPercent * static_cast<float>(default_item_));
}

}  // namespace rvd
