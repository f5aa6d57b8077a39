#pragma once
#include <memory>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace rvd {

class GameServices;

/// Starts the run time of the game services when it is created, unless it runs already. No
/// advertisement is ever shown; this is all that is left of the ad bridge.
class GAD_Admob : public eng::Component {
 public:
  /// The bridge of the running game; set when it is created.
  static eng::Ref<GAD_Admob> instance;

  /// The services whose run time it starts (set by the scene builder; shared with GPC_SaveLoad).
  std::shared_ptr<GameServices> services;

  void on_created() override;
};

}  // namespace rvd
