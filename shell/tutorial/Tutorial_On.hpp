#pragma once
// Tutorial_On: the first arrow of a new game. A second after its scene starts it shows
// `LV_0_ARROW` when the hero is still at level 0; it never hides it again, and it reads and writes
// nothing stored, so the arrow is back at every visit until the first level-up.
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Routine.hpp"

namespace rvd {

class Tutorial_On : public eng::Component {
 public:
  /// Seconds of game time from the scene's first frame to the decision.
  static constexpr float kWait = 1.0f;

  /// A note naming the scene ("로비", the lobby); read by nothing.
  std::string String_Text = "로비";
  /// The arrow of level 0 (may be empty: then nothing is shown).
  eng::Obj LV_0_ARROW;

  void on_start() override;

 private:
  eng::Routine show_after_wait();

  int Trainer_Level = 0;
};

}  // namespace rvd
