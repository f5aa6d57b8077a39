/*
 * Hides an object for a wait, then shows it and copies the optional effect under the component's
 * own object, not under the one shown.
 */
#include "feedback/timed/UI_Wait_Effect.hpp"

#include "feedback/widgets/EffectCopy.hpp"
#include "feedback/timed/TimedShow.hpp"

namespace rvd {

void UI_Wait_Effect::on_enabled() { start_routine(wait_then_show(), "UI_Wait_Effect"); }

eng::Routine UI_Wait_Effect::wait_then_show() {
  set_shown(*this, OB_ACTIVE, false, "OB_ACTIVE");
  co_await eng::seconds(WaitTime);
  set_shown(*this, OB_ACTIVE, true, "OB_ACTIVE");
  if (FX_OUT) copy_under(FX_OUT, obj());
}

}  // namespace rvd
