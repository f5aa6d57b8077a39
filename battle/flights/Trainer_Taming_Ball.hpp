#pragma once
// Trainer_Taming_Ball: the taming ball the player's trainer throws at the monster to tame. It flies
// in an arc from its push and, on touching a unit tagged "ENEMYMM", shows its hit effects (unless
// "effect2d_on" is set), leaves the egg on the ground with the outcome and the egg kind, and removes
// the monster and itself.
#include "battle/flights/TamingEgg.hpp"
#include "engine/core/Template.hpp"

namespace rvd {

class Trainer_Taming_Ball : public TamingEgg {
 public:
  /// Effect at the ball when it hits (optional), and at the monster.
  eng::TemplateRef FX_HIT = nullptr;
  eng::TemplateRef FX_OTHER = nullptr;
  /// The egg on the ground it leaves.
  eng::TemplateRef FX_NEXT_EGG = nullptr;
  /// Not read by the ball.
  float Bomb_Time = 0;

  void on_trigger_enter(const eng::Contact& contact) override;
};

}  // namespace rvd
