#pragma once
// UiSpace: where UI units land on the screen. The widgets under a UiRoot are laid out in UI units,
// virtual_height of them per screen height, centred on the UI camera (or, without one, on the root).
// Drawing and the window's taps use the same space, so a tap lands on what is drawn under it.

#include <optional>

#include "engine/core/Math.hpp"

namespace eng {
class Camera;
class SceneObject;
}  // namespace eng

namespace eng::window {

struct UiSpace {
  Vec2 centre{};           ///< the UI point at the middle of the screen
  float units_per_px = 1;  ///< UI units per screen pixel
  float screen_w = 1080, screen_h = 1920;

  /// The screen pixel (from the bottom left) of a UI point.
  Vec2 to_screen(Vec2 ui) const;
  /// The UI point under a screen pixel.
  Vec2 to_ui(Vec2 px) const;
};

/// The UI space of the widgets under `o`'s nearest UiRoot on a screen of `screen_w` × `screen_h`,
/// centred on `ui_camera` when given; nothing when `o` is under no UiRoot.
std::optional<UiSpace> ui_space_of(const SceneObject& o, const Camera* ui_camera, int screen_w, int screen_h);

/// The rectangle a widget or touch area of `size` with `pivot` covers at world `position` and
/// world `scale`, in UI units: x, y its bottom left, w, h its size (0 when hidden).
struct UiRect {
  float x = 0, y = 0, w = 0, h = 0;
  bool contains(Vec2 p) const { return w > 0 && h > 0 && p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
};
UiRect ui_rect(Vec3 position, Vec3 scale, Vec2 size, Vec2 pivot);

}  // namespace eng::window
