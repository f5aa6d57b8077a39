// "Loading_togame": the loader into a battle.
#include "engine/core/SceneBuilder.hpp"
#include "scenes/launch/LoaderScene.hpp"
#include "scenes/SceneBuilders.hpp"

namespace rvd::scene {

void build_Loading_togame(eng::SceneBuilder& b) { build_loader_scene(b, {.to_game = true, .to_world = false}); }

}  // namespace rvd::scene
