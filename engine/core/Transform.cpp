/*
 * Derives world placement on demand by walking up the parent chain, so nothing in world space is
 * stored. World setters go the other way: they convert the value into the parent's space, store it
 * as a local one and then take a new stamp. A caller can keep a computed result for as long as the
 * highest stamp along the chain stays the same.
 */
#include "engine/core/Transform.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"

namespace eng {

namespace {
float safe_div(float a, float b) { return b == 0.0f ? 0.0f : a / b; }
}  // namespace

void Transform::changed() { stamp_ = owner_->engine().next_placement_stamp(); }

std::uint64_t Transform::placement_stamp() const {
  // Stamps grow with every change anywhere, so a change in the chain raises its highest stamp, and
  // a new parent link is itself a change.
  std::uint64_t stamp = stamp_;
  for (const Transform* p = parent(); p; p = p->parent()) stamp = std::max(stamp, p->stamp_);
  return stamp;
}

const Transform* Transform::parent() const {
  const SceneObject* p = owner_->parent_ptr();
  return p ? &p->transform() : nullptr;
}

Vec3 Transform::transform_point(Vec3 local) const {
  const Vec3 in_parent = pos_ + rot_ * Vec3::scaled(scale_, local);
  const Transform* p = parent();
  return p ? p->transform_point(in_parent) : in_parent;
}

// Undoes transform_point in reverse order: the ancestors first, then this object's offset,
// rotation and scale.
Vec3 Transform::inverse_transform_point(Vec3 world) const {
  const Transform* p = parent();
  const Vec3 in_parent = p ? p->inverse_transform_point(world) : world;
  const Vec3 v = rot_.inverse() * (in_parent - pos_);
  return {safe_div(v.x, scale_.x), safe_div(v.y, scale_.y), safe_div(v.z, scale_.z)};
}

Vec3 Transform::position() const {
  const Transform* p = parent();
  return p ? p->transform_point(pos_) : pos_;
}

void Transform::set_position(Vec3 world) {
  const Transform* p = parent();
  // With an unrotated root parent at x = 10 and scale 2, world x = 14 is stored as (14 - 10) / 2 =
  // 2.
  pos_ = p ? p->inverse_transform_point(world) : world;
  changed();
}

Quat Transform::rotation() const {
  const Transform* p = parent();
  return p ? (p->rotation() * rot_).normalized() : rot_;
}

void Transform::set_rotation(Quat world) {
  const Transform* p = parent();
  rot_ = p ? (p->rotation().inverse() * world).normalized() : world.normalized();
  changed();
}

Vec3 Transform::lossy_scale() const {
  const Transform* p = parent();
  return p ? Vec3::scaled(p->lossy_scale(), scale_) : scale_;
}

Vec3 Transform::right() const { return rotation() * Vec3{1, 0, 0}; }
Vec3 Transform::up() const { return rotation() * Vec3{0, 1, 0}; }
Vec3 Transform::forward() const { return rotation() * Vec3{0, 0, 1}; }

// Going through the world position keeps a scaled parent from stretching the step.
void Transform::translate_local(Vec3 d) { set_position(position() + rotation() * d); }

}  // namespace eng
