#pragma once
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace rvd {

/// App-wide globals: the build's version text, the per-launch resets of a few settings and the
/// screen-shape test.
class Global_GameData : public eng::Component {
 public:
  /// Screens narrower than this width-to-height ratio are very tall (a notch).
  static constexpr float kNotchAspect = 0.5f;

  /// The globals component; set when it is created.
  static eng::Ref<Global_GameData> instance;

  /// The build's version text (a scene setting), stored in "VERSION" when created.
  std::string Version;

  /// Sets `instance`, stores "VERSION" and runs SetData_Start.
  void on_created() override;
  /// Starts every launch with no pending mode selection, no repeat runs and a fresh ad-pack reminder:
  /// writes 0 to "LOBBY_MODE_SELECT", "REPEAT_NUM", "IAP_ADS_ONCE" and "IAP_ADS".
  void SetData_Start();
  /// True when the screen's width divided by its height is below 0.5; no side effect.
  bool Check_Norch() const;
};

}  // namespace rvd
