#pragma once
// UI_WaitActive: each time its object is shown, runs a short show: a pause with both objects
// hidden, then `UI_FIRST` alone, then `UI_SEC` alone, then neither. Hiding the object ends the show
// where it is; the next show starts it over.
#include "engine/core/Component.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Routine.hpp"

namespace rvd {

class UI_WaitActive : public eng::Component {
 public:
  /// Shown one after the other; both must be set.
  eng::Obj UI_FIRST;
  eng::Obj UI_SEC;
  /// Seconds of game time with both hidden.
  float WaitTime_Start = 0.1f;
  /// Seconds of `UI_FIRST`.
  float WaitTime = 2;
  /// Seconds of `UI_SEC`.
  float WaitTime_End = 2;

  void on_enabled() override;

 private:
  eng::Routine show();
};

}  // namespace rvd
