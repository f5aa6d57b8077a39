#pragma once
// BTN_18: the slot of one secret book: locked until owned, its spare copies shown either way.
#include "collection/inventory/DedicatedSlot.hpp"

namespace rvd {

class BTN_18 : public DedicatedSlot {
 public:
  /// The secret book shown (a fixed index, set by the scene).
  int Index_This = 1;
  /// The book's icon.
  eng::Ref<eng::ui::Sprite> Sprite_EQ;
  /// The spare copies.
  eng::Ref<eng::ui::Label> Label_Have;
  /// Shown while the book is the one equipped.
  eng::Obj UI_EQUIP_Eq;

  void SETUI() override;

 protected:
  eng::MsgArg value() const override { return Index_This; }

 private:
  int EQ_Have = 0;
};

}  // namespace rvd
