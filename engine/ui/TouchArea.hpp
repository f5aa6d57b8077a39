#pragma once
// TouchArea: the rect the UI toolkit takes presses on. Its enable flag decides whether the object
// can be touched at all: events to an object without an enabled TouchArea are dropped.

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace eng::ui {

class TouchArea : public Component {
 public:
  Vec2 size{100, 100};  ///< width and height in UI units, centred on the object
};

}  // namespace eng::ui
