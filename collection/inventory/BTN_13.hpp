#pragma once
// BTN_13: the slot of one charm; any number of charms can be worn, each marked.
#include "collection/inventory/DedicatedSlot.hpp"

namespace rvd {

class BTN_13 : public DedicatedSlot {
 public:
  /// The charm shown (a fixed index, set by the scene).
  int Index_This = 1;
  /// The charm's icon (by its rarity).
  eng::Ref<eng::ui::Sprite> Sprite_EQ;
  /// Shown while the charm is worn.
  eng::Obj UI_EQUIP_Eq;

  void SETUI() override;

 protected:
  eng::MsgArg value() const override { return Index_This; }
};

}  // namespace rvd
