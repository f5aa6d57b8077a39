#pragma once
// AttackTemplates: the attack objects the spawn factory holds. Every monster fires the projectiles
// and casts the skill of its element: a normal projectile, a heavier second one, a melee hitbox, a
// skill area that hits everyone inside three times over one and a half seconds and a high-grade
// area that is wider and hits four times. The pet and the trainer fire their element's projectile.
// Each hit shows the element's hit spark.
namespace rvd {

class ItemManager_InBattle;

class AttackTemplates {
 public:
  /// Launch force of the normal projectiles (a 1 kg body leaves at 10 units a second) and of the
  /// second, heavier one.
  static constexpr float kShotForce = 500;
  static constexpr float kHeavyShotForce = 700;
  /// Pulses and pulse interval of the skill areas, ordinary and high grade.
  static constexpr int kSkillPulses = 3;
  static constexpr int kHighSkillPulses = 4;
  static constexpr float kSkillPulseSeconds = 0.5f;
  /// Lifetime of the skill areas.
  static constexpr float kSkillSeconds = 2.0f;

  /// Sets the factory's normal-attack, melee, skill, pet and trainer attack lists.
  static void set_templates(ItemManager_InBattle& factory);
};

}  // namespace rvd
