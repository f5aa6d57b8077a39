#pragma once
// Pet_Script: the player's fighting pet, a component on the player's trainer. The trainer sets it up
// with the equipped pet once per battle and shows the pet's level-up effect at its body; the pet's
// own attack comes with the pet's fight.
#include "engine/core/Component.hpp"
#include "engine/core/Obj.hpp"

namespace rvd {

class Pet_Script : public eng::Component {
 public:
  /// The equipped pet (item kind 15 index); 0 = no pet.
  int Index_Pet = 0;
  /// True once a pet with index 1 or more has been set up.
  bool Active_This = false;
  /// Where the pet's charge and level-up effects are shown.
  eng::Obj Pos_Body;

  /// Takes pet `index_` for this battle.
  void SetPetData(int index_);
};

}  // namespace rvd
