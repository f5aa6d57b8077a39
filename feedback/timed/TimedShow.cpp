/*
 * Sets an object's active state for the timed routines. A handle that resolves to nothing becomes
 * an error line instead of a stop, so the calling routine carries on to its next step.
 */
#include "feedback/timed/TimedShow.hpp"

#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Current.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/io/DebugLog.hpp"

namespace rvd {

void set_shown(const eng::Component& owner, const eng::Obj& o, bool on, std::string_view field) {
  if (eng::SceneObject* p = o.get()) {
    p->set_active(on);
    return;
  }
  eng::log().error(owner.type_name() + " on '" + owner.object().name() + "': " + std::string(field) +
                   " is not set");
}

}  // namespace rvd
