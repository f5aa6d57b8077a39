#pragma once
// Enemy_Trainer: the skill loop on the enemy trainer of a trainer battle. The battle set-up gives it
// the skill of the trainer's skin; from then on, while the battle controller's `InBattle` is set, it
// gathers game time and casts that skill each time its cooldown is reached: the trainer's casting
// gesture and a ping, 0.2 s, then the skill object made by the spawn factory for the enemy side, so
// that a buff skill acts on the enemy monsters and any other on the party.
//
// The counter is tested before the frame's time is added: the cast comes in the first frame after
// the counter has reached the cooldown, and that frame's time is not counted. The loop has no random
// element: with the shipped rules the first cast comes after 30 s of fighting, then every 30 s.
// Between waves, in the clear and taming phases and after a defeat the counter keeps its value. A
// cast under way runs to its end whatever happens to `InBattle`.
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Routine.hpp"

namespace rvd {

class Player_Trainer;

class Enemy_Trainer : public eng::Component {
 public:
  /// Trainer skills are numbered 1 to 9.
  static constexpr int kFirstSkill = 1;
  static constexpr int kLastSkill = 9;
  /// Seconds from the ping to the skill object.
  static constexpr float kCastDelay = 0.2f;

  /// The loop runs; set by SetSkill.
  bool Bool_Active = false;
  /// The trainer skill it casts, 1 to 9.
  int Index_Skill = 1;
  /// The skill's value handed to the skill object: seconds, or hit points for the heal.
  float Skill_Value = 10;
  /// Game seconds gathered toward the next cast, and between two casts.
  float Stream_Skill_Coldtime = 0;
  float Max_Skill_Coldtime = 30;

  /// Takes skill `skill_index_` at the enemy trainers' skill level and starts the loop. A skill
  /// outside 1 to 9, or one the rules give no cooldown, would cast every second frame: the loop then
  /// stays off and a warning line says so.
  void SetSkill(int skill_index_);

  void on_frame() override;

 private:
  eng::Routine Wait_Skill();
  /// Where `anchor` of the enemy trainer's figure stands; this object's place without one.
  eng::Vec3 anchor_position(eng::Obj Player_Trainer::*anchor) const;
};

}  // namespace rvd
