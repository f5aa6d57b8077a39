/*
 * Starts one routine that waits out DesTime and then deactivates the object.
 */
#include "feedback/timed/DeActive_Second.hpp"

#include "engine/core/SceneObject.hpp"

namespace rvd {

void DeActive_Second::on_start() { start_routine(hide_later(), "DeActive_Second"); }

eng::Routine DeActive_Second::hide_later() {
  co_await eng::seconds(DesTime);
  object().set_active(false);
}

}  // namespace rvd
