/*
 * Passes indexes to the panel's objects and destroys the panel when its wait ends or on request.
 */
#include "shop/cards/Draw_Weapon_10X.hpp"

#include "engine/core/Current.hpp"

namespace rvd {

void Draw_Weapon_10X::on_start() { start_routine(wait_and_close(), "wait_and_close"); }

eng::Routine Draw_Weapon_10X::wait_and_close() {
  co_await eng::seconds(WaitTime_);
  eng::destroy(obj());
}

void Draw_Weapon_10X::SetWeapon_10x(eng::Shared<int> indexes) {
  if (!indexes) return;
  // The shortest of the three limits wins: 12 indexes and 8 objects send 8 messages.
  for (std::size_t i = 0; i < kObjects && i < indexes->size() && i < WEAPONOB.size(); ++i)
    eng::send(WEAPONOB[i], "SetWeapon", (*indexes)[i], eng::Receiver::Required);
}

void Draw_Weapon_10X::Desthis() { eng::destroy(obj()); }

}  // namespace rvd
