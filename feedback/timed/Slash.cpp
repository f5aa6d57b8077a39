#include "feedback/timed/Slash.hpp"

#include "engine/core/Engine.hpp"

namespace rvd {

void Slash::on_frame() {
  const float dt = engine().time().delta();
  Vec3_Scale.x += speed.x * dt;
  Vec3_Scale.y += speed.y * dt;
  if (Vec3_Scale.y < 0.0f) Vec3_Scale.y = 0.0f;
  Vec3_Scale.z = 1.0f;
  transform().set_local_scale(Vec3_Scale);
}

}  // namespace rvd
