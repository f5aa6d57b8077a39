#pragma once
// CameraLookAt: a camera circling the z axis at depth -10 by the game clock (radius `radius`,
// `vel` radians per second of game time) while it looks at `target`.
#include "engine/core/Component.hpp"
#include "engine/core/Obj.hpp"

namespace rvd {

class CameraLookAt : public eng::Component {
 public:
  /// Depth of the circle.
  static constexpr float kDepth = -10.0f;

  /// The object looked at (optional).
  eng::Obj target;
  /// Radius of the circle in world units.
  float radius = 10;
  /// Angular speed in radians per second of game time.
  float vel = 5;

  void on_frame() override;
};

}  // namespace rvd
