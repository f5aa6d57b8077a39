#pragma once
// UI_POPUP_GET_ITEMS: the one-item gain popup that the feedback hub makes and fills. It holds the
// input gate from its first frame until its close button. (Its cells keep the item they show; the
// inventory's item cells draw them once those exist.)
#include <vector>

#include "feedback/ItemGainPopup.hpp"

namespace rvd {

class UI_POPUP_GET_ITEMS : public ItemGainPopup {
 public:
  /// What one cell shows.
  struct Cell {
    int kind = 0;
    int index = 0;
    int count = 0;
    bool operator==(const Cell&) const = default;
  };

  /// The item cells; the hub fills cell 0.
  std::vector<Cell> INVENS_ITEMS;

  /// Fills cell `slot_` (a cell the popup does not have is ignored).
  void Set_Item_One(int eq_type_, int eq_index_, int eq_numb_, int slot_) override;
  /// The close button: the standard click, the gate opened again, the popup destroyed.
  void DesThis();

  void on_start() override;
};

}  // namespace rvd
