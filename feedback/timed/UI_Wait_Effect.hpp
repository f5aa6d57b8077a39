#pragma once
// UI_Wait_Effect: each time its object is shown, keeps `OB_ACTIVE` hidden for `WaitTime`, then
// shows it and, when `FX_OUT` is set, seats a copy of that effect under its own object.
#include "engine/core/Component.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/Template.hpp"

namespace rvd {

class UI_Wait_Effect : public eng::Component {
 public:
  /// Seconds of game time before `OB_ACTIVE` shows.
  float WaitTime = 0;
  /// Effect copied when `OB_ACTIVE` shows (optional).
  eng::TemplateRef FX_OUT = nullptr;
  /// Hidden during the wait; it must be set.
  eng::Obj OB_ACTIVE;

  void on_enabled() override;

 private:
  eng::Routine wait_then_show();
};

}  // namespace rvd
