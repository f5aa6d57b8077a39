/*
 * Publishes the shared state object and zeroes two stored settings at each creation.
 */
#include "shell/flow/State_Manager.hpp"

#include "data/store/SettingsKeys.hpp"

namespace rvd {

eng::Ref<State_Manager> State_Manager::instance;

void State_Manager::on_created() {
  instance = this;
  settings::play10x.set(0);
  settings::LOBBY_INVEN.set(0);
}

}  // namespace rvd
