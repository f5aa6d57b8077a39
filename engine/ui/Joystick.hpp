#pragma once
// Joystick: an on-screen stick; the driver or a test sets its position.

#include "engine/ui/Widget.hpp"

namespace eng::ui {

class Joystick : public Widget {
 public:
  Vec2 position{};  ///< −1..1 on each axis; (0, 0) at rest
};

}  // namespace eng::ui
