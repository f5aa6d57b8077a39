/*
 * Attaches the clock components to the managers' object at start-up and later reports the clock's
 * source once. The report is meant to be called repeatedly: it stays silent until the clock has
 * started and its request has ended, or the run has.
 */
#include "app/start_clocks.hpp"

#include <cstdio>
#include <string>

#include "app/Boot.hpp"
#include "data/clock/DataStreamManager.hpp"
#include "data/record/GameData.hpp"
#include "data/clock/Time_Manager_Main.hpp"
#include "shell/Main_DontDes.hpp"

namespace rvd::app {

void start_clocks(eng::Engine& engine) {
  eng::Obj root = engine.find_by_name(kManagersObject);
  // Main_DontDes is added only to an object made here; one that was found gets just the two clock
  // components.
  if (!root) {
    root = engine.create_object(kManagersObject);
    root->add<Main_DontDes>();
  }
  root->add<Time_Manager_Main>();
  // One timer per ticket slot of the record, so the copies to and from the record cover them all.
  root->add<DataStreamManager>().Time_Ticket_T.assign(GameData{}.Now_Ticket.size(), 0.0f);
}

void print_clock_once(bool& shown, bool run_ended) {
  Time_Manager_Main* clock = Time_Manager_Main::instance.get();
  // Returning without setting the flag lets a later call try again.
  if (shown || !clock || !clock->started()) return;
  const bool asking = clock->asking();
  if (asking && !run_ended) return;
  shown = true;
  const std::string now = clock->GetNetworkTime().to_text();
  if (asking) {
    std::printf("clock: still asking the time server, device clock %s\n", now.c_str());
  } else if (clock->on_network_time()) {
    std::printf("clock: network time %s\n", now.c_str());
  } else {
    std::printf("clock: no network time, device clock %s\n", now.c_str());
  }
}

}  // namespace rvd::app
