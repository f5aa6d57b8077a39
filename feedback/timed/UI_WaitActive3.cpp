#include "feedback/timed/UI_WaitActive3.hpp"

#include "feedback/timed/TimedShow.hpp"

namespace rvd {

void UI_WaitActive3::on_enabled() { start_routine(show(), "UI_WaitActive3"); }

void UI_WaitActive3::show_only(int n) {
  set_shown(*this, UI_FIRST, n == 1, "UI_FIRST");
  set_shown(*this, UI_SEC, n == 2, "UI_SEC");
  set_shown(*this, UI_THIRD, n == 3, "UI_THIRD");
}

eng::Routine UI_WaitActive3::show() {
  show_only(0);
  co_await eng::seconds(WaitTime_Start);
  show_only(1);
  co_await eng::seconds(WaitTime);
  show_only(2);
  co_await eng::seconds(WaitTime_End);
  show_only(3);
  // The last wait changes nothing on screen; it only keeps the show running (a hide within it
  // still ends the show).
  co_await eng::seconds(WaitTime_Last);
}

}  // namespace rvd
