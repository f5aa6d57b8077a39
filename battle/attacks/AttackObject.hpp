#pragma once
// AttackObject: what the normal-attack object and the skill object share. The unit that fires one
// gives it its side, its hit and, when the hit carries a status effect, its condition (IAttack, in
// that order), and lets it go. The object keeps copies of both packets, flies by one continuous
// force along its own right axis (mirrored on the enemy side) or stays where it was made, and on a
// contact with a unit of the side it attacks either hits that unit or, as an exploding object,
// makes its explosion, which carries the same hit on by its own rules.
//
// The condition goes with a hit only for a slot of 1 or more; the template's own slot and duration
// are delivered when no condition is given.
#include "battle/IAttack.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/MessageMap.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Template.hpp"
#include "rules/ConditionPacket.hpp"
#include "rules/DamagePacket.hpp"

namespace eng {
class Body2D;
}

namespace rvd {

class IEnemy;

class AttackObject : public eng::Component, public IAttack {
 public:
  /// Side: true the player's (hits "ENEMYMM" units), false the enemy's (hits "PLAYERMM" units).
  bool Bool_Player_Skill = true;
  /// The hit effect, or with EXPLOSION the explosion object.
  eng::TemplateRef FX_HIT = nullptr;
  /// The body the launch force goes to.
  eng::Ref<eng::Body2D> rg;
  /// Not removed by a contact: it passes through.
  bool PASS = false;
  /// A contact makes FX_HIT as an attack object instead of hitting the unit.
  bool EXPLOSION = false;
  /// Effects and explosions appear at the touched object instead of at the attack object.
  bool Bool_Fx_Out_OtherObject = false;
  /// Launch force in newtons; 0 or less: the object stays where it was made, a melee hitbox.
  float Speed = 0;
  /// Condition slot carried (0 none) and its duration (or amount).
  int SP_INDEX = 0;
  float SP_TIME = 0;

  void SET_PLAYER(bool player_) override { Bool_Player_Skill = player_; }
  /// Keeps the condition and takes its slot (truncated) and duration as its own.
  void Condition_Hit(const ConditionPacket& getfloatarray_) override;
  /// The launch: the signed force and, on the enemy side, the mirrored drawing.
  void Start_Shot();

  /// Armed: contacts count.
  bool armed() const { return Active_This; }
  /// The hit it carries.
  const DamagePacket& damage() const { return send_bim_data; }
  /// The condition it delivers.
  const ConditionPacket& condition() const { return senddata_sp; }
  /// The signed launch force actually applied.
  float launch_force() const { return Shot_Speed_Final; }
  /// Where the last effect or explosion appeared.
  eng::Obj effect_point() const { return POS_EF_; }

  /// Takes "SET_DAMAGE" (the trainer's and the pet's attacks send the hit by name).
  const eng::MessageMap* message_map() const override;

 protected:
  /// The unit side of the hit: the normal or the skill hit.
  virtual void hit_unit(IEnemy& unit) = 0;
  /// At the first frame: the condition to deliver is the slot and duration held then.
  void take_condition() { senddata_sp = {static_cast<float>(SP_INDEX), SP_TIME}; }
  /// The hit step on `touched`, a unit of the attacked side.
  void hit_step(eng::Obj touched);
  /// Makes the explosion at the effect point for a contact with `touched`.
  void explode_at(eng::Obj touched);

  bool Active_This = false;
  float Shot_Speed_Final = 1;
  DamagePacket send_bim_data{};
  ConditionPacket senddata_sp{};
  eng::Obj POS_EF_;

 private:
  void set_damage_message(eng::Shared<float> packet);
  /// The effect point for a contact with `touched`, kept in POS_EF_.
  eng::Vec3 place_effect(eng::Obj touched);
};

}  // namespace rvd
