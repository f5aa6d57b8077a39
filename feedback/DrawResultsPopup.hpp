#pragma once
// DrawResultsPopup: what the feedback hub calls directly on the fifty-five-card draw result it
// makes, in this order: kinds, indexes, "new" flags, then the call that fills the cards. The popup
// itself belongs to the shop; the hub knows it only through this.
#include "engine/core/Component.hpp"
#include "engine/core/MessageMap.hpp"

namespace rvd {

class DrawResultsPopup : public eng::Component {
 public:
  virtual void Set_Eq_Type_55(eng::Shared<int> eq_type_) = 0;
  virtual void Set_Eq_Index_55(eng::Shared<int> eq_index_) = 0;
  virtual void Set_Eq_Bool_New_55(eng::Shared<bool> bool_new_get) = 0;
  /// Fills the 55 cards from the three lists given before.
  virtual void SetUI_Eq_55x() = 0;
};

}  // namespace rvd
