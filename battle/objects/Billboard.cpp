/*
 * Turns the object parallel to the camera's view instead of toward the camera's position, so where
 * it stands doesn't change its facing.
 */
#include "battle/objects/Billboard.hpp"

#include "engine/core/Transform.hpp"
#include "engine/view/Camera.hpp"

namespace rvd {

void Billboard::billboarding() {
  if (const eng::Camera* camera = eng::main_camera())
    transform().set_rotation(eng::Quat::look(camera->transform().forward()));
}

void Billboard::on_start() {
  if (ONCE_BILL) billboarding();
}

void Billboard::on_frame() {
  if (!ONCE_BILL) billboarding();
}

}  // namespace rvd
