#include "feedback/scene/CameraLookAt.hpp"

#include <cmath>

#include "engine/core/Engine.hpp"

namespace rvd {

void CameraLookAt::on_frame() {
  const float t = static_cast<float>(engine().time().now());
  const float angle = t * vel;
  const eng::Vec3 here{radius * std::cos(angle), radius * std::sin(angle), kDepth};
  transform().set_position(here);
  if (target) transform().set_rotation(eng::Quat::look(target->transform().position() - here));
}

}  // namespace rvd
