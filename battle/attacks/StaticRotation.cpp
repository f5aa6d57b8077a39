/*
 * Copies the spawn factory's reference rotation onto a skill object once, so later turns of the
 * reference do not carry over.
 */
#include "battle/attacks/StaticRotation.hpp"

#include "battle/spawn/ItemManager_InBattle.hpp"
#include "engine/core/SceneObject.hpp"

namespace rvd {

void take_static_rotation(eng::Component& skill) {
  const ItemManager_InBattle* factory = ItemManager_InBattle::instance.get();
  if (!factory || !factory->Default_Object) return;
  skill.transform().set_rotation(factory->Default_Object->transform().rotation());
}

}  // namespace rvd
