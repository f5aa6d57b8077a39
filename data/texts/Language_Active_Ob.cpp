/*
 * Hides the whole list before showing one entry, so whatever was active earlier cannot stay
 * visible beside the current language's object.
 */
#include "data/texts/Language_Active_Ob.hpp"

#include "engine/core/SceneObject.hpp"

namespace rvd {

void Language_Active_Ob::on_start() { SetOb(); }

void Language_Active_Ob::SetOb() {
  for (const eng::Obj& o : OB_ACTIVE) {
    if (o) o->set_active(false);
  }
  const int id = language();
  // Runs after the hiding, so an id outside the list leaves everything hidden.
  if (id < 0 || static_cast<std::size_t>(id) >= OB_ACTIVE.size()) return;
  if (const eng::Obj& shown = OB_ACTIVE[static_cast<std::size_t>(id)]) shown->set_active(true);
}

}  // namespace rvd
