#pragma once
// Tutorial_Ingame_Active: the battle's arrows. It takes the hero level when its scene starts and,
// three seconds later, shows the arrows of exactly that level: taming at level 0, the potion
// buttons at the potion unlock level, the monster skill and the trainer skill at theirs. A level-up
// during the battle changes nothing; nothing shown is hidden again and nothing is stored.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Routine.hpp"

namespace rvd {

class Tutorial_Ingame_Active : public eng::Component {
 public:
  /// Seconds of game time from the scene's first frame to the decision.
  static constexpr float kWait = 3.0f;

  /// The arrow at the taming button (may be empty, as may every arrow below).
  eng::Obj OB_T_TAMING_ARROW;
  /// The arrow at the monster-skill button.
  eng::Obj OB_T_MONSTER_SKILL_ARROW;
  /// The arrow at the trainer-skill button.
  eng::Obj OB_T_TRAINER_SKILL_ARROW;
  /// The arrows at the potion buttons.
  std::vector<eng::Obj> OB_T_POTION_ARROW;

  void on_start() override;

 private:
  eng::Routine show_after_wait();

  int Now_Lv = 1;
};

}  // namespace rvd
