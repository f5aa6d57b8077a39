/*
 * Passes the request to the current lobby controller, if there is one.
 */
#include "feedback/LobbyShop.hpp"

#include "lobby/hub/Lobby_Main.hpp"

namespace rvd {

void open_lobby_shop() {
  if (Lobby_Main* lobby = Lobby_Main::instance.get()) lobby->to_Shop_Iap();
}

}  // namespace rvd
