// "GamePlay_World": the walkable world. Its only way out so far is the back key to the lobby's loader.
#include "engine/core/SceneBuilder.hpp"
#include "scenes/SceneBuilders.hpp"
#include "shell/ToBackBtn.hpp"

namespace rvd::scene {

void build_GamePlay_World(eng::SceneBuilder& b) {
  b.add<ToBackBtn>(b.object("ToBackBtn")).BackScene = "Loading_tolobby";
}

}  // namespace rvd::scene
