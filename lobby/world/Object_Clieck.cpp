/*
 * Opens the lobby's mine page when a building of type 1 receives "Click_Chest".
 */
#include "lobby/world/Object_Clieck.hpp"

#include "lobby/hub/Lobby_Main.hpp"

namespace rvd {

void Object_Clieck::Click_Chest() {
  if (Object_Type != kMine) return;
  if (Lobby_Main* lobby = Lobby_Main::instance.get()) lobby->to_Open_Base_Mine();
}

const eng::MessageMap* Object_Clieck::message_map() const {
  // Built on the first call and shared by all buildings, so the returned pointer stays valid.
  static const auto m =
      eng::MessageMap::of<Object_Clieck>().on("Click_Chest", &Object_Clieck::Click_Chest).done();
  return &m;
}

}  // namespace rvd
