// "Loading_tolobby_main": the first way into the lobby, after the launch chain or the partner choice.
#include "engine/core/SceneBuilder.hpp"
#include "scenes/SceneBuilders.hpp"
#include "shell/flow/loading_main.hpp"

namespace rvd::scene {

void build_Loading_tolobby_main(eng::SceneBuilder& b) { b.add<loading_main>(b.object("loading_main")); }

}  // namespace rvd::scene
