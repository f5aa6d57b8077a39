// "GamePlay_World": the walkable world, one page (Page_World). Its only way out so far is the back
// key to the lobby's loader.
#include "scenes/SceneBuilders.hpp"
#include "scenes/world/Page_World.hpp"

namespace rvd::scene {

void build_GamePlay_World(eng::SceneBuilder& b) { build_world_page(b); }

}  // namespace rvd::scene
