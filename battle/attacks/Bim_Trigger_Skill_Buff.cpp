/*
 * Gives a condition to the side that made it instead of hitting the other one. Incoming packets
 * are only stored; when the wait ends, the routine builds SP_SEND from them, then either opens the
 * collider so that each entry delivers it or hands it to the battle controller. The hit and the
 * condition must therefore arrive before the wait ends: a later packet leaves SP_SEND as it was
 * built.
 */
#include "battle/attacks/Bim_Trigger_Skill_Buff.hpp"

#include "battle/BattleMessages.hpp"
#include "battle/GameScript_Adv_Battle.hpp"
#include "battle/IEnemy.hpp"
#include "battle/attacks/StaticRotation.hpp"
#include "battle/spawn/ItemManager_InBattle.hpp"
#include "engine/core/Current.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/MessageMap.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Contact.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/Numbers.hpp"

namespace rvd {

namespace {
/// The heal values when no rules service runs: the condition table's defaults.
constexpr float kDefaultHealPercent = 10;
constexpr float kDefaultHealFactor = 10;
constexpr float kPercent = 0.01f;
}  // namespace

const eng::MessageMap* Bim_Trigger_Skill_Buff::message_map() const {
  static const auto m = eng::MessageMap::of<Bim_Trigger_Skill_Buff>()
                            .on(msg::SET_DAMAGE, &Bim_Trigger_Skill_Buff::set_damage_message)
                            .done();
  return &m;
}

void Bim_Trigger_Skill_Buff::set_damage_message(eng::Shared<float> packet) { SET_DAMAGE(damage_packet_of(packet)); }

void Bim_Trigger_Skill_Buff::Condition_Hit(const ConditionPacket& getfloatarray_) {
  SP_INDEX = getfloatarray_[ConditionPacketEntry::Slot];
  SP_TIME = getfloatarray_[ConditionPacketEntry::Duration];
}

void Bim_Trigger_Skill_Buff::SetSP_SendData() {
  // Slots other than the two heals keep the duration they were given.
  SP_SEND = {SP_INDEX, SP_TIME};
  const DataBaseScript* rules = DataBaseScript::instance.get();
  if (SP_INDEX == ConditionPacketEntry::kHealPercent) {
    SP_SEND[ConditionPacketEntry::Duration] = rules ? rules->Get_Condition_Heal_Persent_Ins : kDefaultHealPercent;
  } else if (SP_INDEX == ConditionPacketEntry::kHealPoints) {
    const float factor = rules ? rules->Get_Condition_Heal_Plus_Ins : kDefaultHealFactor;
    // With a damage of 200 and the default factor of 10 the amount is 200 * 10 * 0.01 = 20.
    SP_SEND[ConditionPacketEntry::Duration] = send_bim_data[DamagePacketEntry::Damage] * factor * kPercent;
  }
}

void Bim_Trigger_Skill_Buff::on_start() {
  start_routine(Wait_Collider_Active(), "Wait_Collider_Active");
  if (Bool_Static_Rotation) take_static_rotation(*this);
  eng::destroy(obj(), Des_Time);
}

eng::Routine Bim_Trigger_Skill_Buff::Wait_Collider_Active() {
  // Off first, so that units already standing inside are contacted as new entries when the
  // collider comes on.
  switch_collider(false);
  co_await eng::seconds(Wait_Collider);
  SetSP_SendData();
  if (Bool_Collider_Skill) {
    // Set before the collider comes on, so the contacts this causes already count.
    acting_ = true;
    switch_collider(true);
  } else if (GameScript_Adv_Battle* battle = GameScript_Adv_Battle::instance.get()) {
    // The packet holds the slot as a float, but the controller is given a whole number.
    battle->to_Buff_Monster(Bool_Player_Skill, Bool_All, trunc_to_int(SP_SEND[ConditionPacketEntry::Slot]),
                            SP_SEND[ConditionPacketEntry::Duration]);
  }
}

void Bim_Trigger_Skill_Buff::on_trigger_enter(const eng::Contact& contact) {
  if (!acting_ || !Bool_Collider_Skill || contact.other_tag() != side_tag(Bool_Player_Skill)) return;
  POS_EF_ = Bool_Effect_Other_Pos ? contact.other : obj();
  const eng::Vec3 at = POS_EF_->transform().position();
  // Slot 0 carries no condition, yet the effect below still appears.
  if (SP_INDEX > 0)
    if (IEnemy* unit = contact.other->find<IEnemy>()) unit->Condition_Hit(SP_SEND);
  if (FX_HIT && ItemManager_InBattle::Check_Bool_Sprite_Effect_On())
    eng::spawn(FX_HIT, at, transform().rotation());
}

void Bim_Trigger_Skill_Buff::switch_collider(bool on) {
  if (eng::Collider* c = Collider_This.get()) c->set_enabled(on);
}

}  // namespace rvd
