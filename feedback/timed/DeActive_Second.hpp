#pragma once
// DeActive_Second: hides its own object `DesTime` seconds after its first frame (a hide before that
// ends the wait, and since it acts only once, the object then stays as it is shown later).
#include "engine/core/Component.hpp"
#include "engine/core/Routine.hpp"

namespace rvd {

class DeActive_Second : public eng::Component {
 public:
  /// Seconds of game time until the object hides itself.
  float DesTime = 1.5f;

  void on_start() override;

 private:
  eng::Routine hide_later();
};

}  // namespace rvd
