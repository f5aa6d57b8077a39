#pragma once
// WorldShape: a collider's shape placed in the world at the current transforms, and the overlap
// tests between two of them. Touching edges do not overlap; a point on an edge is inside.

#include "engine/core/Math.hpp"

namespace eng {

class Collider;

struct WorldShape {
  bool circle = true;
  Vec2 centre{};       ///< world x, y
  float z = 0;         ///< world z of the centre (volume world)
  float radius = 0;    ///< circles: world radius
  Vec2 half{};         ///< boxes: half width and half height in world units
  Vec2 axis_x{1, 0};   ///< boxes: the box's own x axis in the world (unit)
  float half_depth = 0;  ///< half extent along z (volume world): radius for circles

  /// The shape of `c` at its object's current world placement.
  static WorldShape of(const Collider& c);
  /// True when the two shapes overlap; `volume` also compares depths along z.
  static bool overlap(const WorldShape& a, const WorldShape& b, bool volume);
  /// True when the world point lies inside (edges included).
  bool contains(Vec2 p) const;
  /// Half the width and half the height of the shape's upright bounding box in the world, rounded
  /// up a little so that shapes whose boxes are apart by this measure can never overlap.
  Vec2 bounds() const;
};

}  // namespace eng
