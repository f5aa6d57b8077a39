#pragma once
// ScrollSpring: the spring that settles a scroll view; only its enable flag is used.

#include "engine/core/Component.hpp"

namespace eng::ui {

class ScrollSpring : public Component {};

}  // namespace eng::ui
