#pragma once
// God_Mode: the battle scene's test switch. While it is on, the battle offers `Monster_Drop_Index`
// for taming in place of the stage's own monster and of any substitute. A scene without one counts
// as the switch being off.
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace rvd {

class God_Mode : public eng::Component {
 public:
  /// The switch of the running scene; set when it is created.
  static eng::Ref<God_Mode> instance;

  /// The switch; off at creation.
  bool Bool_Bool_TestMode = false;
  /// The monster offered while it is on.
  int Monster_Drop_Index = 1;

  /// True while the scene holds a switch and it is on.
  static bool on() { return instance && instance->Bool_Bool_TestMode; }

  void on_created() override;
};

}  // namespace rvd
