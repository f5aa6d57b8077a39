#pragma once
// TrainerSkillTemplates: the nine trainer skills the spawn factory makes, by skill number 1 to 9
// (entry 0 is unset). Their values come from the rules: skill 1 heals its value in hit points, the
// others give their condition for their value in seconds.
//
//   1 Healing Wave     heals the caster's side
//   2 Battle Cry       caster's side: damage up (slot 29)
//   3 Tailwind         caster's side: attack speed up (slot 27)
//   4 Stone Skin       caster's side: defence up (slot 28)
//   5 Focus Aura       caster's side: critical chance up (slot 31)
//   6 Sanctuary        caster's side: every hit blocked (slot 30)
//   7 Purifying Light  caster's side: every debuff cleared (slot 32)
//   8 Frost Prison     a ball thrown at the other side that bursts into ice (slot 2)
//   9 Lullaby          the other side falls asleep (slot 13) once the song has gathered
//
// The caster's-side skills and the lullaby cover the whole field from the trainer's skill point;
// they touch only the side they act on. The frost ball flies toward the other side and bursts over
// the middle of the field into an area that reaches the front rows of both sides.
#include "engine/core/Math.hpp"

namespace rvd {

class ItemManager_InBattle;

class TrainerSkillTemplates {
 public:
  /// Trainer skills are numbered 1 to this.
  static constexpr int kSkills = 9;
  /// The whole-field areas: wide enough to reach across the field from either trainer.
  static constexpr eng::Vec2 kFieldSize{48, 10};
  /// The frost ball's burst area, and the ball itself.
  static constexpr eng::Vec2 kBurstSize{16, 8};
  /// The frost ball's pushes (a 1 kg ball leaves at 10 units a second forward, 5 up) and its flight.
  static constexpr float kBallForce = 500;
  static constexpr float kBallLift = 250;
  static constexpr float kBallSeconds = 1.0f;
  /// Seconds the lullaby gathers before it acts.
  static constexpr float kLullabyGather = 0.5f;
  /// The lullaby's notes drift at this speed along their own x axis.
  static constexpr float kNoteDrift = 0.5f;
  /// Seconds a skill's mark on a unit stays.
  static constexpr float kMarkSeconds = 0.5f;

  /// Sets the factory's trainer-skill list.
  static void set_templates(ItemManager_InBattle& factory);
};

}  // namespace rvd
