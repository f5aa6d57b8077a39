#pragma once
// MMR_Death_Move: the flying egg of a fallen monster, carrying it back to its trainer's book: the
// enemy trainer's for a template of the enemy's eggs, else the player's trainer's. It shows the egg
// of the monster's element, hops away from the field (an enemy's to the right, a player's to the
// left), then homes on the book. It reports nothing: the death was counted already.
#include <vector>

#include "battle/flights/HomingEgg.hpp"
#include "engine/core/MessageMap.hpp"
#include "engine/core/Obj.hpp"

namespace rvd {

class MMR_Death_Move : public HomingEgg {
 public:
  /// The target: a trainer's book position, taken when the egg starts.
  eng::Obj BOOK_OB_IN;
  /// This template carries eggs of the enemy's side.
  bool Enemys_Egg = false;
  /// One egg figure per element, 0 to 5.
  std::vector<eng::Obj> OB_EGG;

  /// Receives "SetEgg": hides every egg figure and shows the one of element `ele_`. An element
  /// without a figure leaves them all hidden (an error line).
  void SetEgg(int ele_);

  const eng::MessageMap* message_map() const override;

 protected:
  eng::Obj find_target() override;
  /// An enemy's egg to the right ([100, 149]), a player's to the left ([-149, -100]).
  int hop_sideways() override;
};

}  // namespace rvd
