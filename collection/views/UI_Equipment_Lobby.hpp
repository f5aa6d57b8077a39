#pragma once
// UI_Equipment_Lobby: an equipped-item cell: the item's icon in a frame of its star colour, its
// element when it has one, and "+" and its plus. An index of 0 or less hides the cell.
#include <array>

#include "engine/core/Component.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"

namespace rvd {

class UI_Equipment_Lobby : public eng::Component {
 public:
  /// The cell's body, hidden while there is no item.
  eng::Obj OB_ACTIVE;
  eng::Ref<eng::ui::Sprite> Sprite_Elemental;
  /// The frame sprites; only the first is coloured.
  std::array<eng::Ref<eng::ui::Sprite>, 2> Sprite_Round_Color;
  eng::Ref<eng::ui::Sprite> Sprite_Icon_Eq;
  eng::Ref<eng::ui::Label> Label_Lv;

  /// Shows item `eq_index_` of kind `eq_type_` at plus `eq_plus`.
  void Set_Start_Equipment(int eq_type_, int eq_index_, int eq_plus);

 private:
  int Eq_Index = 1;
  int Eq_Rare = 1;
  int Eq_Elemental = 1;
  int Eq_Type = 1;
};

}  // namespace rvd
