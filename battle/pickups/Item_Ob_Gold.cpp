/*
 * Each set-up message stores the amount, throws the coin and then starts the wait. The amount is
 * read again in credit(), which Pickup calls on arrival unless the lobby flag is set.
 */
#include "battle/pickups/Item_Ob_Gold.hpp"

#include "battle/GameScript_Adv_Battle.hpp"
#include "battle/pickups/PickupThrows.hpp"
#include "engine/core/Current.hpp"

namespace rvd {

const eng::MessageMap* Item_Ob_Gold::message_map() const {
  static const auto m = eng::MessageMap::of<Item_Ob_Gold>()
                            .on("Set_Gold", &Item_Ob_Gold::Set_Gold)
                            .on("Set_Gold_Lobby", &Item_Ob_Gold::Set_Gold_Lobby)
                            .done();
  return &m;
}

void Item_Ob_Gold::Set_Gold(int amount) {
  GETGOLD = amount;
  launch(pickup_throw::battle_coin(eng::random()));
  start_wait(kWait);
}

void Item_Ob_Gold::Set_Gold_Lobby() {
  GETGOLD = 1;
  launch(pickup_throw::lobby_coin(eng::random()));
  start_wait(kWaitLobby);
}

void Item_Ob_Gold::credit() {
  // Without a running battle the amount is dropped silently, and the coin still sparkles and
  // vanishes.
  if (GameScript_Adv_Battle* battle = GameScript_Adv_Battle::instance.get()) battle->TOGET_GOLD(GETGOLD);
}

}  // namespace rvd
