/*
 * Turns the fixed-size packets into shared float arrays and back, and loads attack objects after
 * they are made. Both packet types go through the same two templates, so writing and reading keep
 * one element order.
 */
#include "battle/BattleMessages.hpp"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "battle/IAttack.hpp"
#include "engine/core/SceneObject.hpp"

namespace rvd {

namespace {

template <class Packet>
eng::Shared<float> to_arg(const Packet& p) {
  return eng::make_shared_array(std::vector<float>(p.begin(), p.end()));
}

template <class Packet>
Packet from_arg(const eng::Shared<float>& arg) {
  Packet p{};
  if (!arg) return p;
  // Copies only what both sides hold: an array of 3 floats read into a packet of 5 fills elements
  // 0 to 2, and the value-initialised rest stays 0.
  const std::size_t n = std::min(p.size(), arg->size());
  std::copy_n(arg->begin(), n, p.begin());
  return p;
}

}  // namespace

eng::Shared<float> packet_arg(const DamagePacket& p) { return to_arg(p); }
eng::Shared<float> packet_arg(const ConditionPacket& p) { return to_arg(p); }
DamagePacket damage_packet_of(const eng::Shared<float>& arg) { return from_arg<DamagePacket>(arg); }
ConditionPacket condition_packet_of(const eng::Shared<float>& arg) { return from_arg<ConditionPacket>(arg); }

eng::Obj launch_attack(eng::TemplateRef t, eng::Vec3 pos, eng::Quat rot, std::optional<bool> player,
                       const DamagePacket& damage, const ConditionPacket* condition) {
  const eng::Obj made = eng::spawn(t, pos, rot);
  if (!made) return made;
  IAttack* attack = made->find<IAttack>();
  if (!attack) return made;
  // An unset side makes no call at all, which is not the same as passing false.
  if (player) attack->SET_PLAYER(*player);
  attack->SET_DAMAGE(damage);
  if (condition) attack->Condition_Hit(*condition);
  return made;
}

void send_damage(eng::Obj attack, const DamagePacket& damage) {
  eng::send(attack, msg::SET_DAMAGE, packet_arg(damage), eng::Receiver::Required);
}

}  // namespace rvd
