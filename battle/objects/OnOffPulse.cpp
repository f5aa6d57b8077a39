/*
 * Gathers frame time and calls the subclass's pulse once the interval is reached.
 */
#include "battle/objects/OnOffPulse.hpp"
#include "engine/core/Current.hpp"
#include "engine/core/Time.hpp"

namespace rvd {

void OnOffPulse::on_frame() {
  OnOff_Time_Stream += eng::time().delta();
  if (OnOff_Time > OnOff_Time_Stream) return;
  pulse();
  // Restarting from zero drops the overshoot, so one long frame gives one pulse.
  OnOff_Time_Stream = 0;
}

}  // namespace rvd
