/*
 * Runs the shared countdown, calling the subclass hooks around it.
 */
#include "shell/flow/TimedLoader.hpp"
#include "engine/core/Current.hpp"
#include "engine/core/Time.hpp"

namespace rvd {

void TimedLoader::on_start() {
  eng::time().set_scale(1.0f);
  boolscene = true;
  on_scene_start();
}

void TimedLoader::on_frame() {
  streamtime += eng::time().delta();
  if (streamtime >= wait_seconds() && boolscene) {
    // Cleared before leaving, so later frames cannot request the load again.
    boolscene = false;
    leave();
  }
  after_frame();
}

}  // namespace rvd
