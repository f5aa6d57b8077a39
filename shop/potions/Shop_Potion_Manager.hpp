#pragma once
// Shop_Potion_Manager: the lobby's potion and egg shop. It sells single potions and eggs, fills a
// potion row to its carry limit in one press, refills every potion or the basic egg for gems or a
// rewarded offer (91 the potions, 90 the basic egg, both paid here), and chooses the potion the
// trainer takes into battle. Everything is spent and granted through the lobby wallet and ends with
// its commit; the redraw reads the save record the commit has just written.
//
// The row purchases (the single, several, ten and egg purchases) do not look at the input gate: the
// row buttons that call them do. The full charges and the potion choice look at it themselves.
// A purchase the wallet cannot pay changes nothing and says nothing; the dimmed button is the sign.
#include <array>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"

namespace rvd {

class UI_Btn_Potion_Buy;
class UI_Btn_Egg_Buy;

class Shop_Potion_Manager : public eng::Component {
 public:
  /// The lobby's potion shop; set when it is created.
  static eng::Ref<Shop_Potion_Manager> instance;

  /// Rewarded offers paid here: the basic egg's refill and the potions' refill.
  static constexpr int kRewardEggCharge = 90;
  static constexpr int kRewardPotionCharge = 91;
  /// Potion kinds 0..6 and egg kinds 0..5 the shop sells; the basic egg is kind 0.
  static constexpr int kPotionKinds = 7;
  static constexpr int kEggKinds = 6;
  static constexpr int kBasicEgg = 0;
  /// A button face the wallet cannot pay.
  static constexpr float kDimmedAlpha = 0.5f;

  // ---- editor values -----------------------------------------------------------------------------
  std::vector<eng::Ref<UI_Btn_Potion_Buy>> Invens_Potion_Shop_Btns;
  std::vector<eng::Ref<UI_Btn_Egg_Buy>> Invens_Egg_Shop_Btns;
  /// The lobby screen's summary: the carrying weight, the monsters' and the trainer's potions and
  /// the basic egg against their limits, the trainer potion's icon.
  eng::Ref<eng::ui::Label> Label_Trainer_Weight;
  eng::Ref<eng::ui::Label> Label_Monster_Potion_Lobby_Screen;
  eng::Ref<eng::ui::Label> Label_Trainer_Potion_Lobby_Screen;
  eng::Ref<eng::ui::Sprite> Sprite_Trainer_Potion_Lobby_Screen;
  eng::Ref<eng::ui::Label> Label_Trainer_Egg_0_Lobby_Screen;
  /// The potions' refill, and what shows instead when no potion is missing.
  eng::Obj BTN_POTION_FULL_CHARGE;
  eng::Obj BTN_POTION_FULL_CHARGED_END;
  eng::Ref<eng::ui::Sprite> Sprite_Alpha_Potion_Full_Charge;
  eng::Ref<eng::ui::Label> Label_Price_Potion_Full_Charge;
  /// The basic egg's refill, the same way.
  eng::Obj BTN_EGG_FULL_CHARGE;
  eng::Obj BTN_EGG_FULL_CHARGED_END;
  eng::Ref<eng::ui::Sprite> Sprite_Alpha_Egg_Full_Charge;
  eng::Ref<eng::ui::Label> Label_Price_Egg_Full_Charge;
  /// Count texts by potion kind 0..6 and by egg kind 0..5.
  std::vector<eng::Ref<eng::ui::Label>> Label_Equip_Potion_Number;
  std::vector<eng::Ref<eng::ui::Label>> Label_Now_Eggs;
  /// The potion choice by potion kind (entries 1..6 used): the button that takes it, and the mark
  /// of the one taken.
  std::vector<eng::Obj> BTN_EQUIP_POTION;
  std::vector<eng::Obj> BTN_EQUIPED_POTION;
  /// 0 the trainer's potion, 1 the monsters' potion.
  std::array<eng::Ref<eng::ui::Sprite>, 2> Sprite_Icon_Equiped_Potion;
  std::array<eng::Ref<eng::ui::Label>, 2> Label_Name_Equiped_Potion;
  std::array<eng::Ref<eng::ui::Label>, 2> Label_Infor_Equiped_Potion;

  // ---- state of the last redraw ---------------------------------------------------------------------
  int max_weight_ = 0;               ///< the trainer's total carrying weight
  int price_full_charge_gem = 0;     ///< gems of the potions' refill: 100
  int price_full_charge_egg_gem = 0; ///< gems of the basic egg's refill: 200
  int Equiped_Trainer_Potion_Index = 0;
  int Equiped_Potion_Trainer = 1;
  int Equiped_Potion_Monster = 0;

  /// The whole shop: the summary, the count texts, the refills, the potion choice and every row.
  void SetUI_Potion();
  /// The potion choice's buttons, marks, names and icons.
  void SetUI_Potion_Equip();
  /// Every potion row, then every egg row.
  void SetUI_Invens();

  /// One potion of kind `numb` for its gold price.
  void tobuy_potion(int numb);
  /// `buy_numb` potions of kind `index` for as many prices; a count below 1 buys nothing.
  void tobuy_potion_Numb(int index, int buy_numb);
  /// Ten potions for ten prices; what the carry limit cuts off is paid all the same.
  void tobuy_potion_10x(int numb);
  /// One egg of kind `numb` for its price in gems (which earn mileage) or in gold.
  void tobuy_egg(int numb, bool bool_with_gem);

  /// Gated: the potions' refill for gems, or by rewarded offer 91.
  void tobuy_potion_full_gem();
  void tobuy_potion_full_ads();
  /// The potions' refill paid: fill, commit, redraw, the buy sound.
  void toend_buy_all_potion();
  /// Gated: the basic egg's refill for gems, or by rewarded offer 90.
  void tobuy_egg_full_gem();
  void tobuy_egg_full_ads();
  /// The basic egg's refill paid: fill, commit, redraw, the buy sound.
  void toend_buy_all_egg();

  /// In the wallet: each potion kind 0..6 below its limit raised to it; never lowers, no commit.
  void full_charge_potion();
  /// The same for egg kind `index_egg`.
  void full_charge_egg(int index_egg);
  /// The same for egg kinds 0..5.
  void full_charge_egg_all();

  /// Gated: potion kind `index` becomes the trainer's.
  void toequip_potion(int index);

  void on_created() override;

 private:
  /// The ending of every purchase: commit, redraw, the buy sound.
  void end_purchase();
};

}  // namespace rvd
