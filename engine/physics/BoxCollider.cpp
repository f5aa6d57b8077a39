/*
 * Makes a fresh world shape per call, bypassing the step's cache.
 */
#include "engine/physics/BoxCollider.hpp"

#include "engine/physics/WorldShape.hpp"

namespace eng {

bool BoxCollider::contains(Vec2 world) const { return WorldShape::of(*this).contains(world); }

}  // namespace eng
