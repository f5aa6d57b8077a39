#pragma once
// Lobby_Sp_Infor_Line: one row explaining status condition Sp_Index (1 or more; below, the row is left
// as it is): its icon, name and description. Drawn each time it is shown.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"

namespace rvd {

class Lobby_Sp_Infor_Line : public eng::Component {
 public:
  int Sp_Index = 1;
  eng::Ref<eng::ui::Sprite> Sprite_Icon;
  eng::Ref<eng::ui::Label> Label_Sp_Name, Label_Sp_Value;

  /// Draws the block from the record.
  void SetUI_Enable();
  void on_enabled() override { SetUI_Enable(); }
};

}  // namespace rvd
