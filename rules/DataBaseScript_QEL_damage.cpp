// The element wheel, the defence factor and the power formula: the pure numbers every hit and every
// power figure of the game goes through.
#include <algorithm>

#include "rules/DataBaseScript_QEL.hpp"
#include "rules/Numbers.hpp"

namespace rvd {
namespace {

/// The side that beats the other deals this much more, the beaten side this much less.
constexpr float kStrongFactor = 1.2f;
constexpr float kWeakFactor = 0.8f;
constexpr float kEvenFactor = 1.0f;

/// Defence can take at most 90 % off a hit, and never adds to it.
constexpr float kMinDefenceFactor = 0.1f;
constexpr float kMaxDefenceFactor = 1.0f;

/// Attack ranges below this are melee.
constexpr float kMeleeRange = 4.0f;

/// Power: HP per defence-scaled unit times attack, a tenth of it.
constexpr float kPowerDefenceScale = 50.0f;
constexpr float kPowerScale = 0.1f;

/// The element factor of an attacker against a target: 1 beats 3, 3 beats 2, 2 beats 1; 4 and 5
/// each beat only themselves; everything else is even.
float element_factor(int attacker, int target) {
  switch (attacker) {
    case 1:
      return target == 3 ? kStrongFactor : target == 2 ? kWeakFactor : kEvenFactor;
    case 2:
      return target == 1 ? kStrongFactor : target == 3 ? kWeakFactor : kEvenFactor;
    case 3:
      return target == 2 ? kStrongFactor : target == 1 ? kWeakFactor : kEvenFactor;
    case 4:
    case 5:
      return target == attacker ? kStrongFactor : kEvenFactor;
    default:
      return kEvenFactor;
  }
}

/// 100 / (defence + 100): 1 at defence 0, 0.5 at 100; infinite at -100.
float defence_factor(int defence) { return 100.0f / (static_cast<float>(defence) + 100.0f); }

}  // namespace

int DataBaseScript_QEL::Get_Damage_With_Type(int attacker_element, int target_element, int damage) {
  return trunc_to_int(element_factor(attacker_element, target_element) * static_cast<float>(damage));
}

int DataBaseScript_QEL::Get_Damage_With_Defense_Elemental(int attacker_element, int target_element, int damage,
                                                          int defence, float /*pierce*/) {
  const int x = Get_Damage_With_Type(attacker_element, target_element, damage);
  float k = defence_factor(defence);
  k = std::max(k, kMinDefenceFactor);
  k = std::min(k, kMaxDefenceFactor);  // a defence below 0 (even -100, an infinite factor) never raises a hit
  return trunc_to_int(k * static_cast<float>(x));
}

float DataBaseScript_QEL::Get_Defense_DamDown_Float(int defence) { return defence_factor(defence); }

int DataBaseScript_QEL::Get_Defense_Damdown_Persent(int defence) {
  return trunc_to_int((1.0f - defence_factor(defence)) * 100.0f);
}

bool DataBaseScript_QEL::Check_Bool_Melee_or_Range(float attack_range) { return attack_range < kMeleeRange; }

int DataBaseScript_QEL::Get_Power_Monster_by_atk_hp_def(int attack, int hp, int defence, float attack_speed) {
  const float q = defence_factor(defence) * kPowerDefenceScale;
  return trunc_to_int(((static_cast<float>(hp) / q) * static_cast<float>(attack)) * kPowerScale * attack_speed);
}

}  // namespace rvd
