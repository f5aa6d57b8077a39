#pragma once
// Des_Second: the usual end of an effect or popup template: its object is destroyed `DesTime`
// seconds of game time after its first frame, also when it was hidden in the meantime.
#include "engine/core/Component.hpp"

namespace rvd {

class Des_Second : public eng::Component {
 public:
  /// Seconds of game time until the object is destroyed.
  float DesTime = 1.5f;

  void on_start() override;
};

}  // namespace rvd
