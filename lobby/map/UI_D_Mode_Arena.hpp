#pragma once
// UI_D_Mode_Arena: the panel of the arena (mode 11 on the map): the mode's name and the player's
// arena points instead of a stage, and no paging. Its start and lock buttons stay as the scene sets
// them. No sweep. It shows no drop from the stage vector: the arena's opponent and material are
// drawn when a run starts, so a preview would show a draw the run never uses, and each redraw would
// spend the game's one random stream and change every roll after it.
#include "lobby/map/DungeonPanel.hpp"

namespace rvd {

class UI_D_Mode_Arena : public DungeonPanel {
 public:
  /// The player's arena points, as last drawn.
  int Arena_Point = 0;

  void SetUI_Eqs() override;
  void SetUI_Btns() override;

 protected:
  void draw_names() override;
};

}  // namespace rvd
