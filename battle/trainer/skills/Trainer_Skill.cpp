/*
 * Turns trigger contacts into heal or condition messages for one side. The side and value must
 * arrive before the first contact, because on_trigger_enter picks the tag from Bool_Player_Skill
 * and act_on sends the stored numbers as they stand.
 */
#include "battle/trainer/skills/Trainer_Skill.hpp"

#include <string_view>

#include "battle/BattleMessages.hpp"
#include "data/store/SettingsKeys.hpp"
#include "engine/core/Current.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/io/Random.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Contact.hpp"
#include "rules/Numbers.hpp"

namespace rvd {

const eng::MessageMap* Trainer_Skill::message_map() const {
  static const auto m = eng::MessageMap::of<Trainer_Skill>()
                            .on("Set_Bool_Player", &Trainer_Skill::Set_Bool_Player)
                            .on("Set_Skill_Data", &Trainer_Skill::Set_Skill_Data)
                            .done();
  return &m;
}

// Heal decides the meaning, so it must be set beforehand: 30.7 becomes 30 hit points on a heal
// skill but 30.7 seconds on another.
void Trainer_Skill::Set_Skill_Data(float getdata_) {
  if (Heal) {
    SP_PERSENT = trunc_to_int(getdata_);
    SP_TIME = kHealSeconds;
  } else {
    SP_TIME = getdata_;
  }
}

void Trainer_Skill::on_created() {
  // A waiting area is closed from the moment it exists, not only from its first frame.
  if (Wait_Collider_On) switch_collider(false);
}

void Trainer_Skill::on_start() {
  if (Wait_Collider_On) start_routine(Wait_Collider_Active(), "Wait_Collider_Active");
  // The lifetime counts from the start, not from the opening of the collider: a Wait_Collider of
  // 0.5 leaves 1 s of contact.
  eng::destroy(obj(), kLifetime);
}

eng::Routine Trainer_Skill::Wait_Collider_Active() {
  switch_collider(false);
  co_await eng::seconds(Wait_Collider);
  switch_collider(true);
}

void Trainer_Skill::switch_collider(bool on) {
  if (eng::Collider* c = Collider_This.get()) c->set_enabled(on);
}

void Trainer_Skill::on_trigger_enter(const eng::Contact& contact) {
  // A buff acts on the caster's side, anything else on the other one.
  const std::string_view acts_on = Buff ? side_tag(Bool_Player_Skill) : target_tag(Bool_Player_Skill);
  if (contact.other_tag() == acts_on) act_on(contact.other);
}

void Trainer_Skill::act_on(eng::Obj unit) {
  const eng::Vec3 at = unit->transform().position();
  if (Buff && Heal) {
    eng::send(unit, msg::GetHeal_by_Trainer_Skill, SP_PERSENT);
    SP_SEND = kHealMark;
    eng::send(unit, msg::Condition_Hit, packet_arg(SP_SEND));
  } else if (SP_INDEX > 0) {
    // The upper bound is exclusive, hence the + 1: rolls run from 1 to 100, and a chance of 100
    // passes even the highest.
    const int roll = eng::random().range(1, kFullChance + 1);
    if (SP_PERSENT >= roll) {
      SP_SEND = {SP_INDEX, SP_TIME};
      eng::send(unit, msg::Condition_Hit, packet_arg(SP_SEND));
    }
  }
  // Outside both branches, so the effect also appears when the roll fails or no condition is set.
  if (FX_HIT && settings::effect2d_on.get() == 0) eng::spawn(FX_HIT, at, transform().rotation());
}

}  // namespace rvd
