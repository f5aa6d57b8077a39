#pragma once
// IAttack: how the one who fires a hit loads the attack object it has just made. The order is
// fixed: SET_PLAYER, then SET_DAMAGE (a projectile takes off in it, so it must know its side
// first), then Condition_Hit only when a condition goes with the hit. launch_attack
// (battle/BattleMessages.hpp) keeps that order for every creator.
#include "rules/ConditionPacket.hpp"
#include "rules/DamagePacket.hpp"

namespace rvd {

class IAttack {
 public:
  virtual ~IAttack() = default;
  /// Keeps a copy of the hit; a projectile starts its flight here, in its side's direction.
  virtual void SET_DAMAGE(const DamagePacket& getdam_int_) = 0;
  /// The side: true (every attack object's default) is the player's, which hits "ENEMYMM" units
  /// and flies along its own right axis; false hits "PLAYERMM" units and flies mirrored.
  virtual void SET_PLAYER(bool player_) = 0;
  /// Keeps a copy of the status effect delivered with the hit.
  virtual void Condition_Hit(const ConditionPacket& getfloatarray_) = 0;
};

}  // namespace rvd
