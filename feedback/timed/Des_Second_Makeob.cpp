#include "feedback/timed/Des_Second_Makeob.hpp"

#include "engine/core/Current.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/io/DebugLog.hpp"

namespace rvd {

void Des_Second_Makeob::on_start() {
  streamtime = 0;
  bool_end = false;
}

void Des_Second_Makeob::on_frame() {
  streamtime += eng::time().delta();
  if (streamtime >= DesTime && !bool_end) DesThis();
}

void Des_Second_Makeob::DesThis() {
  // A second call in the frame of the first would copy the replacement twice.
  if (bool_end) return;
  bool_end = true;
  if (OB_DES)
    eng::spawn(OB_DES, transform().position(), OB_DES->rotation);
  else
    eng::log().error("Des_Second_Makeob on '" + object().name() + "': OB_DES is not set");
  eng::destroy(obj());
}

}  // namespace rvd
