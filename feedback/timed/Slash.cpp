/*
 * Adds speed times frame time to a stored scale and writes that to the transform.
 */
#include "feedback/timed/Slash.hpp"
#include "engine/core/Current.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Time.hpp"

namespace rvd {

void Slash::on_frame() {
  const float dt = eng::time().delta();
  Vec3_Scale.x += speed.x * dt;
  Vec3_Scale.y += speed.y * dt;
  // From y = 1 at speed -2 the scale reaches 0 after half a second and is held there.
  if (Vec3_Scale.y < 0.0f) Vec3_Scale.y = 0.0f;
  Vec3_Scale.z = 1.0f;
  transform().set_local_scale(Vec3_Scale);
}

}  // namespace rvd
