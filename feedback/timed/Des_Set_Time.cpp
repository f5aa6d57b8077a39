/*
 * Passes the caller's delay straight to the engine's delayed destroy.
 */
#include "feedback/timed/Des_Set_Time.hpp"
#include "engine/core/Current.hpp"

namespace rvd {

void Des_Set_Time::SetTime(float Des_time_set_) { eng::destroy(obj(), Des_time_set_); }

}  // namespace rvd
