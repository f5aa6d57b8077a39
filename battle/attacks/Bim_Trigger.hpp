#pragma once
// Bim_Trigger: the normal-attack projectile or melee hitbox. It arms when it is given its hit
// (which also launches it), hits units of the attacked side with the normal hit, and is removed at
// its first counted contact unless it passes through, or 2 seconds after its first frame. One that
// never gets a hit never arms.
#include "battle/attacks/AttackObject.hpp"

namespace rvd {

class Bim_Trigger : public AttackObject {
 public:
  /// Seconds of game time from the first frame to the removal.
  static constexpr float kLifetime = 2.0f;

  /// Copies the hit, launches and arms.
  void SET_DAMAGE(const DamagePacket& getdam_int_) override;

  void on_start() override;
  void on_trigger_enter(const eng::Contact& contact) override;

 protected:
  void hit_unit(IEnemy& unit) override;
};

}  // namespace rvd
