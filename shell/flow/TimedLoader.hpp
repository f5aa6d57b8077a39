#pragma once
// TimedLoader: what every loading scene shares. When its scene starts it sets the time scale to 1
// (so frame time is real time) and arms its one-shot flag; each frame it adds the frame time to
// `streamtime`, and the first frame at which `streamtime` reaches the wait it leaves, once.
#include "engine/core/Component.hpp"

namespace rvd {

class TimedLoader : public eng::Component {
 public:
  /// Seconds elapsed since the scene started.
  float streamtime = 0;
  /// Set until the loader has left.
  bool boolscene = true;

  void on_start() override;
  void on_frame() override;

 protected:
  /// The wait in seconds.
  virtual float wait_seconds() const = 0;
  /// What the loader does when its scene starts, after the time scale is set.
  virtual void on_scene_start() {}
  /// Where the loader goes when the wait is over.
  virtual void leave() = 0;
  /// Every frame, after the wait test (the progress bar).
  virtual void after_frame() {}
};

}  // namespace rvd
