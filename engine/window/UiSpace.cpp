/*
 * Converts between UI units and screen pixels and works out the rectangles laid out in them. The
 * scale comes from the screen's height alone, so a wider screen shows more units across, not
 * larger ones.
 */
#include "engine/window/UiSpace.hpp"

#include <cmath>

#include "engine/core/SceneObject.hpp"
#include "engine/ui/UiRoot.hpp"
#include "engine/view/Camera.hpp"

namespace eng::window {

Vec2 UiSpace::to_screen(Vec2 ui) const {
  return {screen_w / 2 + (ui.x - centre.x) / units_per_px, screen_h / 2 + (ui.y - centre.y) / units_per_px};
}

Vec2 UiSpace::to_ui(Vec2 px) const {
  return {centre.x + (px.x - screen_w / 2) * units_per_px, centre.y + (px.y - screen_h / 2) * units_per_px};
}

std::optional<UiSpace> ui_space_of(const SceneObject& o, const Camera* ui_camera, int screen_w,
                                   int screen_h) {
  const SceneObject* root = nullptr;
  const ui::UiRoot* ui_root = nullptr;
  // The climb starts at `o` itself; when it stops at a UiRoot, `root` is the object holding it.
  for (const SceneObject* p = &o; p && !ui_root; p = p->parent().get()) {
    ui_root = p->find<ui::UiRoot>();
    root = p;
  }
  if (!ui_root || screen_h <= 0) return std::nullopt;
  UiSpace s;
  s.screen_w = static_cast<float>(screen_w);
  s.screen_h = static_cast<float>(screen_h);
  const float height = ui_root->virtual_height > 0 ? ui_root->virtual_height : 1;
  // 1280 units on 1920 pixels give 2/3 unit per pixel, so 300 pixels right of the middle is 200
  // units right of the centre. The fallback height of 1 keeps this above zero, as to_screen
  // divides by it.
  s.units_per_px = height / s.screen_h;
  const Vec3 c = ui_camera ? ui_camera->transform().position() : root->transform().position();
  s.centre = {c.x, c.y};
  return s;
}

UiRect ui_rect(Vec3 position, Vec3 scale, Vec2 size, Vec2 pivot) {
  // A mirrored object covers the same area, hence the absolute scale.
  const float w = size.x * std::fabs(scale.x), h = size.y * std::fabs(scale.y);
  // Written as a negated test so that NaN is turned away too.
  if (!(w > 0) || !(h > 0)) return {};
  return {position.x - pivot.x * w, position.y - pivot.y * h, w, h};
}

}  // namespace eng::window
