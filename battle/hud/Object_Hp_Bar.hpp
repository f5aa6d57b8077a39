#pragma once
// Object_Hp_Bar: the small HP bar over an enemy monster. The unit scales `Hp_Bar` with its HP each
// frame and shows the bar from the first damage on; a boss's bar also shows its element and level.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/view/SpriteRenderer.hpp"

namespace rvd {

class Img_Text_Lv;

class Object_Hp_Bar : public eng::Component {
 public:
  /// The visible bar group.
  eng::Obj Active_Hp_Bar;
  /// The bar, scaled in x by the unit's HP fraction.
  eng::Obj Hp_Bar;
  /// The bar's sprite (its colour is the template's).
  eng::Ref<eng::SpriteRenderer> Sprite_Color_Bar;
  /// One element icon per element number.
  std::vector<eng::Obj> OB_ELEMENTAL;
  /// The level in digit sprites.
  eng::Ref<Img_Text_Lv> Level_View;

  /// Shows the icon of element `ele_` only (an element without an icon shows none).
  void SetElemental(int ele_);
  /// Draws level `lv_`.
  void toLevel_View(int lv_);
  /// Shows or hides the bar group.
  void toActive_Hp_Bar(bool bool_active_);
};

}  // namespace rvd
