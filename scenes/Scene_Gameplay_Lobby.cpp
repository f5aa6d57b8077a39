// "Gameplay_Lobby": the lobby.
#include "engine/core/SceneBuilder.hpp"
#include "scenes/SceneBuilders.hpp"

namespace rvd::scene {

void build_Gameplay_Lobby(eng::SceneBuilder& b) { b.object("Lobby_Main"); }

}  // namespace rvd::scene
