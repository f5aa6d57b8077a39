#pragma once
// BoxCollider: a rectangle turned with the object's z angle and scaled with it; in the volume world
// a box of that rectangle times `depth` along z.

#include "engine/physics/Collider.hpp"

namespace eng {

class BoxCollider : public Collider {
 public:
  Vec2 size{1, 1};   ///< width and height in local units
  float depth = 1;   ///< extent along z in local units; used by the volume world only

  BoxCollider() : Collider(Form::Box) {}

  bool contains(Vec2 world) const override;
  std::array<float, 3> sizes() const override { return {size.x, size.y, depth}; }
};

}  // namespace eng
