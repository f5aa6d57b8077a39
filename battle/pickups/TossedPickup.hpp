#pragma once
// TossedPickup: the material and soul pickups, which a dying enemy tosses along its own axes: a
// force along the pickup's right direction, then one along its up direction (the factory makes them
// with the enemy's rotation). They name their body and keep the forces and the wait they used.
#include "battle/pickups/Pickup.hpp"
#include "engine/core/Ref.hpp"

namespace eng {
class Body2D;
}

namespace rvd {

class TossedPickup : public Pickup {
 public:
  /// The body that is thrown.
  eng::Ref<eng::Body2D> Rig;
  /// The material index (materials) or the monster index (souls).
  int Index_Mat = 1;
  /// Sideways and upward launch force in a battle, in newtons.
  float Speed = 500;
  float Speed_Up = 200;

  /// The forces used, right then up, and the wait drawn.
  float right_force() const { return Speed_X_End; }
  float up_force() const { return Speed_Y_End; }
  float wait() const { return RandTime; }
  /// The rarity looked up at the set-up.
  int rarity() const { return Rare_mat; }

 protected:
  /// The toss with the forces `right` and `up`, then the wait of `seconds`.
  void toss(float right, float up, float seconds);
  eng::Body2D* launch_body() const override { return Rig.get(); }

  int Rare_mat = 1;

 private:
  float Speed_X_End = 0;
  float Speed_Y_End = 0;
  float RandTime = 1.5f;
};

}  // namespace rvd
