/*
 * Restarts the target by deactivating and reactivating it; an unset target is skipped.
 */
#include "battle/objects/OnOff_Set.hpp"

#include "engine/core/SceneObject.hpp"

namespace rvd {

void OnOff_Set::pulse() {
  if (!OnOff_Ob) return;
  OnOff_Ob->set_active(false);
  OnOff_Ob->set_active(true);
}

}  // namespace rvd
