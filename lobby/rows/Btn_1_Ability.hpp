#pragma once
// Btn_1_Ability: one ability-upgrade row of the hero screen. So far only what the lobby's effects
// reach: the row's ability number and its icon animation; the row's labels and buttons come with
// the hero screen.
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/view/ClipPlayer.hpp"

namespace rvd {

class Btn_1_Ability : public eng::Component {
 public:
  /// The ability the row upgrades.
  int Numb = 0;
  /// The icon's animation, played and flashed after an upgrade.
  eng::Ref<eng::ClipPlayer> Ani_Icon;
};

}  // namespace rvd
