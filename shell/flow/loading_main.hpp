#pragma once
#include "shell/flow/TimedLoader.hpp"

namespace rvd {

/// "Loading_tolobby_main": marks the scene as loading and goes to the lobby after `Time_Next`.
class loading_main : public TimedLoader {
 public:
  float Time_Next = 2.0f;  ///< Seconds to wait.

 protected:
  float wait_seconds() const override { return Time_Next; }
  void on_scene_start() override;
  void leave() override;
};

}  // namespace rvd
