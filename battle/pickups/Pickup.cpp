/*
 * Carries a pickup through three phases: physics moves it after the throw, a timed routine ends
 * that phase, and on_frame then moves the transform itself. The flag magnet separates the last
 * two, and contact with the item box ends the object's life.
 */
#include "battle/pickups/Pickup.hpp"

#include <algorithm>

#include "battle/BattleKit.hpp"
#include "engine/core/Current.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Body2D.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Contact.hpp"
#include "feedback/battle_fx/EffectManager_Battle.hpp"
#include "shell/flow/State_Manager.hpp"

namespace rvd {

namespace {
/// The pickup sparkle every pickup shows on arrival.
constexpr int kArrivalEffect = 0;
}  // namespace

eng::Body2D* Pickup::launch_body() const { return object().find<eng::Body2D>(); }

void Pickup::on_start() { Target_Ob = eng::find_by_name(kCollector); }

void Pickup::start_wait(float seconds) { start_routine(WaitGetGold(seconds), "WaitGetGold"); }

eng::Routine Pickup::WaitGetGold(float time_) {
  co_await eng::seconds(time_);
  if (eng::Collider* collider = Collider_2D.get()) collider->is_trigger = true;
  // MagActive is public, so the flight may already have begun during the wait; it is not started
  // twice.
  if (!magnet) MagActive();
}

void Pickup::MagActive() {
  // Physics has to let go of the body first, or it would compete with the positions on_frame sets.
  battle_kit::make_kinematic(launch_body());
  magnet = true;
}

void Pickup::launch(eng::Vec2 force) {
  if (eng::Body2D* body = launch_body()) body->add_force(force, eng::ForceMode::Continuous);
}

void Pickup::launch_own_way(float right, float up) {
  battle_kit::push_own_way(transform(), launch_body(), right, up);
}

void Pickup::on_frame() {
  if (!magnet || !Target_Ob) return;
  pos = Target_Ob->transform().position();
  timer += eng::time().delta();
  // The blend starts from the current position, so steps compound: from timer 0 with 0.1 s frames,
  // the first covers 10 % of the gap and the second 20 % of the rest. The cap at 1 prevents
  // overshooting.
  pos_test = battle_kit::lerp(transform().position(), pos, std::min(timer, 1.0f));
  transform().set_position(pos_test);
}

void Pickup::on_trigger_enter(const eng::Contact& contact) {
  if (contact.other_tag() != kItembox) return;
  const State_Manager* state = State_Manager::instance.get();
  // A missing State_Manager counts as a battle, so the loot is credited.
  if (!(state && state->Bool_Lobby)) credit();
  if (EffectManager_Battle* fx = EffectManager_Battle::instance.get())
    fx->MAKE_EFFECT_GET(kArrivalEffect, transform().position(), transform().rotation());
  eng::destroy(obj());
}

}  // namespace rvd
