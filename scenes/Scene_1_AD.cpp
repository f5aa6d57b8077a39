// "1_AD": the intro's scene; its sheet reader and intro come with their components.
#include "engine/core/SceneBuilder.hpp"
#include "scenes/SceneBuilders.hpp"

namespace rvd::scene {

void build_1_AD(eng::SceneBuilder& b) { b.object("1_AD"); }

}  // namespace rvd::scene
