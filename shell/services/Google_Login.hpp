#pragma once
#include "engine/core/Component.hpp"

namespace rvd {

/// An empty component of the lobby's sign-in object: no fields, no behaviour.
class Google_Login : public eng::Component {};

}  // namespace rvd
