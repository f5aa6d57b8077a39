// "Gameplay_Qel": the battle's scene; the battle components join it.
#include "engine/core/SceneBuilder.hpp"
#include "scenes/BattleFxTemplates.hpp"
#include "scenes/SceneBuilders.hpp"

namespace rvd::scene {

void build_Gameplay_Qel(eng::SceneBuilder& b) {
  b.object("Gameplay_Qel");
  BattleFxTemplates::build(b);
}

}  // namespace rvd::scene
