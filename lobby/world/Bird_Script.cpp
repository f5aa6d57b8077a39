/*
 * Turns the "Click_Chest" message into a call to the lobby's toworld; without a lobby the tap
 * leaves only its log line.
 */
#include "lobby/world/Bird_Script.hpp"

#include "engine/core/Current.hpp"
#include "engine/io/DebugLog.hpp"
#include "lobby/hub/Lobby_Main.hpp"

namespace rvd {

void Bird_Script::Click_Chest() {
  eng::log().info("Click");
  if (Lobby_Main* lobby = Lobby_Main::instance.get()) lobby->toworld();
}

const eng::MessageMap* Bird_Script::message_map() const {
  static const auto m = eng::MessageMap::of<Bird_Script>().on("Click_Chest", &Bird_Script::Click_Chest).done();
  return &m;
}

}  // namespace rvd
