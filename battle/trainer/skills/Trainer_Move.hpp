#pragma once
// Trainer_Move: slides its object along the object's own x axis at `Speed` units a second of game
// time while `Move` is set. Which trainer-skill objects carry one is up to their templates.
#include "engine/core/Component.hpp"

namespace rvd {

class Trainer_Move : public eng::Component {
 public:
  bool Move = false;
  /// Units per second of game time.
  float Speed = 1;

  void on_frame() override;
};

}  // namespace rvd
