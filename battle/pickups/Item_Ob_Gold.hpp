#pragma once
// Item_Ob_Gold: a gold coin. In a battle ("Set_Gold") it is thrown back and up and credits its
// amount to the battle's gold on arrival; the lobby chest's coins and potions ("Set_Gold_Lobby")
// are thrown either way, fly sooner and credit nothing.
#include "battle/pickups/Pickup.hpp"
#include "engine/core/MessageMap.hpp"

namespace rvd {

class Item_Ob_Gold : public Pickup {
 public:
  /// Seconds of game time before the flight, in a battle and in the lobby.
  static constexpr float kWait = 1.5f;
  static constexpr float kWaitLobby = 1.0f;

  /// The gold credited.
  int GETGOLD = 10;

  /// Set-up in a battle: the amount, the throw, the wait.
  void Set_Gold(int amount);
  /// Set-up in the lobby: one gold, the lobby throw, the shorter wait.
  void Set_Gold_Lobby();

  const eng::MessageMap* message_map() const override;

 protected:
  void credit() override;
};

}  // namespace rvd
