#include "feedback/LobbyShop.hpp"

#include "engine/core/Current.hpp"
#include "engine/io/DebugLog.hpp"

namespace rvd {

void open_lobby_shop() { eng::log().info("Lobby_Main.to_Shop_Iap()"); }

}  // namespace rvd
