#pragma once
// UI_Btn_Egg_Buy: one egg row of the lobby's potion shop: the egg of one element with its weight,
// count against its carry limit and price, in gold or (for the rows the scene marks) in gems. Its
// buy button buys one egg through the shop; at or above the limit the limit button shows instead.
// It draws itself when it first starts and on every redraw of the shop.
#include <array>

#include "engine/core/Component.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"

namespace rvd {

class UI_Btn_Egg_Buy : public eng::Component {
 public:
  // ---- editor values -----------------------------------------------------------------------------
  /// The egg kind 0..5 of the row (its element).
  int INDEX_POTION = 0;
  /// The row sells for gems instead of gold.
  bool Bool_Gem = false;
  eng::Ref<eng::ui::Label> Label_Weight;
  eng::Ref<eng::ui::Label> Label_Have;
  eng::Ref<eng::ui::Label> Label_Price;
  eng::Obj BTN_BUY;
  eng::Ref<eng::ui::Sprite> Sprite_Buy_Btn;
  /// Shown instead of the buy button at the limit.
  eng::Obj BTN_MAX;
  eng::Ref<eng::ui::Label> Label_Infor;
  /// Both frames take the element's colour.
  std::array<eng::Ref<eng::ui::Sprite>, 2> Sprite_Frame_Potion;
  eng::Ref<eng::ui::Sprite> Sprite_Icon_Potion;

  // ---- state of the last redraw ---------------------------------------------------------------------
  int Price_This = 100;
  double Now_Have_Gold = 0;  ///< the money the row sells for: gems or gold
  int Weight_This = 0;
  int Max_Have = 0;
  int Now_Have = 0;

  /// Draws the row from the save record.
  void SetUI_Eggs();
  /// Gated: one egg.
  void tobuy_egg();

  void on_start() override;
};

}  // namespace rvd
