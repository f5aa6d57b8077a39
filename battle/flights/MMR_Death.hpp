#pragma once
// MMR_Death: the egg left where a monster fell. It learns the monster's element from "SetEgg",
// waits `Make_Time` seconds from its first frame, then hands over to its flying egg (`Ef_Ob`, at
// its own place, told the element by "SetEgg") and removes itself.
#include "engine/core/Component.hpp"
#include "engine/core/MessageMap.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/Template.hpp"

namespace rvd {

class MMR_Death : public eng::Component {
 public:
  /// The flying egg that takes over.
  eng::TemplateRef Ef_Ob = nullptr;
  /// Seconds of game time before the flying egg comes out.
  float Make_Time = 1;

  /// Receives "SetEgg": the fallen monster's element (0 to 5).
  void SetEgg(int ele_);

  /// The element it carries.
  int element() const { return elemental_; }

  void on_start() override;
  const eng::MessageMap* message_map() const override;

 private:
  eng::Routine Wait_Des();
  int elemental_ = 0;
};

}  // namespace rvd
