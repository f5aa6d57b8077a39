#pragma once
// Draw_Items: one reward cell of a swept stage's list: number, rarity name, count, frames in the
// item's colour, and one picture by kind (a monster, an item, soul pieces with their frame, or a
// currency or material; any other kind none).
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"

namespace rvd {

class Draw_Items : public eng::Component {
 public:
  eng::Ref<eng::ui::Label> Label_No;
  eng::Ref<eng::ui::Label> Label_Rare;
  eng::Ref<eng::ui::Label> Label_Numb;
  eng::Ref<eng::ui::Sprite> Sprite_Item_Material;
  eng::Ref<eng::ui::Sprite> Sprite_Item_Equipment;
  eng::Ref<eng::ui::Sprite> Sprite_Item_Monster;
  /// The frame over the monster picture of soul pieces.
  eng::Ref<eng::ui::Sprite> Sprite_Item_Soul;
  std::vector<eng::Ref<eng::ui::Sprite>> Sprite_Color;
  int Eq_Rare = 1;

  /// `count` of item `index` of kind `kind`.
  void Set_Item(int kind, int index, int count);
};

}  // namespace rvd
