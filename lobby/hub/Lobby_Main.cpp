#include "lobby/hub/Lobby_Main.hpp"

namespace rvd {

eng::Ref<Lobby_Main> Lobby_Main::instance;

void Lobby_Main::on_created() {
  instance = this;
  LOAD_DATA();
  // The screen half opens the lobby here, after the wallet is loaded: the input gate and scene
  // state, the inventory selection, the panels, the character header and the showcase.
  open_lobby();
}

void Lobby_Main::on_start() { Check_Exp(); }

}  // namespace rvd
