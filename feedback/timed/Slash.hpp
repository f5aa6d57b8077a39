#pragma once
// Slash: a slash effect that stretches or shrinks every frame: its scale grows by `speed` per
// second in x and y (z stays 1). The y scale stops at 0; the x scale has no lower bound, so a
// negative speed mirrors it.
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace rvd {

class Slash : public eng::Component {
 public:
  /// Growth of the scale per second of game time in x and y; z has no effect.
  eng::Vec3 speed{1, 1, 1};

  /// The scale now.
  eng::Vec3 scale() const { return Vec3_Scale; }

  void on_frame() override;

 private:
  eng::Vec3 Vec3_Scale{1, 1, 1};
};

}  // namespace rvd
