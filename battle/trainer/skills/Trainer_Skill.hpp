#pragma once
// Trainer_Skill: the area of a trainer's skill. The spawn factory makes it at the casting trainer's
// skill point and tells it its side ("Set_Bool_Player") and its value ("Set_Skill_Data"), in that
// order; a burst ball does the same for the area it releases. It deals no damage: a debuff skill
// gives its condition to the units of the other side, a buff skill to those of its own side, and a
// heal skill heals its own side by the value in hit points and then marks each healed unit with
// condition slot 24 for one second.
//
// It acts on every unit that enters it, once per entry, until it removes itself 1.5 s after it
// started; a template with `Wait_Collider_On` keeps its contact area off for its first
// `Wait_Collider` seconds. Each unit it acts on draws its own 1..100 chance roll, and the condition
// lands when `SP_PERSENT` is at least the roll: always, since the chance stays 100 on every skill but
// a heal, whose value takes its place. Whether the condition then holds (resist, immunities, a
// condition already on) is the unit's affair. Units hear it by name ("GetHeal_by_Trainer_Skill" with
// the hit points, "Condition_Hit" with the packet), so a unit without those receivers is unaffected.
#include "battle/IAttack.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/MessageMap.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/Template.hpp"
#include "rules/ConditionPacket.hpp"
#include "rules/DamagePacket.hpp"

namespace eng {
class Body2D;
class Collider;
}  // namespace eng

namespace rvd {

class Trainer_Skill : public eng::Component, public IAttack {
 public:
  /// Seconds from the start to the area's removal.
  static constexpr float kLifetime = 1.5f;
  /// `SP_TIME` of a heal skill.
  static constexpr float kHealSeconds = 8;
  /// What a heal leaves on each healed unit: condition slot 24 for one second.
  static constexpr ConditionPacket kHealMark{24, 1};
  /// The chance every skill but a heal keeps, in percent.
  static constexpr int kFullChance = 100;

  /// Cast by the player's side.
  bool Bool_Player_Skill = true;
  /// Acts on the caster's own side; when false, on the opposing side.
  bool Buff = false;
  /// With `Buff`: a heal skill.
  bool Heal = false;
  /// The contact area starts switched off, for `Wait_Collider` seconds.
  bool Wait_Collider_On = false;
  float Wait_Collider = 0;
  /// The contact area.
  eng::Ref<eng::Collider> Collider_This;
  /// Effect made on each unit acted on (optional); none while "effect2d_on" is not 0.
  eng::TemplateRef FX_HIT = nullptr;
  /// The area's body; set on the template, read by none of its operations.
  eng::Ref<eng::Body2D> rg;
  /// Condition slot given (0 or less: none) and its duration.
  float SP_INDEX = 0;
  float SP_TIME = 3;

  /// Message "Set_Bool_Player".
  void Set_Bool_Player(bool bool_player_) { Bool_Player_Skill = bool_player_; }
  /// Message "Set_Skill_Data": a heal skill takes the value, truncated, as its hit points and lasts
  /// 8 s; any other takes it as the condition's duration.
  void Set_Skill_Data(float getdata_);
  void SET_PLAYER(bool player_) override { Set_Bool_Player(player_); }
  /// A trainer skill carries no hit.
  void SET_DAMAGE(const DamagePacket& /*getdam_int_*/) override {}
  /// A trainer skill takes its condition from its template and value only.
  void Condition_Hit(const ConditionPacket& /*getfloatarray_*/) override {}

  /// The chance in percent, or a heal skill's hit points.
  int chance() const { return SP_PERSENT; }

  void on_created() override;
  void on_start() override;
  void on_trigger_enter(const eng::Contact& contact) override;
  const eng::MessageMap* message_map() const override;

 private:
  eng::Routine Wait_Collider_Active();
  void switch_collider(bool on);
  /// Heals or conditions `unit`, which is of the side the skill acts on.
  void act_on(eng::Obj unit);

  int SP_PERSENT = kFullChance;
  ConditionPacket SP_SEND{};
};

}  // namespace rvd
