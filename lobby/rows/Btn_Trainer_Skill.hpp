#pragma once
// Btn_Trainer_Skill: one trainer-skill row of the hero screen. So far only what the lobby's effects
// reach: the row's skill number and its icon animation; the row's labels and buttons come with the
// hero screen.
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/view/ClipPlayer.hpp"

namespace rvd {

class Btn_Trainer_Skill : public eng::Component {
 public:
  /// The trainer skill of the row, 1 to 9.
  int Numb = 0;
  /// The icon's animation, played and flashed after a purchase or an upgrade.
  eng::Ref<eng::ClipPlayer> Ani_Icon;
};

}  // namespace rvd
