/*
 * Pushes the fruit once on start and, at contact with an enemy unit, turns its fruit number and
 * last-shot flag into at most two condition messages for that unit. The flag must be set before
 * the contact, because the contact handler acts on it and then destroys the fruit.
 */
#include "battle/flights/Trainer_Taming_Fruit.hpp"

#include "battle/BattleKit.hpp"
#include "battle/BattleMessages.hpp"
#include "engine/core/Current.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/physics/Body2D.hpp"
#include "engine/physics/Contact.hpp"

namespace rvd {

namespace {
/// The conditions of the fruits (slot, seconds) and of a last shot.
constexpr ConditionPacket kFruit2{1, 25};
constexpr ConditionPacket kFruit1{13, 20};
constexpr ConditionPacket kLastShot{25, 50};
}  // namespace

const eng::MessageMap* Trainer_Taming_Fruit::message_map() const {
  static const auto m =
      eng::MessageMap::of<Trainer_Taming_Fruit>().on("Set_Final", &Trainer_Taming_Fruit::Set_Final).done();
  return &m;
}

void Trainer_Taming_Fruit::Set_Final() {
  eng::log().info("LAST SHOT?");
  LastShot = true;
}

void Trainer_Taming_Fruit::on_start() { Shot(); }

void Trainer_Taming_Fruit::Shot() {
  battle_kit::push_own_way(transform(), object().find<eng::Body2D>(), Speed, Speed_Up);
}

void Trainer_Taming_Fruit::condition(eng::Obj monster, ConditionPacket packet) {
  // Holds just the latest packet: after a last shot with fruit 2 it is {25, 50}, no longer {1,
  // 25}.
  senddata_ = packet;
  eng::send(monster, msg::Condition_Hit_Taming, packet_arg(senddata_));
}

void Trainer_Taming_Fruit::on_trigger_enter(const eng::Contact& contact) {
  // Other contacts leave the fruit in flight, so it can still hit a unit afterwards.
  if (contact.other_tag() != kTagEnemyUnit) return;
  const eng::Obj monster = contact.other;
  const eng::Vec3 at = transform().position();
  const eng::Quat rot = transform().rotation();
  // The fruit's effects show whatever "effect2d_on" holds.
  if (FX_HIT) eng::spawn(FX_HIT, at, rot);
  if (Index_Fruit == 2)
    condition(monster, kFruit2);
  else if (Index_Fruit == 1)
    condition(monster, kFruit1);
  // Independent of the fruit number: a last shot with fruit 0 sends this condition alone.
  if (LastShot) {
    if (FX_HIT_FINAL) eng::spawn(FX_HIT_FINAL, at, rot);
    condition(monster, kLastShot);
  }
  eng::destroy(obj());
}

}  // namespace rvd
