// Potions and status conditions: the potion table and its effect texts, condition names and
// durations, the extra damage conditions add to a hit and the damage-over-time ticks.
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "data/tables/DataTableManager.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/Numbers.hpp"
#include "rules/RuleInputs.hpp"

namespace rvd {
namespace {

/// One potion kind: red, green, orange, white, purple, blue, yellow.
struct PotionKind {
  int persent;   ///< percent heal or boost
  int plus;      ///< flat heal
  int duration;  ///< seconds
  int coldtime;  ///< seconds
};

constexpr std::array<PotionKind, DataBaseScript::kPotionKinds> kPotions = {{
    {3, 100, 0, 2},    // red
    {30, 0, 30, 30},   // green
    {10, 200, 0, 2},   // orange
    {20, 500, 0, 2},   // white
    {30, 0, 30, 30},   // purple
    {50, 0, 15, 15},   // blue
    {5, 0, 5, 10},     // yellow
}};

/// What every potion query answers for a kind outside 0..6.
constexpr int kNoPotion = 1;

constexpr float kGreenPotionSpeedUp = 1.3f;
constexpr float kPurplePotionDamageUp = 1.3f;
constexpr float kBluePotionSkillSpeedUp = 1.5f;

/// A condition without a row (or 0 and below) lasts this long, in seconds.
constexpr float kDefaultConditionDuration = 5.0f;

/// The conditions with their own hit and tick rules.
constexpr int kIce = 2;
constexpr int kFire = 3;
constexpr int kElectYellow = 4;
constexpr int kElectBlue = 5;
constexpr int kBloody = 7;
constexpr int kPoisonGreen = 8;
constexpr int kPoisonPurple = 9;
constexpr int kDark = 11;
constexpr int kSleep = 13;
constexpr int kTarget = 14;

/// Extra hit damage is at least this much; a damage-over-time tick at least this much.
constexpr int kMinHitExtra = 1;
constexpr double kMinDotTick = 10.0;

/// The language text of the seconds unit.
constexpr int kTextSeconds = 250;

const PotionKind* potion(int index) {
  return index >= 0 && index < DataBaseScript::kPotionKinds ? &kPotions[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace

// ---- potions -----------------------------------------------------------------------------------

int DataBaseScript::Get_Potion_Ability_Persent(int index) const {
  const PotionKind* p = potion(index);
  return p ? p->persent : kNoPotion;
}

int DataBaseScript::Get_Potion_Ability_Plus(int index) const {
  const PotionKind* p = potion(index);
  return p ? p->plus : kNoPotion;
}

int DataBaseScript::Get_Potion_Duration(int index) const {
  const PotionKind* p = potion(index);
  return p ? p->duration : kNoPotion;
}

int DataBaseScript::Get_Potion_Coldtime(int index) const {
  const PotionKind* p = potion(index);
  return p ? p->coldtime : kNoPotion;
}

float DataBaseScript::Get_Green_Potion_SpdUp() const { return kGreenPotionSpeedUp; }
float DataBaseScript::Get_Pupple_Potion_DamUp() const { return kPurplePotionDamageUp; }
float DataBaseScript::Get_Blue_Potion_Skill_SpdUp() const { return kBluePotionSkillSpeedUp; }

int DataBaseScript::Get_Potion_Heal_Ability_Plus_Final(int index) const {
  return saturate_to_int(static_cast<std::int64_t>(Get_Potion_Ability_Plus(index)) +
                         trunc_to_int(Get_Total_12_Potion_Ability_up()));
}

std::string DataBaseScript::Get_String_Potion_Value_Data(int index_potion_) const {
  const std::string persent = int_text(Get_Potion_Ability_Persent(index_potion_));
  switch (index_potion_) {
    case 0:
    case 2:
    case 3: {
      // The healing potions: percent + flat heal, and the potion-effect total when there is one.
      std::string line = persent + "% + " + int_text(Get_Potion_Ability_Plus(index_potion_));
      const int bonus = trunc_to_int(Get_Total_12_Potion_Ability_up());
      if (bonus > 0) line += "([99FF66]+" + int_text(bonus) + "[-])";
      return line;
    }
    case 1:
    case 4:
    case 5:
      return "+" + persent + "%";
    case 6:
      return persent + rule_text(kTextSeconds);
    default:
      return "";
  }
}

// ---- conditions --------------------------------------------------------------------------------

std::array<std::string, 2> DataBaseScript::Get_Name_Sp_Condition_All(int sp_condition_index_) const {
  const DataTableManager* t = DataTableManager::Instance.get();
  const RefCondition* row = sp_condition_index_ > 0 && t ? t->refCondition.find(sp_condition_index_) : nullptr;
  if (!row) return {};
  return {t->GetLanguageData(row->NAME_INT), t->GetLanguageData(row->INFOR_INT)};
}

std::string DataBaseScript::Get_Name_Sp_Condition(int sp_condition_index_) const {
  return Get_Name_Sp_Condition_All(sp_condition_index_)[0];
}

std::string DataBaseScript::Get_Name_Sp_Condition_Value(int sp_condition_index_) const {
  return Get_Name_Sp_Condition_All(sp_condition_index_)[1];
}

float DataBaseScript::Get_Condition_Duration_Time_by_sp_index(int sp_index_) const {
  const RefCondition* row = sp_index_ > 0 ? rule_row(&DataTableManager::refCondition, sp_index_) : nullptr;
  return row ? row->Duration_Time : kDefaultConditionDuration;
}

namespace {

/// trunc(factor x the hit's damage) in single precision, at least 1.
int hit_extra(float factor, int full_dam) {
  const int r = trunc_to_int(factor * static_cast<float>(full_dam));
  return r > kMinHitExtra ? r : kMinHitExtra;
}

/// trunc(factor x current HP) in double, held to 10 .. cap before it becomes an int, so a unit of
/// enormous HP takes the cap instead of an overflowed number.
int dot_tick(float factor, double now_hp, int cap) {
  double r = std::trunc(static_cast<double>(factor) * now_hp);
  if (!(r > kMinDotTick)) r = kMinDotTick;  // also a tick that is not a number
  if (r > cap) r = cap;
  return trunc_to_int(r);
}

}  // namespace

int DataBaseScript::Get_Sp_2_Ice_Hit(int full_dam_) const { return hit_extra(Get_Condition_Added_Hit_Dam_Ins[kIce], full_dam_); }
int DataBaseScript::Get_Sp_4_Elect_Yello_Hit(int full_dam_) const {
  return hit_extra(Get_Condition_Added_Hit_Dam_Ins[kElectYellow], full_dam_);
}
int DataBaseScript::Get_Sp_5_Elect_Blue_Hit(int full_dam_) const {
  return hit_extra(Get_Condition_Added_Hit_Dam_Ins[kElectBlue], full_dam_);
}
int DataBaseScript::Get_Sp_7_Bloody_Hit(int full_dam_) const {
  return hit_extra(Get_Condition_Added_Hit_Dam_Ins[kBloody], full_dam_);
}
int DataBaseScript::Get_Sp_11_Dark_Hit(int full_dam_) const {
  return hit_extra(Get_Condition_Added_Hit_Dam_Ins[kDark], full_dam_);
}
int DataBaseScript::Get_Sp_13_Sleep_Hit(int full_dam_) const {
  return hit_extra(Get_Condition_Added_Hit_Dam_Ins[kSleep], full_dam_);
}
int DataBaseScript::Get_Sp_14_Target_Hit(int full_dam_) const {
  return hit_extra(Get_Condition_Added_Hit_Dam_Ins[kTarget], full_dam_);
}

int DataBaseScript::Get_Sp_3_Fire_Dot(double now_hp_) const {
  return dot_tick(Get_Condition_Dot_Dam_Ins[kFire], now_hp_, Max_Damage_Condition_Dot);
}
int DataBaseScript::Get_Sp_7_Bloody_Dot(double now_hp_) const {
  return dot_tick(Get_Condition_Dot_Dam_Ins[kBloody], now_hp_, Max_Damage_Condition_Dot);
}
int DataBaseScript::Get_Sp_8_Poison_Green_Dot(double now_hp_) const {
  return dot_tick(Get_Condition_Dot_Dam_Ins[kPoisonGreen], now_hp_, Max_Damage_Condition_Dot);
}
int DataBaseScript::Get_Sp_9_Poison_Pupple_Dot(double now_hp_) const {
  return dot_tick(Get_Condition_Dot_Dam_Ins[kPoisonPurple], now_hp_, Max_Damage_Condition_Dot);
}

}  // namespace rvd
