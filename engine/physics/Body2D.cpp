/*
 * Collects continuous forces between fixed steps and spends them in one: velocity is updated
 * first, and the new velocity then moves the object, leaving its z alone.
 */
#include "engine/physics/Body2D.hpp"

#include <algorithm>

#include "engine/core/SceneObject.hpp"

namespace eng {

void Body2D::add_force(Vec2 f, ForceMode m) {
  if (type != BodyType::Dynamic) return;
  sleeping_ = false;
  if (m == ForceMode::Impulse) {
    velocity = velocity + f * (1.0f / std::max(mass, kMinMass));
  } else {
    force_ = force_ + f;
  }
}

void Body2D::sleep() {
  velocity = {};
  force_ = {};
  sleeping_ = true;
}

void Body2D::integrate(Vec2 gravity, float h) {
  if (sleeping_ && !(velocity == Vec2{})) sleeping_ = false;  // a velocity set by hand wakes it
  if (type == BodyType::Static || sleeping_) {
    force_ = {};
    return;
  }
  if (type == BodyType::Dynamic) {
    const float inv_mass = 1.0f / std::max(mass, kMinMass);
    velocity = velocity + (force_ * inv_mass + gravity * gravity_scale) * h;
    // Dividing keeps the velocity's direction however strong the drag: with h = 0.02 and drag = 50
    // the divisor is 2, halving the speed.
    if (drag > 0) velocity = velocity * (1.0f / (1.0f + h * drag));
  }
  force_ = {};
  Transform& t = transform();
  const Vec3 p = t.position();
  t.set_position({p.x + velocity.x * h, p.y + velocity.y * h, p.z});
}

}  // namespace eng
