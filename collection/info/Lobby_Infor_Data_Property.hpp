#pragma once
// Lobby_Infor_Data_Property: the currency block: gold, gems, ruby and boss coins as the record holds them,
// grouped. Drawn each time it is shown.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"

namespace rvd {

class Lobby_Infor_Data_Property : public eng::Component {
 public:
  eng::Ref<eng::ui::Label> Label_Gold, Label_Gem, Label_Ruby, Label_BCoin;
  /// Labels the scene fills; the block leaves them alone.
  std::vector<eng::Ref<eng::ui::Label>> Label_Ticket;

  /// Draws the block from the record.
  void SetUI_Enable();
  void on_enabled() override { SetUI_Enable(); }
};

}  // namespace rvd
