#pragma once
// Page_Currency: the lobby's money bars: the wallet's labels (the main bar, the magic shop's and the
// sword-soul shop's), which the lobby controller redraws, and the bar of the save record's money
// with the potions the hero carries (Top_Infor_Data).
#include <string_view>

#include "scenes/kit/Names.hpp"

namespace eng {
class SceneBuilder;
}  // namespace eng

namespace rvd {
class Lobby_Main;
}  // namespace rvd

namespace rvd::names::lobby {

/// The wallet's labels (UI_Lobby_Item_Views).
inline constexpr std::string_view kItemViews = "Item_Views";
/// The main bar.
inline constexpr std::string_view kLabelMGold = "Label_M_Gold";
inline constexpr std::string_view kLabelMGem = "Label_M_Gem";
inline constexpr std::string_view kLabelMRuby = "Label_M_Ruby";
inline constexpr std::string_view kLabelMMileage = "Label_M_Mileage";
inline constexpr std::string_view kLabelMSp = "Label_M_Sp";
inline constexpr std::string_view kLabelMBosscoin = "Label_M_Bosscoin";
inline constexpr std::string_view kLabelMExpStone = "Label_M_ExpStone";
inline constexpr std::string_view kLabelM147 = "Label_M_147";
/// The main bar's materials, by material number (111 to 120, 151 to 161).
inline constexpr Numbered kLabelMMaterial{"Label_M_m"};
/// The magic shop's bar.
inline constexpr std::string_view kLabelMSRuby = "Label_MS_Ruby";
inline constexpr std::string_view kLabelMSBCoin = "Label_MS_BCoin";
inline constexpr std::string_view kLabelMSm147 = "Label_MS_m147";
inline constexpr std::string_view kLabelMSm171 = "Label_MS_m171";
inline constexpr std::string_view kLabelMSm172 = "Label_MS_m172";
inline constexpr std::string_view kLabelMSm150 = "Label_MS_m150";
/// The magic shop's materials, by material number (116 to 120).
inline constexpr Numbered kLabelMSMaterial{"Label_MS_m"};
/// The sword-soul shop's bar.
inline constexpr std::string_view kLabelEQ17Ruby = "Label_EQ17_Ruby";
inline constexpr std::string_view kLabelEQ17BCoin = "Label_EQ17_BCoin";

/// The bar of the record's money and the potions carried (Top_Infor_Data).
inline constexpr std::string_view kTopInforData = "Top_Infor_Data";
inline constexpr std::string_view kTopGold = "Top_Gold";
inline constexpr std::string_view kTopGem = "Top_Gem";
inline constexpr std::string_view kTopRuby = "Top_Ruby";
inline constexpr std::string_view kTopM147 = "Top_M147";
/// Potions owned over carried, by potion kind 0 to 3.
inline constexpr Numbered kTopPotion{"Top_Potion_"};

}  // namespace rvd::names::lobby

namespace rvd::scene {

/// Builds both bars and gives the lobby controller the wallet's labels.
void build_currency_page(eng::SceneBuilder& b, Lobby_Main& lobby);

}  // namespace rvd::scene
