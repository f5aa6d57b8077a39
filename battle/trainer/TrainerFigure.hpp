#pragma once
// TrainerFigure: what the battle's trainer hero and its trimmed lobby copy share: the body of part
// holders, the two animators and the anchor points, the automatic attack on a fixed timer, and the
// timed gestures with which the trainer summons, casts, drinks, throws taming eggs and fruit and
// catches returning eggs. `Player_Trainer` and `Player_Trainer_Main` add their own dressing and walk.
//
// Gesture n: "attackType" = n on `Animator_Trainer`, then its trigger "attack".
//
// The automatic attack, once armed by the class's Active_Battle: every frame while the battle
// controller's `InBattle` is set, the frame time (game time) gathers toward `Coldtime_Attack`; when
// it is reached the timer restarts at 0 in that frame and the attack sequence runs: the swing, 0.2 s,
// then the slash and the attack object at `Pos_Attack`, the attack object told its hit by
// "SET_DAMAGE" (receiver required). While `InBattle` is clear the timer stands still.
//
// Every sequence only fires animator parameters and makes objects, so several may run at once (an
// attack swing during an egg catch); the animator keeps the last trigger.
#include <array>

#include "engine/core/Component.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/Template.hpp"
#include "engine/view/Animator.hpp"
#include "rules/DamagePacket.hpp"

namespace rvd {

class Enemy_Trainer;
class Pet_Script;
class SetOb_Parts;
class SetOb_Pet;

class TrainerFigure : public eng::Component {
 public:
  /// "attackType" of the gestures: the swing (summon, skill, throw, attack), the potion, the arm-down catch.
  static constexpr float kGestureSwing = 0;
  static constexpr float kGesturePotion = 1;
  static constexpr float kGestureCatch = 2;
  /// Seconds from the swing to the attack object, the ball or the fruit leaving the hand.
  static constexpr float kThrowDelay = 0.2f;
  /// The catch of a fallen monster's egg: arm down after 0.75 s, free again 0.25 s later.
  static constexpr float kHandUpWait = 0.75f;
  static constexpr float kHandUpRest = 0.25f;
  /// The catch of a tamed egg: 0.5 s, then 0.1 s.
  static constexpr float kHandUpTameWait = 0.5f;
  static constexpr float kHandUpTameRest = 0.1f;
  /// Entries of `FX_LVUP` of the trainer's and the pet's level-up effects.
  static constexpr int kLevelUpEffect = 1;
  static constexpr int kLevelUpEffectPet = 2;

  /// The movement animator (trigger "tobackward").
  eng::Ref<eng::Animator> Animator_Move;
  /// Where the controller shows the skill ping effect.
  eng::Obj Pos_Ping;
  /// Origin of trainer skills, potion effects and throws.
  eng::Obj Pos_Skill;
  /// Origin and direction of the automatic attack.
  eng::Obj Pos_Attack;
  /// The body animator: float "attackType", triggers "attack" and "death", bool "walk".
  eng::Ref<eng::Animator> Animator_Trainer;
  /// The hand: target of the eggs of fallen monsters.
  eng::Obj Pos_Book;
  /// The skin part holders every trainer has, and the weapon holder.
  eng::Ref<SetOb_Parts> Parts_Head;
  eng::Ref<SetOb_Parts> Parts_Body;
  eng::Ref<SetOb_Parts> Parts_Arm_Left;
  eng::Ref<SetOb_Parts> Parts_Arm_Right;
  eng::Ref<SetOb_Parts> Parts_Wp;
  /// The pet figure shown with the trainer.
  eng::Ref<SetOb_Pet> Parts_Pet;
  /// The fighting pet.
  eng::Ref<Pet_Script> Pet_Set;
  /// The thrown taming ball; it is told "Set_Success" and "Set_Egg".
  eng::TemplateRef OB_TAMING_EGG = nullptr;
  /// Thrown fruit by fruit index 0 to 2; the last shot of a combo is told "Set_Final".
  eng::TemplateList OB_THROW_FRUIT;
  /// On the enemy trainer only: its skill driver.
  eng::Ref<Enemy_Trainer> Enemy_AI_Trainer;

