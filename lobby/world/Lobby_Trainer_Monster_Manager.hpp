#pragma once
// Lobby_Trainer_Monster_Manager: the lobby's showcase: the trainer and the first four monsters of
// the team standing in the scene, each with a card of its level and grade. When the lobby opens the
// trainer makes its summoning gesture, eggs rise at the filled slots and the monsters appear with a
// spawn effect; after a change of the team or of the trainer's skin, weapon or pet the figures are
// rebuilt at once, without eggs or effects, and the trainer is dressed again. Slot 0's figure is
// drawn in front (order 5), slot 3's furthest back (order 2).
#include <vector>

#include "engine/core/Ref.hpp"
#include "lobby/world/TrainerShowcase.hpp"

namespace rvd {

class UI_Mon_Lobby;

class Lobby_Trainer_Monster_Manager : public TrainerShowcase {
 public:
  /// The lobby's showcase; set when it is created.
  static eng::Ref<Lobby_Trainer_Monster_Manager> instance;

  /// The cards of the four team slots.
  std::vector<eng::Ref<UI_Mon_Lobby>> Lobby_UI_Monster;

  /// Starts the summoning show.
  void Make_Rividudos();
  /// An egg at each filled slot.
  void Throw_Eggs() override;
  /// Rebuilds the four figures (with a spawn effect at each when `bool_start`), then the cards.
  void Make_Monsters_Go(bool bool_start) override;
  /// Redraws the four cards.
  void SetUI_Monster();

  /// Sets `instance`; when the lobby has already opened (its controller comes first in the scene,
  /// so its opening found no showcase), the trainer's backward move and the show start here.
  void on_created() override;
};

}  // namespace rvd
