/*
 * Polls the clock on repeated calls until it can print one line on where the time comes from.
 */
#include "app/clock_line.hpp"

#include <cstdio>
#include <string>

#include "data/clock/Time_Manager_Main.hpp"

namespace rvd::app {

void print_clock_once(bool& shown, bool run_ended) {
  Time_Manager_Main* clock = Time_Manager_Main::instance.get();
  if (shown || !clock || !clock->started()) return;
  const bool asking = clock->asking();
  // Returns before `shown` is set, so a later call can still report.
  if (asking && !run_ended) return;
  shown = true;
  const std::string now = clock->GetNetworkTime().to_text();
  // Still asking at this point means `run_ended` is true.
  if (asking) {
    std::printf("clock: still asking the time server, device clock %s\n", now.c_str());
  } else if (clock->on_network_time()) {
    std::printf("clock: network time %s\n", now.c_str());
  } else {
    std::printf("clock: no network time, device clock %s\n", now.c_str());
  }
}

}  // namespace rvd::app
