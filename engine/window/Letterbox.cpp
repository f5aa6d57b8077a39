/*
 * Fits a screen into a window and converts points both ways, flipping y because the two count it
 * from opposite edges.
 */
#include "engine/window/Letterbox.hpp"

#include <algorithm>
#include <cmath>

namespace eng::window {

Letterbox Letterbox::fit(int screen_w, int screen_h, int out_w, int out_h) {
  Letterbox b;
  b.screen_w = screen_w;
  b.screen_h = screen_h;
  if (screen_w <= 0 || screen_h <= 0 || out_w <= 0 || out_h <= 0) return b;
  // The tighter side decides: 1080 x 1920 in 1000 x 960 gives min(0.926, 0.5) = 0.5, so a 540 x
  // 960 picture at x = 230.
  b.scale = std::min(static_cast<float>(out_w) / static_cast<float>(screen_w),
                     static_cast<float>(out_h) / static_cast<float>(screen_h));
  b.w = std::min(out_w, static_cast<int>(std::lround(static_cast<float>(screen_w) * b.scale)));
  b.h = std::min(out_h, static_cast<int>(std::lround(static_cast<float>(screen_h) * b.scale)));
  b.x = (out_w - b.w) / 2;
  b.y = (out_h - b.h) / 2;
  return b;
}

std::optional<Vec2> Letterbox::to_screen(float wx, float wy) const {
  if (empty()) return std::nullopt;
  const float lx = wx - static_cast<float>(x), ly = wy - static_cast<float>(y);
  // The right and bottom edges are outside; the negated test also turns NaN away.
  if (!(lx >= 0 && ly >= 0 && lx < static_cast<float>(w) && ly < static_cast<float>(h))) return std::nullopt;
  return Vec2{lx / scale, static_cast<float>(screen_h) - ly / scale};
}

Vec2 Letterbox::to_window(Vec2 p) const {
  return {static_cast<float>(x) + p.x * scale,
          static_cast<float>(y) + (static_cast<float>(screen_h) - p.y) * scale};
}

}  // namespace eng::window
