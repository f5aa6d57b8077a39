#pragma once
// BTN_15: the slot of one pet: its plus, its spare copies, worn or not.
#include "collection/inventory/DedicatedSlot.hpp"

namespace rvd {

class BTN_15 : public DedicatedSlot {
 public:
  /// The pet shown (a fixed index, set by the scene).
  int Index_This = 1;
  /// The pet's icon.
  eng::Ref<eng::ui::Sprite> Sprite_EQ;
  /// The spare copies.
  eng::Ref<eng::ui::Label> Label_numb;
  /// Shown while the pet is the one taken into battle.
  eng::Obj UI_EQUIP_Eq;

  void SETUI() override;

 protected:
  eng::MsgArg value() const override { return Index_This; }
};

}  // namespace rvd
