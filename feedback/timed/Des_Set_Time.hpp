#pragma once
// Des_Set_Time: destroys its object a given time after it is asked to, also when the object is
// hidden in the meantime. A template wires `SetTime` to one of its own events.
#include "engine/core/Component.hpp"

namespace rvd {

class Des_Set_Time : public eng::Component {
 public:
  /// Destroys the object `Des_time_set_` seconds of game time from now (0, less or NaN: at once).
  void SetTime(float Des_time_set_);
};

}  // namespace rvd
