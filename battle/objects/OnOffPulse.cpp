#include "battle/objects/OnOffPulse.hpp"

#include "engine/core/Engine.hpp"

namespace rvd {

void OnOffPulse::on_frame() {
  OnOff_Time_Stream += engine().time().delta();
  if (OnOff_Time > OnOff_Time_Stream) return;
  pulse();
  OnOff_Time_Stream = 0;
}

}  // namespace rvd
