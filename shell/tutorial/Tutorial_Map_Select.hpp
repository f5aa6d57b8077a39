#pragma once
// Tutorial_Map_Select: the arrows of the world and dungeon selection. A quarter second after its
// scene starts it highlights each game mode that the player should try now: the main line while it
// has never been cleared, a dungeon or challenge mode at exactly the level that opens it (the last
// dungeon from that level on) while it has never been cleared. The highlights light the arrow to
// their screen (world, special dungeons, challenges); the first dungeons and the trial also lock the
// world chapters for this visit, and then the lock is shown. Nothing is hidden later or stored.
#include <array>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Routine.hpp"

namespace rvd {

class Tutorial_Map_Select : public eng::Component {
 public:
  /// Seconds of game time from the scene's first frame to the decision.
  static constexpr float kWait = 0.25f;
  /// Game modes with a highlight: 1 to 12.
  static constexpr int kModes = 12;

  /// The lock over the world chapters (may be empty, as may every object below).
  eng::Obj OB_LOCK_WORLD;
  /// The arrows to the world map.
  std::vector<eng::Obj> OB_ARROW_0_WORLD;
  /// The arrow to the special dungeons.
  eng::Obj OB_ARROW_1_SP_DUNGEON;
  /// The arrow to the challenges.
  eng::Obj OB_ARROW_2_SP_CHALLENGE;
  /// The highlights of game modes 1 to 12.
  std::vector<eng::Obj> OB_MODE_1, OB_MODE_2, OB_MODE_3, OB_MODE_4, OB_MODE_5, OB_MODE_6, OB_MODE_7,
      OB_MODE_8, OB_MODE_9, OB_MODE_10, OB_MODE_11, OB_MODE_12;

  void on_start() override;

  /// OB_MODE_1 ... OB_MODE_12 by game mode `mode` (1 to 12).
  std::vector<eng::Obj>& mode_highlights(int mode);

 private:
  eng::Routine show_after_wait();
  /// The flag of arrow 0, 1 or 2.
  bool& arrow_flag(int arrow);

  bool Bool_On_Arrow_0 = false;
  bool Bool_On_Arrow_1 = false;
  bool Bool_On_Arrow_2 = false;
  int Trainer_Level = 0;
};

}  // namespace rvd
