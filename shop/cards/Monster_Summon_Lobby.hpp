#pragma once
// Monster_Summon_Lobby: the summon of a monster from its soul pieces: it pays the pieces its rarity
// costs, grants the monster (or one more copy), shows its card and saves. Reached through its
// static `instance` by the monster panel's summon button.
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace rvd {

class Monster_Summon_Lobby : public eng::Component {
 public:
  static eng::Ref<Monster_Summon_Lobby> instance;

  /// The last summon's pieces held, cost and rarity.
  double Mon_Now_Piece_Num = 1;
  int Mon_Max_Piece = 100;
  int Mon_Rare = 1;

  /// Summons monster `index` when the input gate is open and enough pieces are held; otherwise
  /// nothing happens and nothing is shown.
  void toSummon_Monster_By_Piece(int index);

  void on_created() override;
};

}  // namespace rvd
