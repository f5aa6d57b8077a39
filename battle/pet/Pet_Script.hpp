#pragma once
// Pet_Script: the player's fighting pet, a component on the player's trainer. The trainer sets it up
// once per battle with the equipped pet; from then on it charges for a fixed cooldown while the
// battle controller's `InBattle` is set (game time, so it runs faster at higher game speed and stands
// still in pause and between waves) and, once charged, waits for the pet button or, with the setting
// "Pet_Auto" at exactly 1, attacks by itself.
//
// An attack: the charge effect at the pet's body, 0.9 s, then the animator's "attack", the slash and
// the attack object of the pet's element at `Pos_Attack`, told its hit by "SET_DAMAGE" (receiver
// required). No side is sent: the attack keeps its default, the player's. The counter restarts when
// the attack begins, so the next one is ready a full cooldown after the press.
#include "engine/core/Component.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/Template.hpp"
#include "engine/view/Animator.hpp"
#include "rules/DamagePacket.hpp"

namespace rvd {

class Pet_Script : public eng::Component {
 public:
  /// The least a pet hits for.
  static constexpr int kLeastDamage = 10;
  /// Seconds from the charge effect to the hit.
  static constexpr float kAttackDelay = 0.9f;
  /// Sorting depth of the charge effect.
  static constexpr int kChargeDepth = -6;
  /// The cooldown before set-up (every pet's).
  static constexpr float kDefaultColdtime = 15;

  /// The pet's animator; trigger "attack".
  eng::Ref<eng::Animator> Ani_Pet;
  /// The equipped pet (item kind 15 index); 0 = no pet.
  int Index_Pet = 0;
  /// True once a pet with index 1 or more has been set up; the pet does nothing while false.
  bool Active_This = false;
  /// Origin and rotation of the slash and of the attack object.
  eng::Obj Pos_Attack;
  /// An anchor on the pet; nothing depends on it.
  eng::Obj Pos_Ping;
  /// Where the charge effect (and the trainer's pet level-up effect) is shown.
  eng::Obj Pos_Body;
  /// Slash of the pet's element (may be unset) and its attack object.
  eng::TemplateRef FX_SLASH = nullptr;
  eng::TemplateRef Bim_Attack = nullptr;
  /// Game seconds gathered toward the next attack, and between two attacks.
  float Stream_Attack = 0;
  float Coldtime_Attack = kDefaultColdtime;
  /// The pet's element, 1 to 5.
  int Elemental_This = 1;
  /// Charge, 0 to 1; the HUD reads it.
  float float_at_bar = 0;
  /// The attack is ready.
  bool Bool_On_Skill = false;
  /// The pet's hit: [element, damage, 0, 100, 0], filled at set-up and sent with every attack.
  DamagePacket send_bim_data_end{};
  /// Damage of one attack.
  int Final_Dam = 1;

  /// Takes pet `index_` for the whole battle: its cooldown, element, damage (at least 10) and the
  /// factory's slash and attack object of that element. A pet of 0 or less leaves it inactive.
  void SetPetData(int index_);
  /// Starts an attack when the counter has reached the cooldown; otherwise nothing.
  void toattack();

  void on_start() override;
  void on_frame() override;

 private:
  eng::Routine Wait_Attack();
};

}  // namespace rvd
