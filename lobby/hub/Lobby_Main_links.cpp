// The shop's deep link, opened from outside the lobby's own buttons (the offer popup's shop
// button). The other deep links and page handlers of the menu join this one with the page groups.
#include "lobby/hub/Lobby_Main.hpp"

namespace rvd {

void Lobby_Main::to_Shop_Iap() {
  OpenUI();
  UI_STATE_4_SHOP = 0;
  UI_STATE = kPageShop;
  UI_STATE_4_1 = 0;
  SetUI_ONOFF();
}

}  // namespace rvd
