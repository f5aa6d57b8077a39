#pragma once
// UI_Btn_Potion_Buy: one potion row of the lobby's potion shop. It shows the kind's weight, effect,
// count against its carry limit and the gold that fills it to the limit; its buy button fills the
// row in one press (through the shop), and a row at or above its limit shows the limit button
// instead. It draws itself when it first starts and on every redraw of the shop.
#include "engine/core/Component.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"

namespace rvd {

class UI_Btn_Potion_Buy : public eng::Component {
 public:
  // ---- editor values -----------------------------------------------------------------------------
  /// The potion kind 0..6 of the row.
  int INDEX_POTION = 0;
  eng::Ref<eng::ui::Label> Label_Weight;
  eng::Ref<eng::ui::Label> Label_Have;
  eng::Ref<eng::ui::Label> Label_Ability_Value;
  eng::Ref<eng::ui::Label> Label_Price;
  eng::Obj BTN_BUY;
  eng::Ref<eng::ui::Sprite> Sprite_Buy_Btn;
  /// Shown instead of the buy button at the limit.
  eng::Obj BTN_MAX;
  eng::Ref<eng::ui::Label> Label_Infor;
  eng::Ref<eng::ui::Sprite> Sprite_Frame_Potion;
  eng::Ref<eng::ui::Sprite> Sprite_Icon_Potion;

  // ---- state of the last redraw ---------------------------------------------------------------------
  int Price_This_One = 0;  ///< gold of one potion
  int Price_This = 100;    ///< gold that fills the row: one price x Buy_Number
  double Now_Have_Gold = 0;
  int Weight_This = 0;
  int Max_Have = 0;
  int Now_Have = 0;
  /// Potions missing to the limit; negative above it.
  int Buy_Number = 0;

  /// Draws the row from the save record.
  void SetUI_Potion();
  /// Gated: fills the row to its limit.
  void tobuy_potion();

  void on_start() override;
};

}  // namespace rvd
