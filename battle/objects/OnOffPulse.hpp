#pragma once
// OnOffPulse: what OnOff_Set and OnOff_Set_Collider share: every `OnOff_Time` seconds of game time
// they switch their target off and at once on again, within the frame, so it is never seen missing.
#include "engine/core/Component.hpp"

namespace rvd {

class OnOffPulse : public eng::Component {
 public:
  /// Seconds between two pulses.
  float OnOff_Time = 1;

  void on_frame() override;

 protected:
  /// Switches the target off and on.
  virtual void pulse() = 0;

 private:
  float OnOff_Time_Stream = 0;
};

}  // namespace rvd
