#pragma once
// Letterbox: where the phone's screen sits in a window of another size. The screen is scaled to
// fit, keeping its aspect, and centred; the rest of the window stays dark. Window pixels count from
// the top left, screen pixels from the bottom left (as eng::Input takes them).

#include <optional>

#include "engine/core/Math.hpp"

namespace eng::window {

struct Letterbox {
  int x = 0, y = 0;  ///< top left of the drawn screen in window pixels
  int w = 0, h = 0;  ///< its size in window pixels; 0 when the window has no room
  float scale = 0;   ///< window pixels per screen pixel
  int screen_w = 0, screen_h = 0;

  /// The screen of `screen_w` × `screen_h` fitted into a window of `out_w` × `out_h`.
  static Letterbox fit(int screen_w, int screen_h, int out_w, int out_h);
  /// True when nothing can be drawn (a window or screen of no size).
  bool empty() const { return w <= 0 || h <= 0; }
  /// The screen pixel under window pixel (`wx`, `wy`); nothing outside the drawn screen.
  std::optional<Vec2> to_screen(float wx, float wy) const;
  /// The window pixel of screen pixel `p`.
  Vec2 to_window(Vec2 p) const;
};

}  // namespace eng::window
