#pragma once
// MMR_Death_Move: the flying egg of a fallen monster, carrying it back to its trainer's book. So far
// it shows the egg of the monster's element when told by "SetEgg"; its flight comes with the
// battle's units.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/MessageMap.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Template.hpp"

namespace rvd {

class MMR_Death_Move : public eng::Component {
 public:
  /// Homing on the target.
  bool magnet = false;
  /// The target: a trainer's book position.
  eng::Obj BOOK_OB_IN;
  /// Effect when the egg arrives.
  eng::TemplateRef EF_HIT = nullptr;
  /// This template carries eggs of the enemy's side.
  bool Enemys_Egg = false;
  /// One egg figure per element, 0 to 5.
  std::vector<eng::Obj> OB_EGG;

  /// Receives "SetEgg": hides every egg figure and shows the one of element `ele_`. An element
  /// without a figure leaves them all hidden (an error line).
  void SetEgg(int ele_);

  const eng::MessageMap* message_map() const override;
};

}  // namespace rvd
