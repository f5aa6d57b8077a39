#pragma once
// ItemCell: a small cell that shows one item with its count. The quest gift rows and the level-pass
// rows fill their cells through this; the cell itself belongs to the inventory screens, above the
// lobby, and has no instance to reach it by.
#include "engine/core/Component.hpp"

namespace rvd {

class ItemCell : public eng::Component {
 public:
  /// Shows `eq_numb` of item `eq_index_` of kind `eq_type_` (a count of 0 or less shows no count).
  virtual void Set_Eq(int eq_type_, int eq_index_, int eq_numb) = 0;
};

}  // namespace rvd
