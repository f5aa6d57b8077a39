/*
 * Publishes the flag holder with both events off until set elsewhere.
 */
#include "shell/globals/Event_Main.hpp"

namespace rvd {

eng::Ref<Event_Main> Event_Main::instance;

void Event_Main::on_created() {
  instance = this;
  ON_Event_Drop2x = false;
  ON_Event_Gold2x = false;
}

}  // namespace rvd
