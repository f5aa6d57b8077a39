#pragma once
// Pot_Script: a treasure chest of the lobby scene, tapped through the lobby's tap ray
// ("Click_Chest"). A full chest pays gold by the owned monster kinds of its element and potions by
// its table, shows the pickups flying off, starts its cooldown slot and saves; it then keeps its
// open look until the lobby is entered again, even once the slot has run out.
#include <array>

#include "engine/core/Component.hpp"
#include "engine/core/MessageMap.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"

namespace rvd {

class Pot_Script : public eng::Component {
 public:
  /// The last chest created.
  static eng::Ref<Pot_Script> instance;
  /// Gold one gold pickup stands for, and the pickups a chest shows at most.
  static constexpr int kGoldPerPickup = 50;
  static constexpr int kMostGoldPickups = 20;
  static constexpr int kMostPotionPickups = 10;

  eng::Obj OB_CHEST_CLOSE;  ///< the full look
  eng::Obj OB_CHEST_OPEND;  ///< the emptied look
  /// The chest's number, 6 to 10, which is also its cooldown slot (setting).
  int INDEX_CHEST = 6;

  /// Reads whether the chest's slot is idle and shows the look.
  void Check_On();
  void SetOb(bool bool_canget);
  void ResetOb();
  /// Opens a full chest: the payout, the cooldown with the save, the open look and the sound.
  void Click_Chest();
  /// The payout: dust, the pickups and the gold and potions through the wallet.
  void Drop_Gold();

  /// Whether the chest can be opened now, and what the last opening paid.
  bool can_get() const { return canget; }
  int paid_gold() const { return Get_Gold; }
  std::array<int, 2> paid_potions() const { return {Get_Potion_Index, Get_Potion_Number}; }

  void on_created() override;
  void on_start() override;
  const eng::MessageMap* message_map() const override;

 private:
  bool canget = true;
  int Elemental = 1;
  int Get_Gold = 0;
  int Get_Potion_Index = 0;
  int Get_Potion_Number = 0;
  std::array<int, 2> Get_Potion_Datas{};
};

}  // namespace rvd
