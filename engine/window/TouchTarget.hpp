#pragma once
// TouchTarget: the object a tap on the screen reaches, as the UI toolkit finds it on a phone: of the
// enabled touch areas on active objects under a UiRoot whose rect holds the point, the one on top
// (its object's widgets drawn last: highest depth, then the latest made).

#include "engine/core/Math.hpp"
#include "engine/core/Obj.hpp"

namespace eng {
class Engine;
}  // namespace eng

namespace eng::window {

/// The object under screen pixel `px` (from the bottom left) of `e`'s screen; empty when none.
Obj touch_target(const Engine& e, Vec2 px);

}  // namespace eng::window
