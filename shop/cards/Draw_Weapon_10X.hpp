#pragma once
// Draw_Weapon_10X: a panel of ten result objects that removes itself 30 s after it starts. It hands
// each object its index by "SetWeapon", which that object must take.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/MessageMap.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Routine.hpp"

namespace rvd {

class Draw_Weapon_10X : public eng::Component {
 public:
  /// Objects of the panel.
  static constexpr int kObjects = 10;

  std::vector<eng::Obj> WEAPONOB;
  /// Seconds from the start until the panel is destroyed.
  float WaitTime_ = 30;

  /// Sends "SetWeapon" with index i to object i, for the ten objects; each needs a receiver.
  void SetWeapon_10x(eng::Shared<int> indexes);
  /// Destroys the panel at once.
  void Desthis();

  void on_start() override;

 private:
  eng::Routine wait_and_close();
};

}  // namespace rvd
