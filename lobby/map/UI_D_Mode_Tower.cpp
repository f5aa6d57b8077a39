#include "lobby/map/UI_D_Mode_Tower.hpp"

#include <algorithm>
#include <cstdint>

#include "feedback/widgets/ScreenKit.hpp"

namespace rvd {

void UI_D_Mode_Tower::start_stage() {
  DungeonPanel::start_stage();
  // Not held to the last floor: once all are cleared no floor matches, and nothing can start.
  NOW_CAN_GO_STAGE = static_cast<int>(std::min<long long>(static_cast<long long>(MAX_CLEARED_STAGE) + 1, INT32_MAX));
}

void UI_D_Mode_Tower::SetUI_Btns() {
  draw_arrows();
  show(BTN_GO, NOW_STAGE == NOW_CAN_GO_STAGE);
  show(BTN_CLEARED, NOW_STAGE < NOW_CAN_GO_STAGE);
  show(BTN_LOCK, NOW_STAGE > NOW_CAN_GO_STAGE);
}

}  // namespace rvd
