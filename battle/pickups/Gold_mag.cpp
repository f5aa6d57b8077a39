/*
 * Fills in the steps of the homing flight: which object to fly to, which tag counts as arrival and
 * what to tell the object touched.
 */
#include "battle/pickups/Gold_mag.hpp"

#include <array>

#include "battle/pickups/Pickup.hpp"
#include "engine/core/Current.hpp"
#include "engine/core/MessageMap.hpp"
#include "engine/core/Obj.hpp"
#include "engine/physics/Contact.hpp"

namespace rvd {

namespace {
/// The message told for each carried kind.
constexpr std::array<std::string_view, 3> kTold = {"GETGOLD", "GETGEM", "GETPUPPLE"};
}  // namespace

// The amount is doubled here, so 15 is told as 30.
void Gold_mag::Setgold(int goldnumber_) { GoldNum = 2 * goldnumber_; }

eng::Obj Gold_mag::find_target() {
  playerob = eng::find_by_name(Pickup::kCollector);
  return playerob;
}

std::string_view Gold_mag::arrival_tag() const { return Pickup::kItembox; }

void Gold_mag::on_arrival(const eng::Contact& contact) {
  // The kind picks the message by position: 1 sends "GETGEM", while -1 or 3 sends nothing.
  if (Type_This >= 0 && static_cast<std::size_t>(Type_This) < kTold.size())
    eng::send(contact.other, kTold[static_cast<std::size_t>(Type_This)], GoldNum);
}

}  // namespace rvd
