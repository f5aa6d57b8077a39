#pragma once
// ItemGainPopup: what the feedback hub calls directly on the one-item gain popup it makes. The popup
// itself belongs to the inventory screens; the hub knows it only through this.
#include "engine/core/Component.hpp"

namespace rvd {

class ItemGainPopup : public eng::Component {
 public:
  /// Fills cell `slot_` with `eq_numb_` of item `eq_index_` of kind `eq_type_`.
  virtual void Set_Item_One(int eq_type_, int eq_index_, int eq_numb_, int slot_) = 0;
};

}  // namespace rvd
