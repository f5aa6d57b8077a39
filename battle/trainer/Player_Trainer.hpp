#pragma once
// Player_Trainer: the trainer hero on the battlefield (and on the lobby screens and the top-view
// walk, which only dress it and play its walk, summon and turn gestures). The battle scene holds two:
// the player's trainer, which dresses itself from the save record when it starts, and the enemy
// trainer of a trainer battle, which the battle set-up dresses. Beside the shared body and gestures
// it has feet, walking dust, and reports one point of attack proficiency for every attack.
#include "battle/trainer/TrainerFigure.hpp"
#include "shell/tutorial/IWalkingFigure.hpp"

namespace rvd {

class Player_Trainer : public TrainerFigure, public IWalkingFigure {
 public:
  /// True on the player's own trainer: it dresses itself from the save record when it starts.
  bool Bool_Player = true;
  /// The feet, dressed with the skin.
  eng::Ref<SetOb_Parts> Parts_Foot_Left;
  eng::Ref<SetOb_Parts> Parts_Foot_Right;
  /// Dust shown while walking (optional).
  eng::Obj On_Dust;

  /// Skin `index_` on head, body, left arm, right arm, right foot and left foot, in this order.
  void Set_Trainer_Skin(int index_);
  /// Arms the automatic attack; without a weapon it deals 0.
  void Active_Battle();
  /// Sets "walk"; the dust, when set, is shown exactly while walking.
  void toWalk(bool bool_walk) override;
  /// One point of attack proficiency, while the fight is on.
  void Tracking_Attack();

  /// The player's trainer dresses from the save record: skin, pet, weapon.
  void on_start() override;

 protected:
  void after_attack() override { Tracking_Attack(); }
};

}  // namespace rvd
