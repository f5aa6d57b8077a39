#pragma once
// UI_MOVE_Wait: each time the object is shown, keeps `OB_ACTIVE` hidden for `WaitTime`, then shows
// it and plays the clip of this component's own object.
#include "engine/core/Obj.hpp"
#include "engine/core/Routine.hpp"
#include "feedback/timed/ClipMove.hpp"

namespace rvd {

class UI_MOVE_Wait : public ClipMove {
 public:
  /// Seconds of game time before `OB_ACTIVE` shows.
  float WaitTime = 0;
  /// Hidden during the wait and shown after it; it must be set.
  eng::Obj OB_ACTIVE;

  void on_enabled() override;

 private:
  eng::Routine wait_then_play();
};

}  // namespace rvd
