#pragma once
// Result_UI_Material: a cell that shows one material the battle gave, or any reward item, with its
// icon, its count after a plus sign and frames in its colour. The result panel fills its material
// cells by material number; reward popups fill one by item kind, index and count. It changes no game
// state; a widget the scene leaves unset is skipped, and the cell does nothing when it is enabled.
#include <array>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"

namespace rvd {

class Result_UI_Material : public eng::Component {
 public:
  /// The material shown.
  int Index_Mat = 1;

  // ---- editor values -------------------------------------------------------------------------------
  std::array<eng::Ref<eng::ui::Sprite>, 2> Sprite_Frame;
  eng::Ref<eng::ui::Label> Label_Numb;
  eng::Ref<eng::ui::Sprite> Sprite_Mat;

  /// Material `mat_index_` with the count the running battle gathered of it (0 outside a battle).
  void SETUI(int mat_index_);
  /// `item_numb_` of item `item_index_` of kind `item_type_` (the count with thousands separators).
  void SetUI_Item(int item_type_, int item_index_, int item_numb_);

 private:
  int rare_mat = 1;
  int numb_ = 0;
};

}  // namespace rvd
