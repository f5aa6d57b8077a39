#pragma once
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace rvd {

/// The network's country code as the phone's telephony service reports it (the engine's device
/// information stands in for it): a two-letter code, or an empty text when there is no network.
class GetCountryCode : public eng::Component {
 public:
  /// The country-code component; set when it is created.
  static eng::Ref<GetCountryCode> instance;

  /// Draws the code on a debug button at the top-left corner (setting).
  bool TestMode = false;
  /// The code read when the object was created.
  std::string STRING_LANG;

  /// Sets `instance` and reads the code into STRING_LANG.
  void on_created() override;
  /// While TestMode: a 100 x 100 pixel button at the top-left corner labelled with STRING_LANG,
  /// which does nothing.
  void on_gui(eng::DebugGui& gui) override;

  /// Asks the platform for the code afresh, logs "COUNTRY NAME :::: " followed by it and returns it
  /// as the platform gives it.
  std::string GetGDPRCoumtryCode();

  /// The code a consent check uses: GetGDPRCoumtryCode of the scene's component; empty when the
  /// scene has none (the platform cannot give a code), so the check counts as outside the EU.
  static std::string network_code();
};

}  // namespace rvd
