#pragma once
// Page_PotionShop: the potion panel of the result screens (Shop_Battle_Manager): the three counts,
// the gems, the full charge with its price and its offer button, the gem purchase (locked) and the
// two fold looks with the buttons that switch them. Its
// manager stands outside the hidden panel, so it registers its offer and reads the fold state when
// the scene starts.
#include <string_view>

#include "engine/core/Obj.hpp"

namespace eng {
class SceneBuilder;
}  // namespace eng

namespace rvd::names::battle {

/// The panel's manager (Shop_Battle_Manager), outside the panel.
inline constexpr std::string_view kShopBattleManager = "Shop_Battle_Manager";
/// The monster potions in stock.
inline constexpr std::string_view kLabelPotionMonster = "Label_Potion_Monster";
/// The trainer potions in stock.
inline constexpr std::string_view kLabelPotionTrainer = "Label_Potion_Trainer";
/// The eggs in stock.
inline constexpr std::string_view kLabelEgg = "Label_Egg";
/// The trainer potion's icon.
inline constexpr std::string_view kSpriteIconTrainerPotion = "Sprite_Icon_Trainer_Potion";
/// The gems in hand.
inline constexpr std::string_view kLabelGem = "Label_Gem";
/// The full charge.
inline constexpr std::string_view kBtnPotionFullCharge = "BTN_POTION_FULL_CHARGE";
/// The full charge's look once charged.
inline constexpr std::string_view kBtnPotionFullChargedEnd = "BTN_POTION_FULL_CHARGED_END";
/// The full charge's fade.
inline constexpr std::string_view kSpriteAlphaPotionFullCharge = "Sprite_Alpha_Potion_Full_Charge";
/// The full charge's price.
inline constexpr std::string_view kLabelPricePotionFullCharge = "Label_Price_Potion_Full_Charge";
/// The gem purchase.
inline constexpr std::string_view kBtnPotionBuyGem = "BTN_POTION_BUY_GEM";
/// The gem purchase's lock.
inline constexpr std::string_view kBtnPotionBuyLock = "BTN_POTION_BUY_LOCK";
/// The panel's open look.
inline constexpr std::string_view kPotionShopOpen = "Potion_Shop_Open";
/// The panel's folded look.
inline constexpr std::string_view kPotionShopFolded = "Potion_Shop_Folded";
/// The open look's button that folds the panel.
inline constexpr std::string_view kBtnPotionShopFold = "Btn_Potion_Shop_Fold";
/// The folded look's button that opens the panel again.
inline constexpr std::string_view kBtnPotionShopUnfold = "Btn_Potion_Shop_Unfold";
/// The full charge by a rewarded offer, beside its price.
inline constexpr std::string_view kBtnPotionFullAds = "Btn_Potion_Full_Ads";

}  // namespace rvd::names::battle

namespace rvd::scene {

/// Builds the potion panel into `panel` with its manager beside it.
void build_potion_shop_page(eng::SceneBuilder& b, eng::Obj panel);

}  // namespace rvd::scene
