/*
 * Places a collider in the world as a small value and answers overlap, containment and
 * bounding-box questions from that value. Only `of` reads the collider and its transform, so a
 * shape goes stale once either changes and must then be taken again. Overlap tests use strict
 * comparisons, on squared distances where a circle takes part and on projections between two
 * boxes; containment accepts equality.
 */
#include "engine/physics/WorldShape.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/SceneObject.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CircleCollider.hpp"

namespace eng {
namespace {

float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
// A quarter turn counter-clockwise, (1, 0) to (0, 1), so a unit x axis gives a unit y axis.
Vec2 axis_y(Vec2 axis_x) { return {-axis_x.y, axis_x.x}; }

// Box-local coordinates of a world point.
Vec2 to_local(const WorldShape& box, Vec2 p) {
  const Vec2 d = p - box.centre;
  return {dot(d, box.axis_x), dot(d, axis_y(box.axis_x))};
}

bool circle_box(const WorldShape& c, const WorldShape& b, bool volume) {
  const Vec2 l = to_local(b, c.centre);
  // Clamping the circle's centre to the box gives the box's nearest point, or the centre itself
  // when inside. With half (3, 2) and a centre at local (5, 1) that point is (3, 1) and d2 is 4,
  // so a radius of 2 merely touches. The half sizes must not be negative, since std::clamp needs
  // its low bound first.
  const float qx = std::clamp(l.x, -b.half.x, b.half.x);
  const float qy = std::clamp(l.y, -b.half.y, b.half.y);
  float d2 = (l.x - qx) * (l.x - qx) + (l.y - qy) * (l.y - qy);
  if (volume) {
    const float dz = c.z - b.z;
    const float qz = std::clamp(dz, -b.half_depth, b.half_depth);
    d2 += (dz - qz) * (dz - qz);
  }
  return d2 < c.radius * c.radius;
}

// Half the length of the box's shadow on the unit direction `n`: half (2, 1) turned by 45 degrees
// reaches about 2.12 along x.
float extent_along(const WorldShape& b, Vec2 n) {
  return b.half.x * std::fabs(dot(b.axis_x, n)) + b.half.y * std::fabs(dot(axis_y(b.axis_x), n));
}

bool box_box(const WorldShape& a, const WorldShape& b, bool volume) {
  if (volume && std::fabs(a.z - b.z) >= a.half_depth + b.half_depth) return false;
  const Vec2 d = b.centre - a.centre;
  // Separating axes: two rectangles are apart exactly when their shadows part along one of their
  // own edge directions, so four axes settle it and the first gap ends the search.
  const Vec2 axes[4] = {a.axis_x, axis_y(a.axis_x), b.axis_x, axis_y(b.axis_x)};
  for (const Vec2& n : axes)
    if (std::fabs(dot(d, n)) >= extent_along(a, n) + extent_along(b, n)) return false;
  return true;
}

}  // namespace

WorldShape WorldShape::of(const Collider& c) {
  WorldShape s;
  const Transform& t = c.object().transform();
  const Vec3 centre = t.transform_point({c.offset.x, c.offset.y, 0});
  const Vec3 scale = t.lossy_scale();
  s.centre = {centre.x, centre.y};
  s.z = centre.z;
  // The engine's own two shapes say what they are; any other kind is asked by a cast.
  using Form = Collider::Form;
  const auto* circle = c.form_ == Form::Circle  ? static_cast<const CircleCollider*>(&c)
                       : c.form_ == Form::Other ? dynamic_cast<const CircleCollider*>(&c)
                                                : nullptr;
  const auto* box = c.form_ == Form::Box     ? static_cast<const BoxCollider*>(&c)
                    : c.form_ == Form::Other ? dynamic_cast<const BoxCollider*>(&c)
                                             : nullptr;
  if (circle) {
    s.circle = true;
    // The larger scale is taken so the shape stays a circle: radius 2 under scale (1, -3) becomes
    // 6.
    s.radius = circle->radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
    s.half_depth = s.radius;
  } else if (box) {
    s.circle = false;
    s.half = {box->size.x * std::fabs(scale.x) / 2, box->size.y * std::fabs(scale.y) / 2};
    s.half_depth = box->depth * std::fabs(scale.z) / 2;
    const float rad = t.rotation().z_deg() * (std::numbers::pi_v<float> / 180.0f);
    s.axis_x = {std::cos(rad), std::sin(rad)};
  }
  // A collider that is neither circle nor box leaves here as a circle of radius 0 at its centre.
  return s;
}

bool WorldShape::overlap(const WorldShape& a, const WorldShape& b, bool volume) {
  if (a.circle && b.circle) {
    const float dx = a.centre.x - b.centre.x, dy = a.centre.y - b.centre.y;
    float d2 = dx * dx + dy * dy;
    if (volume) d2 += (a.z - b.z) * (a.z - b.z);
    const float r = a.radius + b.radius;
    return d2 < r * r;
  }
  if (a.circle) return circle_box(a, b, volume);
  // Swapped because circle_box takes the circle first; overlap is symmetric, so the answer holds.
  if (b.circle) return circle_box(b, a, volume);
  return box_box(a, b, volume);
}

Vec2 WorldShape::bounds() const {
  // The float sums below can fall an ulp short of the exact extent; the margin keeps the bound above it.
  constexpr float kMargin = 1.0f + 1e-4f;
  if (circle) return {radius * kMargin, radius * kMargin};
  const Vec2 ay = axis_y(axis_x);
  return {(half.x * std::fabs(axis_x.x) + half.y * std::fabs(ay.x)) * kMargin,
          (half.x * std::fabs(axis_x.y) + half.y * std::fabs(ay.y)) * kMargin};
}

bool WorldShape::contains(Vec2 p) const {
  if (circle) {
    const float dx = p.x - centre.x, dy = p.y - centre.y;
    return dx * dx + dy * dy <= radius * radius;
  }
  const Vec2 l = to_local(*this, p);
  return std::fabs(l.x) <= half.x && std::fabs(l.y) <= half.y;
}

}  // namespace eng
