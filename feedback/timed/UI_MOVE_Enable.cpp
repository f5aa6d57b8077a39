/*
 * Starts the inherited clip on enable, either directly or through a routine that waits first.
 */
#include "feedback/timed/UI_MOVE_Enable.hpp"

#include "engine/core/Transform.hpp"

namespace rvd {

void UI_MOVE_Enable::on_enabled() {
  if (!WaitAnimation) {
    StarAnimation();
    return;
  }
  start_routine(delayed_play(), "UI_MOVE_Enable");
}

eng::Routine UI_MOVE_Enable::delayed_play() {
  if (Scale_Change) transform().set_local_scale({0, 0, 0});
  co_await eng::seconds(Wait_Time);
  // Full scale returns before the clip starts, not after.
  transform().set_local_scale({1, 1, 1});
  StarAnimation();
}

}  // namespace rvd
