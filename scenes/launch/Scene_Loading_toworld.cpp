// "Loading_toworld": the loader into the world.
#include "engine/core/SceneBuilder.hpp"
#include "scenes/launch/LoaderScene.hpp"
#include "scenes/SceneBuilders.hpp"

namespace rvd::scene {

void build_Loading_toworld(eng::SceneBuilder& b) { build_loader_scene(b, {.to_game = true, .to_world = true}); }

}  // namespace rvd::scene
