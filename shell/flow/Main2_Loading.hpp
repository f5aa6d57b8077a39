#pragma once
#include <string>

#include "shell/flow/TimedLoader.hpp"

namespace rvd {

/// "2_Main": turns the music on and, after `Time_Next` seconds, goes to the first-partner choice on
/// a new game (no partner stored in the save record) or towards the lobby otherwise.
class Main2_Loading : public TimedLoader {
 public:
  int Time_Next = 0;             ///< Seconds to wait (setting).
  std::string NextScene;         ///< The way to the lobby, once a partner is stored (setting).
  std::string NextScene_Select;  ///< The first-partner choice (setting).

 protected:
  float wait_seconds() const override { return static_cast<float>(Time_Next); }
  void on_scene_start() override;
  void leave() override;
};

}  // namespace rvd
