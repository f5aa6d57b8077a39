/*
 * Puts an object in the opposite of its final state, waits, then sets the final state.
 */
#include "feedback/timed/Wait_Active.hpp"

#include "feedback/timed/TimedShow.hpp"

namespace rvd {

void Wait_Active::on_start() { start_routine(switch_after_wait(), "Wait_Active"); }

eng::Routine Wait_Active::switch_after_wait() {
  // With Active false, this shows it.
  set_shown(*this, OB_ACTIVE, !Active, "OB_ACTIVE");
  co_await eng::seconds(WaitTime);
  set_shown(*this, OB_ACTIVE, Active, "OB_ACTIVE");
}

}  // namespace rvd
