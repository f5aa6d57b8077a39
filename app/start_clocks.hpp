#pragma once
// The clocks at start-up: the play command puts the network clock and the countdown component on the
// carried managers' object, and reports once where the time of day comes from.
#include "engine/core/Engine.hpp"

namespace rvd::app {

/// Adds the network clock and the countdown component (with a ticket timer per record ticket) to the
/// carried object "Managers" that start_record_owner made; makes that object when there is none.
void start_clocks(eng::Engine& engine);

/// Once the clock's first exchange with the time server has ended, prints "clock: network time <local
/// time>" or "clock: no network time, device clock <local time>"; at the end of a run that came before
/// the answer, "clock: still asking the time server, device clock <local time>". `shown` keeps it to
/// one line per run.
void print_clock_once(bool& shown, bool run_ended = false);

}  // namespace rvd::app
