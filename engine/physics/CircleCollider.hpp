#pragma once
// CircleCollider: a circle in the flat world, a sphere in the volume world.

#include "engine/physics/Collider.hpp"

namespace eng {

class CircleCollider : public Collider {
 public:
  /// Radius in local units, scaled by the larger of the object's |x| and |y| world scale; usually 0.5.
  float radius = 0.5f;

  CircleCollider() : Collider(Form::Circle) {}

  bool contains(Vec2 world) const override;
  std::array<float, 3> sizes() const override { return {radius, 0, 0}; }
};

}  // namespace eng
