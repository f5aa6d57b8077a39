/*
 * Draws a sideways and an upward force and applies both along the object's own axes, so a tilted
 * bone flies along its tilt.
 */
#include "battle/objects/Item_Zombie_Bone.hpp"

#include "engine/core/Current.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/io/Random.hpp"
#include "engine/physics/Body2D.hpp"

namespace rvd {

namespace {
/// The least upward share of `Speed_y`.
constexpr float kLeastUp = 0.25f;
}  // namespace

void Item_Zombie_Bone::on_start() {
  if (!With_Script) Wing_Bone();
}

void Item_Zombie_Bone::Wing_Bone() {
  eng::Random& random = eng::random();
  x_ = random.range(-Speed_x, Speed_x);
  // The lower bound keeps each throw rising: with Speed_y at 50 the force lies between 12.5 and
  // 50.
  y_ = random.range(kLeastUp * Speed_y, Speed_y);
  eng::Body2D* body = object().find<eng::Body2D>();
  if (!body) return;
  const eng::Vec3 up = transform().up() * y_;
  const eng::Vec3 right = transform().right() * x_;
  body->add_force({up.x, up.y}, eng::ForceMode::Continuous);
  body->add_force({right.x, right.y}, eng::ForceMode::Continuous);
}

}  // namespace rvd
