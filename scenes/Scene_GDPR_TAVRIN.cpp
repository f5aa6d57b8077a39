// "GDPR_TAVRIN": the consent screen's scene; its screen comes with the consent components.
#include "engine/core/SceneBuilder.hpp"
#include "scenes/SceneBuilders.hpp"

namespace rvd::scene {

void build_GDPR_TAVRIN(eng::SceneBuilder& b) { b.object("GDPR_TAVRIN"); }

}  // namespace rvd::scene
