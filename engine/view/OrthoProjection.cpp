/*
 * Converts points with the viewport as the middle step: world to screen and back each chain two
 * conversions. Each pair undoes itself as long as the screen has a size.
 */
#include "engine/view/OrthoProjection.hpp"

namespace eng {

float OrthoProjection::aspect() const { return screen_w > 0 && screen_h > 0 ? screen_w / screen_h : 1.0f; }

Vec3 OrthoProjection::world_to_viewport(Vec3 world) const {
  // Brings the point into the camera's frame. With ortho_size 5 on 1080 x 1920, half_w is 2.8125,
  // so a point that far to the right gets x = 1.
  const Vec3 local = rotation.inverse() * (world - position);
  const float half_h = ortho_size > 0 ? ortho_size : 1.0f;
  const float half_w = half_h * aspect();
  return {local.x / (2 * half_w) + 0.5f, local.y / (2 * half_h) + 0.5f, local.z};
}

Vec3 OrthoProjection::viewport_to_world(Vec3 viewport) const {
  // The same fallback as in world_to_viewport, or the two would no longer be inverses.
  const float half_h = ortho_size > 0 ? ortho_size : 1.0f;
  const float half_w = half_h * aspect();
  const Vec3 local{(viewport.x - 0.5f) * (2 * half_w), (viewport.y - 0.5f) * (2 * half_h), viewport.z};
  return position + rotation * local;
}

Vec3 OrthoProjection::viewport_to_screen(Vec3 viewport) const {
  return {viewport.x * screen_w, viewport.y * screen_h, viewport.z};
}

Vec3 OrthoProjection::screen_to_viewport(Vec3 screen) const {
  return {screen_w > 0 ? screen.x / screen_w : 0.0f, screen_h > 0 ? screen.y / screen_h : 0.0f, screen.z};
}

Vec3 OrthoProjection::world_to_screen(Vec3 world) const { return viewport_to_screen(world_to_viewport(world)); }

Vec3 OrthoProjection::screen_to_world(Vec3 screen) const { return viewport_to_world(screen_to_viewport(screen)); }

}  // namespace eng
