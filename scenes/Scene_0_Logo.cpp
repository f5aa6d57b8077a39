// "0_Logo": the first scene of the game. It brings up the carried managers; the launch chain's screens
// will start here too. Until they exist the scene holds nothing else.
#include "engine/core/SceneBuilder.hpp"
#include "scenes/Managers.hpp"
#include "scenes/SceneBuilders.hpp"
#include "scenes/SceneRegistry.hpp"

namespace rvd::scene {

void build_0_Logo(eng::SceneBuilder& b) {
  // Coming back to the first scene keeps the managers carried from the first visit.
  if (!Managers::carried(b.engine())) Managers::build(b, Managers::kCarried, SceneRegistry::first_scene());
}

}  // namespace rvd::scene
