/*
 * Carries a normal hit from the unit that fires it to the units it touches; the hit itself arms
 * and launches it, so contacts before that are ignored.
 */
#include "battle/attacks/Bim_Trigger.hpp"

#include "battle/BattleMessages.hpp"
#include "battle/IEnemy.hpp"
#include "engine/core/Current.hpp"
#include "engine/physics/Contact.hpp"

namespace rvd {

void Bim_Trigger::SET_DAMAGE(const DamagePacket& getdam_int_) {
  send_bim_data = getdam_int_;
  Active_This = true;
  Start_Shot();
}

void Bim_Trigger::on_start() {
  take_condition();
  eng::destroy(obj(), kLifetime);
}

void Bim_Trigger::on_trigger_enter(const eng::Contact& contact) {
  // Contacts with anything but the attacked side leave the object in flight, even without PASS.
  if (!Active_This || contact.other_tag() != target_tag(Bool_Player_Skill)) return;
  hit_step(contact.other);
  if (!PASS) eng::destroy(obj());
}

void Bim_Trigger::hit_unit(IEnemy& unit) { unit.GetDam_Array(send_bim_data); }

}  // namespace rvd
