#pragma once
// UI_POPUP_GET_ITEMS: the one-item gain popup that the feedback hub makes and fills. It holds the
// input gate from its first frame until its close button.
#include <vector>

#include "collection/views/UI_EQ.hpp"
#include "engine/core/Ref.hpp"
#include "feedback/ItemGainPopup.hpp"

namespace rvd {

class UI_POPUP_GET_ITEMS : public ItemGainPopup {
 public:
  /// The item cells; the hub fills cell 0.
  std::vector<eng::Ref<UI_EQ>> INVENS_ITEMS;

  /// Draws cell `slot_` (a cell the popup does not have is ignored).
  void Set_Item_One(int eq_type_, int eq_index_, int eq_numb_, int slot_) override;
  /// The close button: the standard click, the gate opened again, the popup destroyed.
  void DesThis();

  void on_start() override;
};

}  // namespace rvd
