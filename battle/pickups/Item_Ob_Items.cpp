/*
 * Answers its one set-up message by choosing the look, throwing the token with the same random
 * force as a battle coin and starting the wait that leads to the flight.
 */
#include "battle/pickups/Item_Ob_Items.hpp"

#include "battle/BattleKit.hpp"
#include "battle/pickups/PickupThrows.hpp"
#include "engine/core/Current.hpp"

namespace rvd {

const eng::MessageMap* Item_Ob_Items::message_map() const {
  static const auto m =
      eng::MessageMap::of<Item_Ob_Items>().on("Set_Item_Type", &Item_Ob_Items::Set_Item_Type).done();
  return &m;
}

void Item_Ob_Items::Set_Item_Type(int item_type_) {
  Item_Type = item_type_;
  battle_kit::show_only(OB_TYPE, item_type_, *this, "look for item kind");
  launch(pickup_throw::battle_coin(eng::random()));
  start_wait(kWait);
}

}  // namespace rvd
