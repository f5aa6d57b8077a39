#pragma once
// UI_Wait_Effect_log: UI_Wait_Effect with a skip. During the wait `OB_DEACTIVE` shows in place of
// `OB_ACTIVE`; at its end they swap and `FX_OUT` is copied. A skip button (`toAutoPass`) does the
// end at once, and from then on the object's later shows run neither half: the player has seen it.
#include "engine/core/Component.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/Template.hpp"

namespace rvd {

class UI_Wait_Effect_log : public eng::Component {
 public:
  /// Seconds of game time before the end half.
  float WaitTime = 0;
  /// Effect copied at the end half (optional).
  eng::TemplateRef FX_OUT = nullptr;
  /// Hidden during the wait, shown at its end; it must be set.
  eng::Obj OB_ACTIVE;
  /// Shown during the wait, hidden at its end (optional).
  eng::Obj OB_DEACTIVE;

  /// The start half: `OB_DEACTIVE` shown, `OB_ACTIVE` hidden.
  void START_EFFECT();
  /// The end half: `OB_ACTIVE` shown, `FX_OUT` copied under the object, `OB_DEACTIVE` hidden.
  void END_EFFECT();
  /// The skip button: the end half now, and no half ever again.
  void toAutoPass();

  /// True once the player skipped.
  bool auto_pass() const { return AutoPass; }

  void on_enabled() override;

 private:
  eng::Routine wait_then_end();
  bool AutoPass = false;
};

}  // namespace rvd
