#pragma once
// Page_Shop: the lobby's potion and egg shop and the shop counter. The potion shop's manager
// (Shop_Potion_Manager) is made before the lobby controller, whose opening redraws it; the shop
// counter (Shop_Script) stands beside it outside every panel, since the wallet's redraw and the
// check-in reach it while the shop is shut and its countdowns tick every frame. Their widgets sit on
// the menu's pages: the potion rows, the potions' refill and the potion choice on the potion shop's
// first page, the egg rows and the basic egg's refill on its second, the summary on the lobby's
// view; the free gift and the two videos, and the gold packs, on the first shop tab's pages; the
// magic shop's two resets on the shop's magic-shop tab; the stat reset on the stat-point info.
#include <string_view>

#include "scenes/kit/Names.hpp"

namespace eng {
class SceneBuilder;
}  // namespace eng

namespace rvd {
class Lobby_Main;
class Shop_Potion_Manager;
class Shop_Script;
class UIEF_W_Script;
}  // namespace rvd

namespace rvd::names::lobby {

/// The potion shop's manager (Shop_Potion_Manager) and the shop counter (Shop_Script).
inline constexpr std::string_view kShopPotionManager = "Shop_Potion_Manager";
inline constexpr std::string_view kShopScript = "Shop_Script";

// ---- the potion shop --------------------------------------------------------------------------------
/// The summary on the lobby's view: the monsters' potion, the trainer's potion and its icon, the
/// basic egg.
inline constexpr std::string_view kPotionSummary = "Potion_Summary";
inline constexpr std::string_view kLabelMonsterPotionLobby = "Label_Monster_Potion_Lobby_Screen";
inline constexpr std::string_view kLabelTrainerPotionLobby = "Label_Trainer_Potion_Lobby_Screen";
inline constexpr std::string_view kSpriteTrainerPotionLobby = "Sprite_Trainer_Potion_Lobby_Screen";
inline constexpr std::string_view kLabelTrainerEgg0Lobby = "Label_Trainer_Egg_0_Lobby_Screen";
/// The trainer's carrying weight.
inline constexpr std::string_view kLabelTrainerWeight = "Label_Trainer_Weight";
/// A potion row, by potion kind 0..6: its holder, its count text, its fill button (the price on it)
/// and the look shown at the limit.
inline constexpr Numbered kPotionRow{"Potion_Row_"};
inline constexpr Numbered kLabelPotionHave{"Label_Potion_Have_"};
inline constexpr Numbered kLabelPotionPrice{"Label_Potion_Price_"};
inline constexpr Numbered kLabelPotionWeight{"Label_Potion_Weight_"};
inline constexpr Numbered kLabelPotionAbility{"Label_Potion_Ability_"};
inline constexpr Numbered kBtnBuyPotion{"Btn_Buy_Potion_"};
inline constexpr Numbered kBtnMaxPotion{"Btn_Max_Potion_"};
/// A row's icon and frame.
inline constexpr std::string_view kSpriteIconPotion = "Sprite_Icon_Potion";
inline constexpr std::string_view kSpriteFramePotion = "Sprite_Frame_Potion";
/// An egg row, by egg kind 0..5, the same way.
inline constexpr Numbered kEggRow{"Egg_Row_"};
inline constexpr Numbered kLabelEggHave{"Label_Egg_Have_"};
inline constexpr Numbered kLabelEggPrice{"Label_Egg_Price_"};
inline constexpr Numbered kLabelEggWeight{"Label_Egg_Weight_"};
inline constexpr Numbered kLabelEggInfor{"Label_Egg_Infor_"};
inline constexpr Numbered kBtnBuyEgg{"Btn_Buy_Egg_"};
inline constexpr Numbered kBtnMaxEgg{"Btn_Max_Egg_"};
/// The count texts of the potion page, by potion kind, and of the egg page, by egg kind.
inline constexpr Numbered kLabelEquipPotionNumber{"Label_Equip_Potion_Number_"};
inline constexpr Numbered kLabelNowEggs{"Label_Now_Eggs_"};
/// The potions' refill: its holder (shown while a potion is missing) with the price, the gem
/// button and the offer button; the look shown once nothing is missing.
inline constexpr std::string_view kBtnPotionFullCharge = "BTN_POTION_FULL_CHARGE";
inline constexpr std::string_view kBtnPotionFullChargedEnd = "BTN_POTION_FULL_CHARGED_END";
inline constexpr std::string_view kLabelPricePotionFullCharge = "Label_Price_Potion_Full_Charge";
inline constexpr std::string_view kBtnPotionFullGem = "Btn_Potion_Full_Gem";
inline constexpr std::string_view kBtnPotionFullAds = "Btn_Potion_Full_Ads";
/// The basic egg's refill, the same way.
inline constexpr std::string_view kBtnEggFullCharge = "BTN_EGG_FULL_CHARGE";
inline constexpr std::string_view kBtnEggFullChargedEnd = "BTN_EGG_FULL_CHARGED_END";
inline constexpr std::string_view kLabelPriceEggFullCharge = "Label_Price_Egg_Full_Charge";
inline constexpr std::string_view kBtnEggFullGem = "Btn_Egg_Full_Gem";
inline constexpr std::string_view kBtnEggFullAds = "Btn_Egg_Full_Ads";
/// The potion choice, by potion kind 1..6: the button that takes it and the mark of the one taken.
inline constexpr Numbered kBtnEquipPotion{"BTN_EQUIP_POTION_"};
inline constexpr Numbered kBtnEquipedPotion{"BTN_EQUIPED_POTION_"};
/// The potions taken, 0 the trainer's and 1 the monsters': name, effect and icon.
inline constexpr Numbered kLabelNameEquipedPotion{"Label_Name_Equiped_Potion_"};
inline constexpr Numbered kLabelInforEquipedPotion{"Label_Infor_Equiped_Potion_"};
inline constexpr Numbered kSpriteIconEquipedPotion{"Sprite_Icon_Equiped_Potion_"};

// ---- the shop counter -------------------------------------------------------------------------------
/// The free gift, the gem video and the ruby video, each with its waiting twin and its countdown.
inline constexpr std::string_view kBtnFreeGift = "Btn_Free_Gift";
inline constexpr std::string_view kFreeGiftWait = "Free_Gift_Wait";
inline constexpr std::string_view kLabelTimeFree15 = "LABEL_TIME_FREE_15";
inline constexpr std::string_view kBtnGemVideo = "Btn_Gem_Video";
inline constexpr std::string_view kGemVideoWait = "Gem_Video_Wait";
inline constexpr std::string_view kLabelTimeAdsGem16 = "LABEL_TIME_ADS_GEM_16";
inline constexpr std::string_view kBtnRubyVideo = "Btn_Ruby_Video";
inline constexpr std::string_view kRubyVideoWait = "Ruby_Video_Wait";
inline constexpr std::string_view kLabelTimeAdsRuby17 = "LABEL_TIME_ADS_RUBY_17";
/// The gold packs 0..3: the button, its gem price and its gold.
inline constexpr Numbered kBtnGoldPack{"Btn_Gold_Pack_"};
inline constexpr Numbered kLabelBuyGold{"Label_Buy_Gold_"};
inline constexpr Numbered kValueBuyGold{"Value_Buy_Gold_"};
/// The magic shop's free reset with its waiting twin and countdown, and the reset for gems.
inline constexpr std::string_view kBtnMagicShopReset = "Btn_Magic_Shop_Reset";
inline constexpr std::string_view kMagicShopResetWait = "Magic_Shop_Reset_Wait";
inline constexpr std::string_view kLabelMagicShopReset = "Label_Magic_Shop_Reset";
inline constexpr std::string_view kBtnMagicShopResetGem = "Btn_Magic_Shop_Reset_Gem";
/// The stat reset with its price and its disabled twin.
inline constexpr std::string_view kBtnResetStat = "Btn_Reset_Stat";
inline constexpr std::string_view kResetStatOff = "Reset_Stat_Off";
inline constexpr std::string_view kLabelPriceStatReset = "Label_Price_Stat_Reset";

}  // namespace rvd::names::lobby

namespace rvd::scene {

/// The potion shop's manager, made before the lobby controller.
Shop_Potion_Manager& build_potion_shop_manager(eng::SceneBuilder& b);
/// The shop counter and the widgets of both on the lobby's pages (built by the hub), the rows'
/// animations on the lobby's effect player; the counter, for the pages that add to it.
Shop_Script& build_shop_page(eng::SceneBuilder& b, Lobby_Main& lobby_main, Shop_Potion_Manager& potions, UIEF_W_Script& fx);

}  // namespace rvd::scene
