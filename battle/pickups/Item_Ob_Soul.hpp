#pragma once
// Item_Ob_Soul: a soul piece of a monster, from the boss's drop show. It shows the look of the
// monster's rarity, is tossed along its own axes, and on arrival in a battle credits one soul piece
// of its monster.
#include <vector>

#include "battle/pickups/TossedPickup.hpp"
#include "engine/core/MessageMap.hpp"
#include "engine/core/Obj.hpp"

namespace rvd {

class Item_Ob_Soul : public TossedPickup {
 public:
  /// Bounds of the random wait before the flight, in seconds (both possible).
  static constexpr float kWaitMin = 2.0f;
  static constexpr float kWaitMax = 2.5f;
  /// Soul pieces one pickup credits.
  static constexpr int kPieces = 1;

  /// One look per rarity.
  std::vector<eng::Obj> OB_ITEM;

  /// Set-up with the monster index: look, the toss with `Speed` and `Speed_Up`, the wait.
  void Set_Soul(int index_);
  /// Shows only the look of rarity `star_`.
  void Set_Ob(int star_);

  const eng::MessageMap* message_map() const override;

 protected:
  void credit() override;
};

}  // namespace rvd
