/*
 * The magnet flag splits the object's life in two: on_start takes the target once and starts the
 * wait, and on_frame moves the object only after MagActive has set the flag.
 */
#include "battle/HomingFlight.hpp"

#include "battle/BattleKit.hpp"
#include "engine/core/Current.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Body2D.hpp"
#include "engine/physics/Contact.hpp"

namespace rvd {

void HomingFlight::on_start() {
  target_ = find_target();
  start_routine(WaitGetItme(), "WaitGetItme");
}

eng::Routine HomingFlight::WaitGetItme() {
  on_wait();
  co_await eng::seconds(wait_seconds());
  // MagActive is public, so homing may already have begun during the wait.
  if (!magnet) MagActive();
}

void HomingFlight::MagActive() {
  battle_kit::make_kinematic(object().find<eng::Body2D>());
  magnet = true;
}

void HomingFlight::on_frame() {
  if (!magnet || !target_) return;
  pos = target_->transform().position();
  timer += eng::time().delta();
  battle_kit::home_step(transform(), pos);
}

void HomingFlight::on_trigger_enter(const eng::Contact& contact) {
  if (contact.other_tag() != arrival_tag()) return;
  on_arrival(contact);
  eng::destroy(obj());
}

}  // namespace rvd
