#pragma once
// UI_Getreward_Pass: the reward list of a swept stage, one cell per reward the hub flags as shown.
// It holds the input gate from its first frame until it closes.
#include <vector>

#include "engine/core/Ref.hpp"
#include "feedback/RewardListPopup.hpp"
#include "shop/cards/Draw_Items.hpp"

namespace rvd {

class UI_Getreward_Pass : public RewardListPopup {
 public:
  std::vector<eng::Ref<Draw_Items>> INVEN_DRAWS;

  /// Hides every cell, then shows and fills cell i for each kind i whose flag is set.
  void SetUI_Items(eng::Shared<int> eq_type_, eng::Shared<int> eq_index_, eng::Shared<int> eq_numb_,
                   eng::Shared<bool> Bool_On_) override;
  /// The close button: the standard click, the gate opened again, the popup destroyed.
  void DesThis();

  void on_start() override;
};

}  // namespace rvd
