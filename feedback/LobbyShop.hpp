#pragma once
// The lobby's shop as the feedback popups open it. The lobby controller stands in a higher room and
// is not in the tree yet: until it is, opening the shop writes the line "Lobby_Main.to_Shop_Iap()"
// to the debug log and opens nothing. Then LobbyShop.cpp alone changes: it calls `to_Shop_Iap` on
// `Lobby_Main::instance`, doing nothing outside the lobby.

namespace rvd {

/// Opens the lobby's shop on its first page.
void open_lobby_shop();

}  // namespace rvd
