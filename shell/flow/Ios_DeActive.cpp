/*
 * Switches off the listed objects when called, skipping empty entries.
 */
#include "shell/flow/Ios_DeActive.hpp"

#include "engine/core/SceneObject.hpp"

namespace rvd {

void Ios_DeActive::Active_All() {
  for (const eng::Obj& o : Deactive_Ob)
    if (o) o->set_active(false);
}

}  // namespace rvd
