#pragma once
// Lobby_Turret_Sp_Infor: the names and descriptions of status conditions 1..15, one label pair each (entry 0
// is not drawn). Drawn each time it is shown.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"

namespace rvd {

class Lobby_Turret_Sp_Infor : public eng::Component {
 public:
  /// The conditions the block lists.
  static constexpr int kConditions = 15;
  std::vector<eng::Ref<eng::ui::Label>> Label_Sp_Name, Label_Sp_Value;

  /// Draws the block from the record.
  void SetUI_Enable();
  void on_enabled() override { SetUI_Enable(); }
};

}  // namespace rvd
