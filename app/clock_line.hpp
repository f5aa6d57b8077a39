#pragma once
// The clock at start-up: the play command reports once where the time of day comes from.

namespace rvd::app {

/// Once the clock's first exchange with the time server has ended, prints "clock: network time <local
/// time>" or "clock: no network time, device clock <local time>"; at the end of a run that came before
/// the answer, "clock: still asking the time server, device clock <local time>". `shown` keeps it to
/// one line per run.
void print_clock_once(bool& shown, bool run_ended = false);

}  // namespace rvd::app
