// "GamePlay": a developer test scene, reached from the settings screen's test button.
#include "engine/core/SceneBuilder.hpp"
#include "scenes/SceneBuilders.hpp"
#include "shell/flow/fps60.hpp"

namespace rvd::scene {

void build_GamePlay(eng::SceneBuilder& b) { b.add<fps60>(b.object("GamePlay")); }

}  // namespace rvd::scene
