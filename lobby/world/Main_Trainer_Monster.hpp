#pragma once
// Main_Trainer_Monster: the showcase's one-monster variant for a screen outside the lobby: only the
// team's leader stands, with its spawn effect and without its level number, and plays two attack
// gestures, at about 2.35 s and 3.85 s after the screen starts (two sequences side by side: 2 s
// then 1.5 s, each attack 0.35 s after its call). It also holds the summoning show for slot 0,
// which its own start does not run.
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "lobby/world/TrainerShowcase.hpp"

namespace rvd {

class Main_Trainer_Monster : public TrainerShowcase {
 public:
  /// The variant of the current scene; set when it is created.
  static eng::Ref<Main_Trainer_Monster> instance;

  /// Seconds from the start to the first attack call, from it to the second, and from a call to its
  /// gesture.
  static constexpr float kFirstAttack = 2.0f;
  static constexpr float kSecondAttack = 1.5f;
  static constexpr float kAttackWindUp = 0.35f;

  /// The summoning show for slot 0 (not run at start).
  void Make_Rividudos();
  /// The leader's egg.
  void Throw_Eggs() override;
  /// The leader's figure, without its level number (a spawn effect first when `bool_start`).
  void Make_Monsters_Go(bool bool_start) override;
  /// Starts one attack gesture of the leader's figure, 0.35 s later.
  void toAttack_Go();

  void on_created() override;
  /// The leader with its spawn effect, then the two attacks.
  void on_start() override;

 private:
  eng::Routine attacks();
  eng::Routine attack();
};

}  // namespace rvd
