#pragma once
// Lobby_Infor_Honor: the honour block: hero level, monsters tamed, time played, stages cleared and the
// monsters owned over all monsters. Drawn each time it is shown.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"

namespace rvd {

class Lobby_Infor_Honor : public eng::Component {
 public:
  eng::Ref<eng::ui::Label> Label_Hero_Lv, Label_tame, Label_playtime, Label_stageclear, Label_Book;

  /// Draws the block from the record.
  void SetUI_Enable();
  void on_enabled() override { SetUI_Enable(); }
};

}  // namespace rvd
