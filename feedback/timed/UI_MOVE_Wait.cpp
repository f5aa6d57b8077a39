/*
 * Runs one routine per enable that hides an object, waits, shows it again and only then starts the
 * inherited clip.
 */
#include "feedback/timed/UI_MOVE_Wait.hpp"

#include "feedback/timed/TimedShow.hpp"

namespace rvd {

void UI_MOVE_Wait::on_enabled() { start_routine(wait_then_play(), "UI_MOVE_Wait"); }

eng::Routine UI_MOVE_Wait::wait_then_play() {
  set_shown(*this, OB_ACTIVE, false, "OB_ACTIVE");
  co_await eng::seconds(WaitTime);
  set_shown(*this, OB_ACTIVE, true, "OB_ACTIVE");
  StarAnimation();
}

}  // namespace rvd
