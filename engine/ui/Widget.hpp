#pragma once
// Widget: the common part of every UI element (data only; a renderer reads it). Widgets under a
// UiRoot are drawn by the UI camera in order of depth, then creation id.

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace eng::ui {

class Widget : public Component {
 public:
  Vec2 size{100, 100};     ///< width and height in UI units
  Vec2 pivot{0.5f, 0.5f};  ///< the point of the rect at the object's position, 0..1 from the bottom left
  int depth = 0;           ///< higher draws later (on top)
  Color color;             ///< tint; alpha in color.a
};

}  // namespace eng::ui
