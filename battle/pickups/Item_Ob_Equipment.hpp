#pragma once
// Item_Ob_Equipment: an item of the boss's drop show. It shows the look of its item kind, tinted
// with the colour of the item's rarity, is thrown forward and up, waits a random 1.5 to 3 seconds
// and, on arrival in a battle, shows the new-item notice when the player does not own it yet.
#include <vector>

#include "battle/pickups/Pickup.hpp"
#include "engine/core/MessageMap.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/view/SpriteRenderer.hpp"

namespace rvd {

class Item_Ob_Equipment : public Pickup {
 public:
  /// Bounds of the random wait before the flight, in seconds of game time (both possible).
  static constexpr float kWaitMin = 1.5f;
  static constexpr float kWaitMax = 3.0f;

  /// The item: its kind (`EquipmentType`) and index.
  int Item_Type = 0;
  int Item_Index = 0;
  /// One look per item kind, and the sprite of each look that takes the rarity colour.
  std::vector<eng::Obj> OB_TYPE;
  std::vector<eng::Ref<eng::SpriteRenderer>> Sprite_Items;
  /// The glow, tinted with the rarity colour too.
  eng::Ref<eng::SpriteRenderer> Sprite_Glow;

  /// Set-up with {item kind, index}: look, tint, throw, wait. A missing index reads as 0.
  void Set_Equipment_Type(eng::Shared<int> item_);

  /// The item's rarity, as looked up at the set-up.
  int rarity() const { return Rare_This; }

  const eng::MessageMap* message_map() const override;

 protected:
  void credit() override;

 private:
  int Rare_This = 1;
  float Rand_Time = 3;
};

}  // namespace rvd
