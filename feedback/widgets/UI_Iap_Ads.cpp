#include "feedback/widgets/UI_Iap_Ads.hpp"

#include <string>

#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/Key.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/io/Random.hpp"
#include "feedback/InputGate.hpp"
#include "feedback/LobbyShop.hpp"

namespace rvd {

namespace {

// The draw that never shows its own panel, and the panel shown instead.
constexpr int kSkippedPanel = 1;
constexpr int kDoubledPanel = 0;

}  // namespace

void UI_Iap_Ads::on_start() {
  close_input_gate();
  SetUI();
  start_routine(WaitDelete(), "WaitDelete");
}

void UI_Iap_Ads::on_frame() {
  if (engine().input().key_down(eng::Key::Escape)) DesThis();
}

void UI_Iap_Ads::SetUI() {
  Ads_Index = engine().random().range(0, static_cast<int>(OB_IAP_ADS.size()));
  if (Ads_Index == kSkippedPanel) Ads_Index = kDoubledPanel;
  for (const eng::Obj& panel : OB_IAP_ADS)
    if (panel) panel->set_active(false);
  if (static_cast<std::size_t>(Ads_Index) >= OB_IAP_ADS.size() ||
      !OB_IAP_ADS[static_cast<std::size_t>(Ads_Index)]) {
    // A popup without panels still closes as usual; it only has nothing to show.
    engine().log().error("UI_Iap_Ads: no offer panel " + std::to_string(Ads_Index));
    return;
  }
  OB_IAP_ADS[static_cast<std::size_t>(Ads_Index)]->set_active(true);
}

void UI_Iap_Ads::togo_shop() {
  open_input_gate();
  open_lobby_shop();
  DesThis();
}

// The back key, a button and the timer can land in one frame: the first closes the popup, and its
// destruction ends the timer and drops the rest.
void UI_Iap_Ads::DesThis() { close_popup(*this, true); }

eng::Routine UI_Iap_Ads::WaitDelete() {
  co_await eng::seconds(kOpenSeconds);
  DesThis();
}

}  // namespace rvd
