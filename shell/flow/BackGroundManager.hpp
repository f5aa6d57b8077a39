#pragma once
#include "engine/core/Component.hpp"

namespace rvd {

/// Logs the app going to the background and coming back.
class BackGroundManager : public eng::Component {
 public:
  void on_app_pause(bool paused) override;
  /// Stamps the save record's offline time with the network time and saves.
  void Save_RewardTime();
};

}  // namespace rvd
