#pragma once
// BTN_Skin_Inven: the slot of one trainer skin: its spare copies in place of a plus, black until owned, the
// selection marking the skin worn when the lobby opened.
#include "collection/inventory/DedicatedSlot.hpp"

namespace rvd {

class BTN_Skin_Inven : public DedicatedSlot {
 public:
  /// The skin shown (a fixed index, set by the scene).
  int skin_index = 1;
  /// The skin's face.
  eng::Ref<eng::ui::Sprite> Sprite_skin;
  /// Shown while the skin is worn.
  eng::Obj UI_EQUIP_Wp;

  void SETUI() override;

 protected:
  eng::MsgArg value() const override { return skin_index; }

 private:
  int sk_Have_ = 0;
};

}  // namespace rvd
