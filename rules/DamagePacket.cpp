/*
 * Turns a hit's packet into damage in a fixed order: element and defence first, then a critical
 * bonus taken from that result, so defence scales the bonus too.
 */
#include "rules/DamagePacket.hpp"

#include <cstdint>

#include "rules/DataBaseScript_QEL.hpp"
#include "rules/Numbers.hpp"

namespace rvd {
namespace {

/// The critical damage entry is a percentage.
constexpr float kPercent = 0.01f;

}  // namespace

HitResult resolve_hit(const DamagePacket& packet, int target_element, int defence, float roll) {
  using E = DamagePacketEntry;
  const int element = trunc_to_int(packet[E::Element]);
  const int damage = trunc_to_int(packet[E::Damage]);
  HitResult hit;
  hit.damage = DataBaseScript_QEL::Get_Damage_With_Defense_Elemental(element, target_element, damage, defence,
                                                                     packet[E::Pierce]);
  // The comparison is inclusive, so a chance of 100 covers every roll of 0..100.
  if (roll <= packet[E::CriticalChance]) {
    hit.critical = true;
    // Adding in 64 bits keeps the sum from overflowing before it saturates; 200 damage with 50
    // percent gives 200 + 100 = 300.
    hit.damage = saturate_to_int(static_cast<std::int64_t>(hit.damage) +
                                 trunc_to_int(packet[E::CriticalDamage] * kPercent * static_cast<float>(hit.damage)));
  }
  return hit;
}

}  // namespace rvd
