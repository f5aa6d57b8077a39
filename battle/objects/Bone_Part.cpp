/*
 * Draws one random force at the first frame and applies it to the body.
 */
#include "battle/objects/Bone_Part.hpp"

#include "engine/core/Current.hpp"
#include "engine/io/Random.hpp"
#include "engine/physics/Body2D.hpp"

namespace rvd {

void Bone_Part::on_start() { Added_Bone_Push(); }

void Bone_Part::Added_Bone_Push() {
  eng::Random& random = eng::random();
  const float x = random.range(-Pow, Pow);
  const float y = random.range(0.0f, Pow);
  // Stored before the body is checked, so push() reports the draw even without one.
  Bone_Vec2 = {x, y};
  if (eng::Body2D* body = thisrid.get()) body->add_force(Bone_Vec2, eng::ForceMode::Continuous);
}

}  // namespace rvd
