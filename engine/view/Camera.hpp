#pragma once
// Camera: an orthographic view from its object's world placement (it looks along its own +z).
// The screen size comes from the engine's DeviceInfo. The main camera draws the world; a UI camera
// draws the widgets under a UiRoot (its scene builder sets ortho_size to the root's virtual height / 2,
// so one world unit is one UI unit).

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/view/OrthoProjection.hpp"

namespace eng {

class Camera : public Component {
 public:
  float ortho_size = 5;      ///< half the view height in world units (18 to 30 in the game's scenes)
  bool is_main = false;      ///< the world camera taps and rays go through
  bool is_ui = false;        ///< the camera that handles UI input
  Color clear{0, 0, 0, 1};   ///< background colour

  /// The projection at the current placement and screen size.
  OrthoProjection projection() const;
  Vec3 world_to_viewport(Vec3 world) const;
  Vec3 viewport_to_world(Vec3 viewport) const;
  /// The world point under a screen pixel (from the bottom left), in the camera's own plane.
  Vec3 screen_to_world(Vec2 px) const;
  /// Pixels from the bottom left; z is the distance in front of the camera.
  Vec3 world_to_screen(Vec3 world) const;
};

/// The first enabled main camera on an active object, in creation order; nullptr when none.
Camera* main_camera();
/// The first enabled UI camera on an active object, in creation order; nullptr when none.
Camera* ui_camera();

}  // namespace eng
