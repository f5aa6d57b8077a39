#pragma once
// Shop_Battle_Manager: the battle's potion panel, shown on the cleared and the game-over screens. It
// shows the monsters' potion, the trainer's potion and the basic egg against their carry limits and
// offers one full charge of the seven potions and the basic egg (rewarded offer 92, which it pays).
// After every cleared battle the same full charge happens by itself. There is no wallet in the
// battle, so it reads and writes the save record directly and saves it at once.
//
// Nothing is ever lowered: a count above its limit (after the carrying weight fell) stays. The egg
// limit of a full charge is the one of the last redraw; before the first redraw the egg is left as
// it is.
#include <array>

#include "engine/core/Component.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"

namespace rvd {

class Shop_Battle_Manager : public eng::Component {
 public:
  /// The battle's panel; set when it is created.
  static eng::Ref<Shop_Battle_Manager> instance;

  /// The rewarded offer whose video fills the potions and the basic egg.
  static constexpr int kRewardFullCharge = 92;
  /// Potion kinds the charge fills, and the basic egg.
  static constexpr int kPotionKinds = 7;
  static constexpr int kBasicEgg = 0;
  /// The full-charge sprite when the gems do not reach the price.
  static constexpr float kDimmedAlpha = 0.5f;

  // ---- editor values -----------------------------------------------------------------------------
  /// The counts: 0 the monsters' potion, 1 the trainer's potion, 2 the basic egg.
  std::array<eng::Ref<eng::ui::Label>, 3> Label_Potion_EGG_Have;
  eng::Ref<eng::ui::Sprite> Sprite_Icon_Trainer_Potion;
  eng::Ref<eng::ui::Label> Label_Gem;
  /// The full-charge button, and what is shown instead when nothing is missing.
  eng::Obj BTN_POTION_FULL_CHARGE;
  eng::Obj BTN_POTION_FULL_CHARGED_END;
  eng::Ref<eng::ui::Sprite> Sprite_Alpha_Potion_Full_Charge;
  eng::Ref<eng::ui::Label> Label_Price_Potion_Full_Charge;
  /// The gem purchase button and its locked replacement.
  eng::Obj BTN_POTION_BUY_GEM;
  eng::Obj BTN_POTION_BUY_LOCK;
  /// The fold state 0 or 1 ("Potion_Shop_ingame"), and the look of each state.
  int Potion_State = 0;
  std::array<eng::Obj, 2> UI_POTION_SHOP_OPEN;

  // ---- state of the last redraw ---------------------------------------------------------------------
  int Index_Monster_Potion = 0;
  int Index_Trainer_Potion = 0;
  int Max_Monster_Potion = 0;
  int Max_Trainer_Potion = 0;
  int Max_Trainer_Egg = 0;
  std::array<int, 3> Now_Haves{};
  std::array<int, 3> Max_Haves{};
  /// Gems of one full charge of the potions and the basic egg.
  int Price_Potion_Egg_Full = 100;
  int Now_Gem = 0;

  /// Redraws the panel from the save record.
  void SetUI_Potion_Shop();
  /// A fold button: the fold state `numb` kept in "Potion_Shop_ingame", redrawn, a click. It acts
  /// whatever the input gate says.
  void toopen_potion_shop(int numb);
  /// Gated: the refill by rewarded offer 92.
  void tobuy_potion_full_ads();
  /// Gated: the refill for the gems of the last redraw, taken straight from the save record (no
  /// mileage: there is no wallet in the battle). The gem button stays locked, so only a test or a
  /// later scene reaches it.
  void tobuy_potion_full_gem();
  /// The automatic charge after a cleared battle: the same as a bought one.
  void toauto_potion_full_charge();
  /// A bought charge: fill, save, redraw, the buy sound.
  void toend_buy_all_potion();
  /// In the save record: each potion 0..6 below its limit raised to it, the basic egg to the limit
  /// of the last redraw.
  void Full_Charge_Potion_Egg();
  /// The panel's start: the gem button hidden and its lock shown.
  void SetUI_Start();

  void on_created() override;
  void on_start() override;
};

}  // namespace rvd
