#pragma once
// Item_Zombie_Bone: a bone thrown out at its first frame: up by a random quarter to all of
// `Speed_y`, sideways by up to `Speed_x` either way, as two continuous forces on its own body (up,
// then right). With `With_Script` another script throws it, and it does nothing.
#include "engine/core/Component.hpp"

namespace rvd {

class Item_Zombie_Bone : public eng::Component {
 public:
  /// Thrown by another script: do nothing.
  bool With_Script = false;
  /// Largest sideways and upward force, in newtons.
  float Speed_x = 50;
  float Speed_y = 50;

  /// x uniform in [-Speed_x, Speed_x], then y in [Speed_y / 4, Speed_y]; forces up × y, then right × x.
  void Wing_Bone();
  /// The forces used.
  float sideways() const { return x_; }
  float upward() const { return y_; }

  void on_start() override;

 private:
  float x_ = 0;
  float y_ = 0;
};

}  // namespace rvd
