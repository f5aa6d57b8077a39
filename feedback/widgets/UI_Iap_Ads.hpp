#pragma once
// UI_Iap_Ads: the lobby's offer popup. It shows one of its offer panels at random and keeps the
// input gate closed while it is open. It closes after 30 seconds of game time, on the back key, on
// its close button, or on its shop button, which also opens the shop's first page; whichever comes
// first closes it, with the standard click, and gives the gate back.
//
// The panel is drawn uniformly, but a draw of panel 1 shows panel 0: panel 1 never shows, and
// panel 0 comes up twice as often as each of the others.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Routine.hpp"

namespace rvd {

class UI_Iap_Ads : public eng::Component {
 public:
  /// Seconds of game time the popup stays open without input.
  static constexpr float kOpenSeconds = 30.0f;

  /// The offer panels, one of which is shown (at least one).
  std::vector<eng::Obj> OB_IAP_ADS;

  /// Draws the panel and shows it alone.
  void SetUI();
  /// The shop button: opens the shop's first page, then closes the popup.
  void togo_shop();
  /// Closes the popup: the gate opened again, the standard click, the popup's object destroyed.
  void DesThis();
  /// The timed close: `DesThis` after 30 seconds of game time.
  eng::Routine WaitDelete();

  /// Closes the gate, shows a panel and starts the timed close.
  void on_start() override;
  /// The back key closes the popup in the frame it goes down.
  void on_frame() override;

 private:
  int Ads_Index = 0;  ///< the panel shown
};

}  // namespace rvd
