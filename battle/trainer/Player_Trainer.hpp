#pragma once
// Player_Trainer: the trainer hero on the battlefield, a body of swappable parts with two animators
// and a few anchor points. The battle scene holds two: the player's trainer, which dresses itself
// from the save record when it starts, and the enemy trainer of a trainer battle, which the battle
// set-up dresses. The set-up walks the player's trainer in and has a trainer gesture before each
// monster it brings onto the field; the trainer's own fight (its attack, potions, throws and
// catches) comes with the fight.
//
// Gesture n: "attackType" = n on `Animator_Trainer`, then its trigger "attack".
#include "engine/core/Component.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/view/Animator.hpp"

namespace rvd {

class Enemy_Trainer;
class SetOb_Parts;

class Player_Trainer : public eng::Component {
 public:
  /// "attackType" of the swing gesture (summon, skill, throw and attack).
  static constexpr float kGestureSwing = 0;

  /// True on the player's own trainer: it dresses itself from the save record when it starts.
  bool Bool_Player = true;
  /// The movement animator (trigger "tobackward").
  eng::Ref<eng::Animator> Animator_Move;
  /// Where the skill ping is shown.
  eng::Obj Pos_Ping;
  /// Origin of trainer skills, potion effects and throws.
  eng::Obj Pos_Skill;
  /// Origin and direction of the automatic attack.
  eng::Obj Pos_Attack;
  /// The body animator: float "attackType", triggers "attack" and "death", bool "walk".
  eng::Ref<eng::Animator> Animator_Trainer;
  /// The hand: target of the eggs of fallen monsters.
  eng::Obj Pos_Book;
  /// The six skin part holders and the weapon holder.
  eng::Ref<SetOb_Parts> Parts_Head;
  eng::Ref<SetOb_Parts> Parts_Body;
  eng::Ref<SetOb_Parts> Parts_Arm_Left;
  eng::Ref<SetOb_Parts> Parts_Arm_Right;
  eng::Ref<SetOb_Parts> Parts_Foot_Left;
  eng::Ref<SetOb_Parts> Parts_Foot_Right;
  eng::Ref<SetOb_Parts> Parts_Wp;
  /// On the enemy trainer only: its skill driver.
  eng::Ref<Enemy_Trainer> Enemy_AI_Trainer;
  /// Dust shown while walking (optional).
  eng::Obj On_Dust;
  /// Skin, weapon and pet last taken from the save record.
  int equiped_index = 1;
  int equiped_wp = 1;
  int equiped_pet = 0;
  /// A hand-up gesture is running.
  bool Bool_Handup = false;

  /// Skin `index_` on head, body, left arm, right arm, right foot and left foot, in this order.
  void Set_Trainer_Skin(int index_);
  /// Weapon `index_`.
  void Set_Trainer_Wp(int index_);
  /// The pet figure beside the trainer; it comes with the pet.
  void Set_Trainer_Pet(int index_);
  /// The fighting pet of the battle; it comes with the pet.
  void Set_Pet_In_Battle();
  /// Arms the automatic attack; it comes with the trainer's fight.
  void Active_Battle();
  /// Sets "walk"; the dust, when set, is shown exactly while walking.
  void toWalk(bool bool_walk);
  /// The summoning gesture (gesture 0), before each monster is brought in.
  void toSummon();

  /// The player's trainer dresses from the save record: skin, pet, weapon.
  void on_start() override;
  /// "toWalk" is how the world scene's walk, a lower room, plays the walk on this figure.
  const eng::MessageMap* message_map() const override;

 private:
  void gesture(float type);
};

}  // namespace rvd
