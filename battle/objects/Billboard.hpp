#pragma once
// Billboard: keeps its object facing the way the main camera looks, every frame, or once at its
// first frame with `ONCE_BILL` (then it keeps that facing when the camera turns later). Without a
// main camera it leaves the object as it is.
#include "engine/core/Component.hpp"

namespace rvd {

class Billboard : public eng::Component {
 public:
  /// Face the camera once, at the first frame, instead of every frame.
  bool ONCE_BILL = false;

  /// Turns the object so that its forward direction is the main camera's.
  void billboarding();

  void on_start() override;
  void on_frame() override;
};

}  // namespace rvd
