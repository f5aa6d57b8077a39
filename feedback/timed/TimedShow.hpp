#pragma once
// The show and hide step of the timed components.
#include <string_view>

#include "engine/core/Obj.hpp"
#include "engine/core/SceneObject.hpp"

namespace eng {
class Component;
}

namespace rvd {

/// Shows or hides `o`. A required object that is not set (or no longer exists) writes an error line
/// naming `owner`'s type and `field`, and the sequence goes on without it.
void set_shown(const eng::Component& owner, const eng::Obj& o, bool on, std::string_view field);

}  // namespace rvd
