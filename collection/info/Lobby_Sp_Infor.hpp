#pragma once
// Lobby_Sp_Infor: one row explaining a status condition, Sp_Index + Plus_Numb: its icon, name and
// description (a condition without a row reads empty). Drawn each time it is shown.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"

namespace rvd {

class Lobby_Sp_Infor : public eng::Component {
 public:
  int Sp_Index = 1;
  int Plus_Numb = 0;
  eng::Ref<eng::ui::Sprite> Sprite_Icon_Sp;
  eng::Ref<eng::ui::Label> Label_Sp_Name, Label_Sp_Value;

  /// The condition the row explains.
  int final_index() const { return Final_Index; }

  /// Draws the block from the record.
  void SetUI_Enable();
  void on_enabled() override { SetUI_Enable(); }

 private:
  int Final_Index = 1;
};

}  // namespace rvd
