/*
 * Publishes the controller before opening the lobby; experience is checked on start.
 */
#include "lobby/hub/Lobby_Main.hpp"

namespace rvd {

eng::Ref<Lobby_Main> Lobby_Main::instance;

void Lobby_Main::on_created() {
  instance = this;
  open_lobby();
}

void Lobby_Main::on_start() { Check_Exp(); }

}  // namespace rvd
