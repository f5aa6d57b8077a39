#pragma once
// Item_Ob_Items: a currency token of the boss's drop show (gold, ruby, boss coin, experience stone,
// by `WalletItemType`). It only shows the loot: the result pays the stage's currencies, so on
// arrival it sparkles and vanishes without crediting anything.
#include <vector>

#include "battle/pickups/Pickup.hpp"
#include "engine/core/MessageMap.hpp"
#include "engine/core/Obj.hpp"

namespace rvd {

class Item_Ob_Items : public Pickup {
 public:
  /// Seconds of game time before the flight.
  static constexpr float kWait = 1.0f;

  /// The currency kind shown (`WalletItemType`).
  int Item_Type = 0;
  /// One look per currency kind.
  std::vector<eng::Obj> OB_TYPE;

  /// Set-up: shows only the look of `item_type_`, then the throw and the wait. A kind without a look
  /// shows none (an error line) and still flies.
  void Set_Item_Type(int item_type_);

  const eng::MessageMap* message_map() const override;
};

}  // namespace rvd
