#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace rvd {

/// The remote double-reward events, read by the drop and gold formulas on every call.
class Event_Main : public eng::Component {
 public:
  /// The event holder; set when it is created.
  static eng::Ref<Event_Main> instance;

  /// Doubled drops ("EVENT1" 1, for players of level 10 or more).
  bool ON_Event_Drop2x = false;
  /// Doubled gold ("EVENT1" 2, for players of level 10 or more).
  bool ON_Event_Gold2x = false;

  /// Sets `instance` and clears both flags.
  void on_created() override;
};

}  // namespace rvd
