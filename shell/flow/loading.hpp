#pragma once
#include <string>

#include "shell/flow/TimedLoader.hpp"

namespace rvd {

/// A plain loader: turns the music on and loads `NextScene` after `Time_Next` seconds.
class loading : public TimedLoader {
 public:
  int Time_Next = 0;      ///< Seconds to wait (setting).
  std::string NextScene;  ///< The target (setting).

 protected:
  float wait_seconds() const override { return static_cast<float>(Time_Next); }
  void on_scene_start() override;
  void leave() override;
};

}  // namespace rvd
