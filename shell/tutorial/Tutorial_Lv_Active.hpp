#pragma once
// Tutorial_Lv_Active: the arrow of the hero's current level. When its scene starts it hides every
// object of `ACTIVE_OB_LV`; half a second later it reads the level again and shows the object of
// that level, when the list reaches that far. It never hides what it showed and stores nothing.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Routine.hpp"

namespace rvd {

class Tutorial_Lv_Active : public eng::Component {
 public:
  /// Seconds of game time from the scene's first frame to the decision.
  static constexpr float kWait = 0.5f;

  /// Whether the scene is a battle (setting; read by nothing).
  bool InGame = false;
  /// The object of each hero level, by level; an entry may be empty (nothing is shown for it).
  std::vector<eng::Obj> ACTIVE_OB_LV;
  /// A potion arrow of the scene (read by nothing).
  eng::Obj UI_ARROW_POTION_RED;

  void on_start() override;

 private:
  eng::Routine show_after_wait();

  int Now_Lv = 1;
};

}  // namespace rvd
