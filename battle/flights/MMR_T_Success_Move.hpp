#pragma once
// MMR_T_Success_Move: the tamed egg. It shows the egg kind of the throw, hops to the left while the
// player's trainer raises its hand, then homes on the hand "Hand_player"; touching the hand is the
// one report of a successful taming (the controller's Taming_Success_End).
#include <vector>

#include "battle/flights/HomingEgg.hpp"
#include "engine/core/MessageMap.hpp"
#include "engine/core/Obj.hpp"

namespace rvd {

class MMR_T_Success_Move : public HomingEgg {
 public:
  /// Name of the player's trainer's hand.
  static constexpr std::string_view kPlayerHand = "Hand_player";

  /// One egg figure per egg kind 0 to 5.
  std::vector<eng::Obj> OB_EGGS;

  /// Shows egg figure `numb_` only.
  void Set_Egg(int numb_);
  /// The egg kind shown.
  int egg() const { return Numb_Egg; }

  const eng::MessageMap* message_map() const override;

 protected:
  eng::Obj find_target() override;
  /// To the left: [-149, -100].
  int hop_sideways() override;
  /// The trainer's hand goes up for the catch.
  void on_hop() override;
  void on_home() override;

 private:
  int Numb_Egg = 0;
  eng::Obj playerob;
};

}  // namespace rvd
