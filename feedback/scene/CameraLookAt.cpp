/*
 * Derives the position from the absolute clock instead of adding up steps, so the frame rate does
 * not alter the path.
 */
#include "feedback/scene/CameraLookAt.hpp"
#include "engine/core/Current.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Time.hpp"

#include <cmath>

namespace rvd {

void CameraLookAt::on_frame() {
  const float t = static_cast<float>(eng::time().now());
  const float angle = t * vel;
  const eng::Vec3 here{radius * std::cos(angle), radius * std::sin(angle), kDepth};
  transform().set_position(here);
  // The view direction runs from the new position; without a target the rotation stays as it was.
  if (target) transform().set_rotation(eng::Quat::look(target->transform().position() - here));
}

}  // namespace rvd
