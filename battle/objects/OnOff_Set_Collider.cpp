/*
 * Supplies the pulse that switches a collider off and on; a missing collider is skipped.
 */
#include "battle/objects/OnOff_Set_Collider.hpp"

#include "engine/physics/Collider.hpp"

namespace rvd {

void OnOff_Set_Collider::pulse() {
  eng::Collider* collider = OnOff_Ob.get();
  if (!collider) return;
  collider->set_enabled(false);
  collider->set_enabled(true);
}

}  // namespace rvd
