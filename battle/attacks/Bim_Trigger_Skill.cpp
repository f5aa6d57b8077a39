#include "battle/attacks/Bim_Trigger_Skill.hpp"

#include <algorithm>

#include "battle/BattleMessages.hpp"
#include "battle/IEnemy.hpp"
#include "battle/attacks/StaticRotation.hpp"
#include "engine/core/Current.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Contact.hpp"
#include "rules/Numbers.hpp"

namespace rvd {

namespace {
constexpr std::string_view kTagGround = "GROUND";
}  // namespace

void Bim_Trigger_Skill::SET_DAMAGE(const DamagePacket& getdam_int_) {
  send_bim_data = getdam_int_;
  if (Bool_Hit_Repeat) {
    // A template without pulses would divide by zero; it carries the whole damage in its one hit.
    const int pulses = std::max(Onoff_Hit_Number, 1);
    float& damage = send_bim_data[DamagePacketEntry::Damage];
    damage = static_cast<float>(std::max(trunc_to_int(damage / static_cast<float>(pulses)), 1));
  }
  Start_Shot();
}

void Bim_Trigger_Skill::on_start() {
  take_condition();
  if (Wait_Collider_On)
    start_routine(Wait_Collider_Active(), "Wait_Collider_Active");
  else
    Active_This = true;
  if (Bool_Static_Rotation) take_static_rotation(*this);
  eng::destroy(obj(), Des_Time);
}

eng::Routine Bim_Trigger_Skill::Wait_Collider_Active() {
  switch_collider(false);
  co_await eng::seconds(Wait_Collider);
  switch_collider(true);
  Active_This = true;
}

void Bim_Trigger_Skill::on_frame() {
  if (Active_This && Bool_Hit_Repeat) Update_Repeat_Hit();
}

void Bim_Trigger_Skill::on_fixed_step() {
  if (steps_since_pulse_ < 1) ++steps_since_pulse_;
}

void Bim_Trigger_Skill::Update_Repeat_Hit() {
  if (Onoff_Hit_Number <= 0) {
    // The units a pulse contacts anew are found at the next physics step, which a frame may lack:
    // off for good only once that step has run, so the last pulse hits too.
    if (steps_since_pulse_ > 0) switch_collider(false);
    return;
  }
  OnOff_Time_Stream += eng::time().delta();
  if (OnOff_Time <= OnOff_Time_Stream) {
    // Off and at once on again: every unit inside is contacted anew at the next physics step.
    switch_collider(false);
    switch_collider(true);
    OnOff_Time_Stream = 0;
    --Onoff_Hit_Number;
    steps_since_pulse_ = 0;

  }
}

void Bim_Trigger_Skill::on_trigger_enter(const eng::Contact& contact) {
  if (!Active_This) return;
  if (contact.other_tag() == target_tag(Bool_Player_Skill)) {
    hit_step(contact.other);
    remove_unless_passing();
  } else if (EXPLOSION && contact.other_tag() == kTagGround) {
    explode_at(contact.other);
    remove_unless_passing();
  }
}

void Bim_Trigger_Skill::remove_unless_passing() {
  if (!PASS && !Bool_Fx_Out_OtherObject) eng::destroy(obj());
}

void Bim_Trigger_Skill::switch_collider(bool on) {
  if (eng::Collider* c = Collider_This.get()) c->set_enabled(on);
}

void Bim_Trigger_Skill::hit_unit(IEnemy& unit) { unit.GetDam_Array_Magic(send_bim_data); }

}  // namespace rvd
