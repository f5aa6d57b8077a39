#pragma once
// The lobby's shop as the feedback popups open it. The lobby controller stands in a higher room, so
// only LobbyShop.cpp reaches it, through `Lobby_Main::instance`; outside the lobby nothing opens.

namespace rvd {

/// Opens the lobby's shop on its packs tab.
void open_lobby_shop();

}  // namespace rvd
