#pragma once
// Wait_Active: once in its object's life, just before its first frame, switches `OB_ACTIVE` after a
// wait: shown after `WaitTime` (hidden until then), or hidden after it (shown until then).
#include "engine/core/Component.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Routine.hpp"

namespace rvd {

class Wait_Active : public eng::Component {
 public:
  /// True: `OB_ACTIVE` appears after the wait; false: it disappears after it.
  bool Active = true;
  /// The object switched; it must be set.
  eng::Obj OB_ACTIVE;
  /// Seconds of game time of the wait.
  float WaitTime = 1;

  void on_start() override;

 private:
  eng::Routine switch_after_wait();
};

}  // namespace rvd
