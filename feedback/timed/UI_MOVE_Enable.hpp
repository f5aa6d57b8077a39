#pragma once
// UI_MOVE_Enable: plays its clip when the object is shown, at once or after a delay during which
// the object can be kept at scale 0 so it pops in. After a delay the object always ends at scale
// (1, 1, 1), whether it was shrunk or not.
#include "engine/core/Routine.hpp"
#include "feedback/timed/ClipMove.hpp"

namespace rvd {

class UI_MOVE_Enable : public ClipMove {
 public:
  /// Delay the clip by `Wait_Time`.
  bool WaitAnimation = false;
  /// Seconds of game time of the delay.
  float Wait_Time = 1;
  /// Keep the object at scale 0 during the delay.
  bool Scale_Change = false;

  void on_enabled() override;

 private:
  eng::Routine delayed_play();
};

}  // namespace rvd
