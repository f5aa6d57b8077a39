#pragma once
// DamagePacket: the five numbers that travel with every hit, from the unit that fires it through
// the attack object to the unit it reaches, and the rule by which the unit hit turns them into
// damage. Both sides' battle units resolve hits through `resolve_hit`, so a hit lands the same on
// the player's monsters and on the enemy's.

#include <array>

namespace rvd {

/// Entries of a DamagePacket.
struct DamagePacketEntry {
  static constexpr int Element = 0;         ///< attacker element 0..5 (a whole number)
  static constexpr int Damage = 1;          ///< damage before element and defence (may carry a fraction)
  static constexpr int CriticalChance = 2;  ///< percent; a roll at most this is critical
  static constexpr int CriticalDamage = 3;  ///< percent of the damage after defence a critical hit adds
  static constexpr int Pierce = 4;          ///< percent; carried, does not enter the damage
  static constexpr int Count = 5;
};

/// The five numbers of a hit, as 32-bit floats, in the order of DamagePacketEntry.
using DamagePacket = std::array<float, DamagePacketEntry::Count>;

/// What a hit comes to before the unit's own block, evasion and status rules.
struct HitResult {
  int damage = 0;         ///< hit points the hit takes
  bool critical = false;  ///< the roll made it a critical hit
};

/// Resolves a hit on a unit of `target_element` whose defence is `defence` at that moment: the
/// packet's element and damage truncated to ints, the element and defence factors, then a critical
/// hit when `roll` (a uniform draw of 0..100 the caller takes from eng::Random) is at most the
/// critical chance, adding the critical percentage of the damage.
HitResult resolve_hit(const DamagePacket& packet, int target_element, int defence, float roll);

}  // namespace rvd
