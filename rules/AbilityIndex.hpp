#pragma once
// The ability index: the int that names a stat bonus. Item rows (main, special and passive
// abilities), charms, sword souls, collections, proficiency and upgrades all grant a value at one of
// these indexes, and the stat totals sum them per index. 0 means no ability.

namespace rvd::ability {

enum : int {
  None = 0,
  Attack = 1,                ///< flat
  AttackPercent = 2,         ///< percent
  Defence = 3,               ///< flat
  DefencePercent = 4,        ///< percent
  Hp = 5,                    ///< flat
  HpPercent = 6,             ///< percent
  Evasion = 7,               ///< percent miss chance of attacks on the monster, capped at 85
  Hit = 8,                   ///< percent hit chance
  DamageReduction = 9,       ///< points
  GoldGain = 10,             ///< percent
  ItemDrop = 11,             ///< percent item drop chance
  PotionEffect = 12,         ///< points added to the potions' flat heal
  CarryingCapacity = 13,     ///< points: how many potions and eggs fit
  Resistance = 14,           ///< percent status resistance
  MagicHit = 15,             ///< percent magic hit chance
  SkillCharge = 16,          ///< percent skill gauge charge speed
  AttackSpeed = 17,          ///< percent
  CriticalChance = 18,       ///< percent
  CriticalDamage = 19,       ///< percent
  DoubleAttack = 20,         ///< percent double-attack chance
  Str = 21,                  ///< points
  Dex = 22,                  ///< points
  Int = 23,                  ///< points
  Vit = 24,                  ///< points
  ExpGain = 25,              ///< percent
  Taming = 26,               ///< percent taming chance
  TamingSearch = 27,         ///< percent taming search chance
  ElementAttackFirst = 28,   ///< flat attack of monsters of element 1; 28..32 for elements 1..5
  ElementHpFirst = 33,       ///< flat HP of monsters of element 1; 33..37 for elements 1..5
  ElementDefenceFirst = 38,  ///< flat defence of monsters of element 1; 38..42 for elements 1..5
  Last = 42,                 ///< the highest ability index
};

/// Entries of an array indexed by ability index (index 0 unused).
inline constexpr int kArraySize = Last + 1;
/// Number of elements (1..5) that the element-bound indexes cover.
inline constexpr int kElementCount = 5;

}  // namespace rvd::ability
