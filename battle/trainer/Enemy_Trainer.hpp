#pragma once
// Enemy_Trainer: the skill driver on the enemy trainer of a trainer battle. The battle set-up gives
// it the skill of the trainer's skin; casting it is the enemy trainer's fight.
#include "engine/core/Component.hpp"

namespace rvd {

class Enemy_Trainer : public eng::Component {
 public:
  /// The trainer skill it casts, 1 to 9.
  int Index_Skill = 1;

  /// Takes the skill the enemy trainer casts.
  void SetSkill(int skill_index_);
};

}  // namespace rvd
