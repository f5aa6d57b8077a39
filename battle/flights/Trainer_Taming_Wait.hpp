#pragma once
// Trainer_Taming_Wait: the egg on the ground after the ball hit the monster. It hops from its push,
// waits `Wait_Time` seconds of game time and then shows the result: on a success the tamed egg
// (told the egg kind) comes out and flies to the trainer; on a failure the failure effect shows and
// the controller ends the taming as failed. Then it removes itself.
#include "battle/flights/TamingEgg.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/Template.hpp"

namespace rvd {

class Trainer_Taming_Wait : public TamingEgg {
 public:
  /// The tamed egg, and the failure effect.
  eng::TemplateRef FX_SUCCESS = nullptr;
  eng::TemplateRef FX_FAIL = nullptr;
  /// Seconds on the ground before the result.
  float Wait_Time = 0;

  /// The result: the tamed egg or the failure, then the egg goes.
  void RESULT_WAIT();

  /// The push and the wait.
  void on_start() override;

 private:
  eng::Routine WaitStart();
};

}  // namespace rvd
