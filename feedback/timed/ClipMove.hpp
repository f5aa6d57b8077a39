#pragma once
// ClipMove: the part the three clip components share (UI_MOVE, UI_MOVE_Enable, UI_MOVE_Wait): one
// clip of the object's clip player replayed from its start at a set speed, every other clip of that
// player stopped. A speed of exactly 0 is taken as 1 and stays 1.
#include <string>

#include "engine/core/Component.hpp"

namespace rvd {

class ClipMove : public eng::Component {
 public:
  /// The clip to play, by its name on the object's clip player; it must be set.
  std::string Animation_Move;
  /// Playback speed; 0 (the default) plays at 1 and is then stored as 1.
  float Animation_Speed = 0;

  /// Plays `Animation_Move` from its start at `Animation_Speed`, stopping the player's other clips.
  /// A clip that is not set, or an object without a clip player, plays nothing (an error line).
  void StarAnimation();

  /// The name of the clip last played.
  const std::string& animation_name() const { return Animation_Name; }

 private:
  std::string Animation_Name;
};

}  // namespace rvd
