/*
 * Tests the point against a shape built from current values.
 */
#include "engine/physics/CircleCollider.hpp"

#include "engine/physics/WorldShape.hpp"

namespace eng {

bool CircleCollider::contains(Vec2 world) const { return WorldShape::of(*this).contains(world); }

}  // namespace eng
