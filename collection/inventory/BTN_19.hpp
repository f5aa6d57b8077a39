#pragma once
// BTN_19: the slot of one adventurer grade: locked until earned, never a plus.
#include "collection/inventory/DedicatedSlot.hpp"

namespace rvd {

class BTN_19 : public DedicatedSlot {
 public:
  /// The adventurer grade shown (a fixed index, set by the scene).
  int Index_This = 1;
  /// The grade's icon.
  eng::Ref<eng::ui::Sprite> Sprite_EQ;
  /// A count label the slot leaves as the scene set it.
  eng::Ref<eng::ui::Label> Label_Have;
  /// Shown while the grade is the one in use.
  eng::Obj UI_EQUIP_Eq;

  void SETUI() override;

 protected:
  eng::MsgArg value() const override { return Index_This; }
};

}  // namespace rvd
