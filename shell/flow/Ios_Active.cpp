/*
 * Switches on the listed objects when called, skipping empty entries.
 */
#include "shell/flow/Ios_Active.hpp"

#include "engine/core/SceneObject.hpp"

namespace rvd {

void Ios_Active::Active_All() {
  for (const eng::Obj& o : Deactive_Ob)
    if (o) o->set_active(true);
}

}  // namespace rvd