  /// Skin, weapon and pet last taken from the save record.
  int equiped_index = 1;
  int equiped_wp = 1;
  int equiped_pet = 0;
  /// A hand-up gesture is running: a new catch is dropped meanwhile.
  bool Bool_Handup = false;
  /// Egg kind of the taming throw under way.
  int Egg_Ele_Numb = 0;
  /// The automatic attack is armed.
  bool Bool_Active_InBattle = false;
  /// Seconds of game time gathered toward the next attack, and between two attacks.
  float Stream_Attack = 0;
  float Coldtime_Attack = 3;
  /// Element of the equipped weapon (of weapon row 1 when none is equipped).
  int Elemental_This = 1;
  /// Charge of the attack timer, 0 to 1; the HUD reads it.
  float float_at_bar = 0;
  /// Damage of one attack.
  int Final_Dam = 1;
  /// The attack's slash effect (may be unset) and attack object, chosen by element.
  eng::TemplateRef FX_SLASH = nullptr;
  eng::TemplateRef Bim_Attack = nullptr;
  /// The hit sent with every attack: [element, damage, 0, 100, 0].
  DamagePacket send_bim_data_end{};

  /// Weapon `index_` on the weapon holder.
  void Set_Trainer_Wp(int index_);
  /// Pet figure `index_` (0: no pet, no shadow).
  void Set_Trainer_Pet(int index_);
  /// Takes the record's pet and sets the fighting pet up with it.
  void Set_Pet_In_Battle();
  /// Fires "tobackward" on the movement animator.
  void tobackward();
  /// Gesture 0, before each monster is brought in.
  void toSummon();
  /// Gesture 0: the trainer's skill, or the enemy trainer's.
  void toSkill_Trainer();
  /// Gesture 0: a party monster's skill button.
  void toSkill_TMon();
  /// Gesture 1, and potion `potion_index_`'s effect rising from `Pos_Skill`.
  void toPotion_Use_by_Index(int potion_index_);
  void toPotion_Use_Green() { toPotion_Use_by_Index(1); }
  void toPotion_Use_Red() { toPotion_Use_by_Index(0); }
  /// Gesture 2: the arm comes down with a caught egg.
  void toAttack_Down();
  /// The catch of a fallen monster's egg (0.75 s + 0.25 s), unless a catch is running.
  void toEggBack_Ani();
  /// The catch of a tamed egg (0.5 s + 0.1 s), unless a catch is running.
  void toTaming_EggBack_Ani();
  /// The trainer falls ("death").
  void toDeath();
  /// Gesture 0, then 0.2 s later the ball of egg kind `egg_numb_` carrying the outcome the caller
  /// fixed, and the egg is spent.
  void toTaming(bool bool_success, int egg_numb_);
  /// Gesture 0, then 0.2 s later fruit `fruit_index_`; `lastshot_` marks the combo's last shot.
  void toThrow_Fruit(int fruit_index_, bool lastshot_);
  /// Emote bubble `index_` at the trainer: 0 arrival, 1 success or clear, 2 failure or defeat.
  void toEmote(int index_);
  /// The trainer's level-up effect.
  void Effect2D_LevelUp();
  /// The pet's level-up effect, at the pet's body.
  void Effect2D_LevelUp_Pet();
  /// Fires an attack when the timer is full.
  void toattack();
  /// Fills `send_bim_data_end` from the element and the damage.
  void Set_Send_Bim_Check_Data();

  void on_frame() override;

 protected:
  /// Arms the automatic attack with the equipped weapon's interval, element, damage (raised to
  /// `least_damage`) and the factory's slash and attack object of that element.
  void arm_attack(int least_damage);
  /// Gesture `type`.
  void gesture(float type);
  /// Skin `index_` on each of `holders`, in order.
  static void dress(std::initializer_list<eng::Ref<SetOb_Parts>> holders, int index_);
  /// What an attack does after its attack object is sent; the battle trainer reports proficiency.
  virtual void after_attack() {}

 private:
  eng::Routine Wait_Attack();
  eng::Routine Wait_Taming_Throw(bool bool_success);
  eng::Routine Wait_Fruit_Throw(int fruit_index_, bool lastshot_);
  eng::Routine Wait_HandUP(float wait, float rest);
  /// Starts a catch named `label` unless one is running.
  void hand_up(float wait, float rest, const char* label);
};

}  // namespace rvd
