#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace rvd {

/// Sets the frame rate from the setting "fps" when created (and when asked again).
class FrameManager : public eng::Component {
 public:
  /// The frame manager; set when it is created.
  static eng::Ref<FrameManager> instance;

  void on_created() override;
  /// Vertical sync off, the frame rate from "fps" (1: 45, 2: 30, else 60), the screen never sleeps.
  void SetFrame();

  /// The frame rate for the setting value `fps`.
  static int frame_rate(int fps);
};

}  // namespace rvd
