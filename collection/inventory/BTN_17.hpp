#pragma once
// BTN_17: the slot of one sword soul: its whole frame in the rarity colour, locked until owned.
#include "collection/inventory/DedicatedSlot.hpp"

namespace rvd {

class BTN_17 : public DedicatedSlot {
 public:
  /// The sword soul shown (a fixed index, set by the scene).
  int Index_This = 1;
  /// The sword soul's icon.
  eng::Ref<eng::ui::Sprite> Sprite_EQ;
  /// Shown while the sword soul is worn.
  eng::Obj UI_EQUIP_Eq;

  void SETUI() override;

 protected:
  eng::MsgArg value() const override { return Index_This; }
};

}  // namespace rvd
