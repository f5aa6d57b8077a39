/*
 * Schedules the destruction once, at start, with DesTime as the delay.
 */
#include "feedback/timed/Des_Second.hpp"
#include "engine/core/Current.hpp"

namespace rvd {

void Des_Second::on_start() { eng::destroy(obj(), DesTime); }

}  // namespace rvd
