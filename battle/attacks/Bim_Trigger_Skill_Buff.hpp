#pragma once
// Bim_Trigger_Skill_Buff: the buff area of a skill. It deals no damage: `Wait_Collider` seconds
// after its first frame it gives its condition to the units of its own side, either to each unit
// that enters it (once per entry; the area is never removed by a contact) or, without a collider
// skill, at once through the battle controller to the whole side or its unit with the lowest HP. A
// heal slot carries its amount: slot 38 the condition table's heal percent, slot 39 the hit's
// damage times the table's heal factor in percent.
#include "battle/IAttack.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/MessageMap.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/Template.hpp"
#include "rules/ConditionPacket.hpp"
#include "rules/DamagePacket.hpp"

namespace eng {
class Collider;
}

namespace rvd {

class Bim_Trigger_Skill_Buff : public eng::Component, public IAttack {
 public:
  /// Side it buffs: true the player's ("PLAYERMM" units), false the enemy's ("ENEMYMM").
  bool Bool_Player_Skill = true;
  /// Takes the rotation of the factory's Default_Object at its first frame.
  bool Bool_Static_Rotation = true;
  /// True: gives the condition to touched units; false: buffs the side directly.
  bool Bool_Collider_Skill = true;
  /// Direct buff: the whole side (true) or its unit with the lowest HP (false).
  bool Bool_All = true;
  /// Effect shown at each touched unit.
  eng::TemplateRef FX_HIT = nullptr;
  /// The effect is placed at the touched unit instead of at the area.
  bool Bool_Effect_Other_Pos = false;
  /// Seconds before the area acts.
  float Wait_Collider = 0.1f;
  /// The area's trigger collider.
  eng::Ref<eng::Collider> Collider_This;
  /// Lifetime in seconds from the first frame.
  float Des_Time = 3;
  /// Condition slot, held as a float, and its duration.
  float SP_INDEX = 0;
  float SP_TIME = 0;

  void SET_PLAYER(bool player_) override { Bool_Player_Skill = player_; }
  /// Copies the hit; only its damage is read (the heal of slot 39).
  void SET_DAMAGE(const DamagePacket& getdam_int_) override { send_bim_data = getdam_int_; }
  /// Takes the slot and the duration as they come.
  void Condition_Hit(const ConditionPacket& getfloatarray_) override;
  /// Fills the condition given to units from the slot, the duration and the heal values.
  void SetSP_SendData();

  /// The condition given to units, once the area acts.
  const ConditionPacket& condition() const { return SP_SEND; }
  /// Where the last effect appeared.
  eng::Obj effect_point() const { return POS_EF_; }

  void on_start() override;
  void on_trigger_enter(const eng::Contact& contact) override;
  const eng::MessageMap* message_map() const override;

 private:
  eng::Routine Wait_Collider_Active();
  void switch_collider(bool on);
  void set_damage_message(eng::Shared<float> packet);

  ConditionPacket SP_SEND{};
  DamagePacket send_bim_data{};
  eng::Obj POS_EF_;
  /// The wait is over: contacts count (a contact before the first frame does not).
  bool acting_ = false;
};

}  // namespace rvd
