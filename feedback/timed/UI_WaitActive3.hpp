#pragma once
// UI_WaitActive3: the three-object form of UI_WaitActive: a pause with all hidden, then
// `UI_FIRST`, `UI_SEC` and `UI_THIRD` one after the other; the third stays shown at the end.
#include "engine/core/Component.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Routine.hpp"

namespace rvd {

class UI_WaitActive3 : public eng::Component {
 public:
  /// Shown one after the other; all must be set.
  eng::Obj UI_FIRST;
  eng::Obj UI_SEC;
  eng::Obj UI_THIRD;
  /// Seconds of game time with all hidden.
  float WaitTime_Start = 0.1f;
  /// Seconds of `UI_FIRST`.
  float WaitTime = 2;
  /// Seconds of `UI_SEC`.
  float WaitTime_End = 2;
  /// Seconds of `UI_THIRD` before the show ends (it stays shown).
  float WaitTime_Last = 2;

  void on_enabled() override;

 private:
  eng::Routine show();
  /// Shows only the object `n` (1 to 3; 0 hides all).
  void show_only(int n);
};

}  // namespace rvd
