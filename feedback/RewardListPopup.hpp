#pragma once
// RewardListPopup: what the feedback hub calls directly on the reward list of a swept stage. The
// popup itself belongs to the shop; the hub knows it only through this.
#include "engine/core/Component.hpp"
#include "engine/core/MessageMap.hpp"

namespace rvd {

class RewardListPopup : public eng::Component {
 public:
  /// Shows one card per entry whose `Bool_On_` flag is set, with its kind, index and count.
  virtual void SetUI_Items(eng::Shared<int> eq_type_, eng::Shared<int> eq_index_, eng::Shared<int> eq_numb_,
                           eng::Shared<bool> Bool_On_) = 0;
};

}  // namespace rvd
