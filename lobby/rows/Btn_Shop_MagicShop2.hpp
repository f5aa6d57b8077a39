#pragma once
// Btn_Shop_MagicShop2: one good of the magic shop: a material or a monster's soul pieces with its
// count, its price and price icon, and a buy button that turns into the bought look until the
// day's purchases are cleared. The purchase and the redraw of every row belong to the shop
// counter; the row asks it with the input gate open, and its face is dimmed while the wallet
// cannot pay.
#include <array>

#include "engine/core/Component.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"

namespace rvd {

class Btn_Shop_MagicShop2 : public eng::Component {
 public:
  /// The buy button's face while the wallet cannot pay.
  static constexpr float kDimmedAlpha = 0.5f;
  /// Kinds of good: a material, or a monster's soul pieces.
  static constexpr int kMaterial = 0;
  static constexpr int kSoulPieces = 1;

  // ---- editor values -----------------------------------------------------------------------------
  /// The good, a row of the magic shop's table.
  int Numb = 0;
  /// "no." and the monster for soul pieces, empty for a material.
  eng::Ref<eng::ui::Label> Label_No;
  /// 0 the material's icon, 1 the monster's picture.
  std::array<eng::Ref<eng::ui::Sprite>, 2> Sprite_Item_Icon;
  /// The soul-piece badge of the monster's rarity.
  eng::Ref<eng::ui::Sprite> Sprite_Item_Soul;
  /// "x" and the count.
  eng::Ref<eng::ui::Label> Label_Item_Numb;
  /// Frames in the good's colour.
  std::array<eng::Ref<eng::ui::Sprite>, 2> Sprite_RoundFlame;
  /// The buy button's face, its price and the price's icon.
  eng::Ref<eng::ui::Sprite> Sprite_Buy;
  eng::Ref<eng::ui::Label> Label_BuyPrice;
  eng::Ref<eng::ui::Sprite> Sprite_Buy_Icon;
  /// The buy button and the bought look.
  eng::Obj Btn_Buy;
  eng::Obj Btn_Buyed;

  /// First drawing done.
  bool StartBool = false;

  /// Draws the row each time it is shown.
  void on_enabled() override;
  /// The good, its count and price, the bought look and the button's brightness.
  void SetUI();
  /// The buy button's brightness: bright when the wallet pays the price.
  void CheckBtn();
  /// The buy button: with the input gate open, the shop counter's purchase of the good, then the
  /// redraw.
  void tobuy_ms2();

 private:
  double Value_Need_Price = 0;
  double Value_Now_Price = 0;
  int item_type = 1;
  int item_index = 1;
  int item_numb = 1;
  int item_buy_type = 1;
  int item_buy_index = 1;
  int item_buy_price = 1;
};

}  // namespace rvd
