// "Loading_tolobby_game": the loader from a battle back to the lobby.
#include "engine/core/SceneBuilder.hpp"
#include "scenes/launch/LoaderScene.hpp"
#include "scenes/SceneBuilders.hpp"

namespace rvd::scene {

void build_Loading_tolobby_game(eng::SceneBuilder& b) { build_loader_scene(b, {.to_game = false}); }

}  // namespace rvd::scene
