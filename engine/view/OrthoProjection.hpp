#pragma once
// Coordinate conversions of an orthographic camera: world, viewport (0..1 across the view, z the
// distance in front of the camera) and screen pixels (from the bottom left, y up).

#include "engine/core/Math.hpp"

namespace eng {

struct OrthoProjection {
  Vec3 position{};         ///< camera position in world units
  Quat rotation{};         ///< camera rotation; it looks along its own +z
  float ortho_size = 5;    ///< half the view height in world units
  float screen_w = 1080;   ///< screen width in pixels
  float screen_h = 1920;   ///< screen height in pixels

  /// Width over height of the screen; 1 for a degenerate screen.
  float aspect() const;
  /// (0,0) bottom left, (1,1) top right of the view; z = distance in front of the camera.
  Vec3 world_to_viewport(Vec3 world) const;
  Vec3 viewport_to_world(Vec3 viewport) const;
  /// Pixels from the bottom left; z as in the viewport.
  Vec3 world_to_screen(Vec3 world) const;
  /// The world point under a pixel at distance z in front of the camera.
  Vec3 screen_to_world(Vec3 screen) const;
  Vec3 viewport_to_screen(Vec3 viewport) const;
  Vec3 screen_to_viewport(Vec3 screen) const;
};

}  // namespace eng
