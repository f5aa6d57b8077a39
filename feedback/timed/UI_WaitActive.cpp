/*
 * Steps two objects through a timed sequence held in one routine, started on each enable.
 */
#include "feedback/timed/UI_WaitActive.hpp"

#include "feedback/timed/TimedShow.hpp"

namespace rvd {

void UI_WaitActive::on_enabled() { start_routine(show(), "UI_WaitActive"); }

eng::Routine UI_WaitActive::show() {
  // Both are hidden first because a show cut short can leave either one active.
  set_shown(*this, UI_FIRST, false, "UI_FIRST");
  set_shown(*this, UI_SEC, false, "UI_SEC");
  co_await eng::seconds(WaitTime_Start);
  set_shown(*this, UI_FIRST, true, "UI_FIRST");
  co_await eng::seconds(WaitTime);
  set_shown(*this, UI_FIRST, false, "UI_FIRST");
  set_shown(*this, UI_SEC, true, "UI_SEC");
  co_await eng::seconds(WaitTime_End);
  set_shown(*this, UI_SEC, false, "UI_SEC");
}

}  // namespace rvd
