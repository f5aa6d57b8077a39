#pragma once
// UI_D_Mode_Tower: the panel of the endless tower (mode 10): only the floor after the highest one
// cleared can be started; lower floors show as cleared, higher ones as locked. No sweep.
#include "engine/core/Obj.hpp"
#include "lobby/map/DungeonPanel.hpp"

namespace rvd {

class UI_D_Mode_Tower : public DungeonPanel {
 public:
  static constexpr int kTowerMode = 10;
  static constexpr int kLongStep = 10;

  UI_D_Mode_Tower() {
    MODE = kTowerMode;
    PLUS_RIGHT_LEFT_NUMB = kLongStep;
  }

  /// Shown on a floor already cleared.
  eng::Obj BTN_CLEARED;

  void SetUI_Btns() override;

  /// The one floor that can be started.
  int next_floor() const { return NOW_CAN_GO_STAGE; }

 protected:
  void start_stage() override;

 private:
  int NOW_CAN_GO_STAGE = 1;
};

}  // namespace rvd
