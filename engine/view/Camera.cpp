/*
 * Builds a fresh projection from the object's placement and the device's screen size at each call,
 * so nothing has to be updated when either changes. The conversions all go through it, and the two
 * lookups share one search that differs only in the flag tested.
 */
#include "engine/view/Camera.hpp"

#include "engine/core/Engine.hpp"
#include "engine/io/DeviceInfo.hpp"

namespace eng {
namespace {

Camera* first_camera(bool Camera::*flag) {
  if (!has_current()) return nullptr;
  return current().first_live<Camera>([flag](const Camera& cam) { return cam.*flag; });
}

}  // namespace

OrthoProjection Camera::projection() const {
  const Transform& t = transform();
  const DeviceInfo& d = engine().device();
  return {t.position(), t.rotation(), ortho_size, static_cast<float>(d.screen_w), static_cast<float>(d.screen_h)};
}

Vec3 Camera::world_to_viewport(Vec3 world) const { return projection().world_to_viewport(world); }
Vec3 Camera::viewport_to_world(Vec3 viewport) const { return projection().viewport_to_world(viewport); }
// A z of 0 puts the point in the camera's own plane.
Vec3 Camera::screen_to_world(Vec2 px) const { return projection().screen_to_world({px.x, px.y, 0}); }
Vec3 Camera::world_to_screen(Vec3 world) const { return projection().world_to_screen(world); }

Camera* main_camera() { return first_camera(&Camera::is_main); }
Camera* ui_camera() { return first_camera(&Camera::is_ui); }

}  // namespace eng
