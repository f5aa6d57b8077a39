// "3_SelectMon": the first-partner choice's scene; its screen comes with the choice components.
#include "engine/core/SceneBuilder.hpp"
#include "scenes/SceneBuilders.hpp"

namespace rvd::scene {

void build_3_SelectMon(eng::SceneBuilder& b) { b.object("3_SelectMon"); }

}  // namespace rvd::scene
