#pragma once
// INVEN_UI_EQ_2_Skin: the inventory panel of the trainer's skins (kind 2). Exactly one skin is worn
// at any time, so the panel always shows a skin (skin 1 while none past it is selected), and skins
// are worn and upgraded here but never taken off, broken or locked. A skin's default value is a
// percentage. Its upgrade counts no statistic and plays the skin's own clip; picking a skin also
// clears the trainer's new-item dot.
#include <string>

#include "collection/inventory/ItemDetailPanel.hpp"
#include "engine/core/Ref.hpp"

namespace rvd {

class INVEN_UI_EQ_2_Skin : public ItemDetailPanel {
 public:
  /// The skin panel of the lobby; set when it is created.
  static eng::Ref<INVEN_UI_EQ_2_Skin> instance;

  INVEN_UI_EQ_2_Skin();

  /// A note for whoever sets the scene up; nothing reads it.
  std::string S_INFOR;

  /// Redraws the detail view and the grid.
  void SetUI_This() override;
  /// A slot's pick, then the trainer's new-item dot cleared.
  void Select_Eq(int index_) override;
  /// Gated: wears the shown skin.
  void toequip_eq();
  /// Gated: plus + 1 for the price in spare copies, when held.
  void toupgrade_eq();

 protected:
  void on_created() override;

 private:
  /// The worn skin, read at every redraw.
  int eq_equiped_index = 1;
};

}  // namespace rvd
