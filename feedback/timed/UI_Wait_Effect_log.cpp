/*
 * Runs a start half, a wait and an end half from one routine per enable, with a flag that lets a
 * skip replace the timed end.
 */
#include "feedback/timed/UI_Wait_Effect_log.hpp"

#include "feedback/widgets/EffectCopy.hpp"
#include "feedback/timed/TimedShow.hpp"
#include "feedback/widgets/ScreenKit.hpp"

namespace rvd {

void UI_Wait_Effect_log::on_enabled() { start_routine(wait_then_end(), "UI_Wait_Effect_log"); }

eng::Routine UI_Wait_Effect_log::wait_then_end() {
  if (!AutoPass) START_EFFECT();
  co_await eng::seconds(WaitTime);
  // Tested again because a skip during the wait has already run the end half; a second run would
  // copy the effect twice.
  if (!AutoPass) END_EFFECT();
}

void UI_Wait_Effect_log::START_EFFECT() {
  show(OB_DEACTIVE, true);
  set_shown(*this, OB_ACTIVE, false, "OB_ACTIVE");
}

void UI_Wait_Effect_log::END_EFFECT() {
  set_shown(*this, OB_ACTIVE, true, "OB_ACTIVE");
  if (FX_OUT) copy_under(FX_OUT, obj());
  show(OB_DEACTIVE, false);
}

void UI_Wait_Effect_log::toAutoPass() {
  AutoPass = true;
  END_EFFECT();
}

}  // namespace rvd
