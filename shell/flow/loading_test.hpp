#pragma once
#include <string>

#include "shell/flow/TimedLoader.hpp"

namespace rvd {

/// A developer loader: loads `NextScene` after `Time_Next` seconds, or at once by ToNextScene.
class loading_test : public TimedLoader {
 public:
  int Time_Next = 0;      ///< Seconds to wait (setting).
  std::string NextScene;  ///< The target (setting).

  /// Loads NextScene now.
  void ToNextScene();

 protected:
  float wait_seconds() const override { return static_cast<float>(Time_Next); }
  void leave() override { ToNextScene(); }
};

}  // namespace rvd
