#pragma once
// IEnemy: what an attack object may do to a battle unit it touches. Both sides' units take hits
// through it; the attack object copies nothing back, and the unit copies what it needs from the
// packet at once, so the sender may reuse its packet right away.
#include "rules/ConditionPacket.hpp"
#include "rules/DamagePacket.hpp"

namespace rvd {

/// Floating-number kinds a unit shows for the damage it takes.
struct DamageText {
  static constexpr int Normal = 0;
  static constexpr int Critical = 1;
  static constexpr int Skill = 2;
  static constexpr int SkillCritical = 3;
};

class IEnemy {
 public:
  virtual ~IEnemy() = default;
  /// A normal hit: the unit works out the damage and whether it is critical, and ends in
  /// GetDamage with DamageText::Normal or Critical.
  virtual void GetDam_Array(const DamagePacket& getdamarray_) = 0;
  /// A skill hit: the same working, ending in GetDamage with DamageText::Skill or SkillCritical.
  virtual void GetDam_Array_Magic(const DamagePacket& getdamarray_) = 0;
  /// Applies a final damage; `text_numb` (a DamageText) picks the floating number showing it.
  virtual void GetDamage(int Damage_, int text_numb) = 0;
  /// Applies a status effect under the unit's resist and immune rules.
  virtual void Condition_Hit(const ConditionPacket& getfloatarray_) = 0;
};

}  // namespace rvd
