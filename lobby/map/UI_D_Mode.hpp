#pragma once
// UI_D_Mode: the panel of a common dungeon (modes 2 to 8 and 12): the dungeon panel with a sweep of
// the stages already cleared, when the scene gives it the sweep button.
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Sprite.hpp"
#include "lobby/map/DungeonPanel.hpp"

namespace rvd {

class UI_D_Mode : public DungeonPanel {
 public:
  /// The sweep button and its image (optional: without them the panel offers no sweep).
  eng::Obj BTN_GO_Pass;
  eng::Ref<eng::ui::Sprite> Sprite_Go_Pass_Btn;

  void SetUI_Btns() override;
  void SetUI_Tickets() override;
  /// Sweeps the stage on show through the map (which tests the gate and the ticket).
  void togo_mode_pass();
};

}  // namespace rvd
