#pragma once
// UIPos_PTES: keeps its UI object over a world object on screen, every frame, by mapping the world
// object's place through the world camera to the viewport and back out through the UI camera. It
// logs both vectors each frame; it serves to check the two cameras against each other.
#include "engine/core/Component.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/view/Camera.hpp"

namespace rvd {

class UIPos_PTES : public eng::Component {
 public:
  /// The world object.
  eng::Obj OB_OBB;
  /// The world camera and the UI camera.
  eng::Ref<eng::Camera> Worldcam;
  eng::Ref<eng::Camera> UIcam;

  void on_frame() override;
};

}  // namespace rvd
