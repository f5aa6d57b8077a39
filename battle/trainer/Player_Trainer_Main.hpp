#pragma once
// Player_Trainer_Main: the trimmed copy of the trainer hero. It has the shared body, gestures and
// automatic attack, with a body of four skin holders (no feet) and no walking dust; it always
// dresses skin and weapon from the save record when it starts (never the pet figure), hits for at
// least 10, and reports no proficiency. No screen of the game drives one yet.
#include "battle/trainer/TrainerFigure.hpp"
#include "shell/tutorial/IWalkingFigure.hpp"

namespace rvd {

class Player_Trainer_Main : public TrainerFigure, public IWalkingFigure {
 public:
  /// The least damage of its attack.
  static constexpr int kLeastDamage = 10;

  /// Skin `index_` on head, body, left arm and right arm, in this order.
  void Set_Trainer_Skin(int index_);
  /// Arms the automatic attack; it deals at least 10.
  void Active_Battle();
  /// Sets "walk".
  void toWalk(bool bool_walk) override;

  /// Dresses skin and weapon from the save record.
  void on_start() override;
};

}  // namespace rvd
