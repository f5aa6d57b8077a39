#pragma once
// Page_Hub: the lobby's hub: the main tab bar (one button per menu page, each toggling its page),
// the character header, and every page group of the menu's pages with its pages and tab buttons,
// the equipment-kind selector's arrows and the stat-info arrows.
#include <string>
#include <string_view>

#include "scenes/kit/Names.hpp"

namespace eng {
class SceneBuilder;
}  // namespace eng

namespace rvd {
class Lobby_Main;
}  // namespace rvd

namespace rvd::names::lobby {

/// The main tab bar's holder.
inline constexpr std::string_view kMainBar = "Main_Bar";
/// The main tab bar's buttons, by the menu page each opens (0 to 13 and 15); each carries its tab.
inline constexpr Numbered kBtnBot{"Btn_Bot_"};
/// The character header's holder.
inline constexpr std::string_view kCharInfor = "Char_Infor";
/// The trainer's face.
inline constexpr std::string_view kSpriteCharIcon = "Sprite_Char_Icon";
/// The glow in the skin's star colour.
inline constexpr std::string_view kSpriteCharGlowColor = "Sprite_Char_Glow_Color";
/// "LV." and the level.
inline constexpr std::string_view kLabelCharLv = "Label_Char_Lv";
/// The experience percent.
inline constexpr std::string_view kLabelCharExp = "Label_Char_Exp";
/// The experience bar.
inline constexpr std::string_view kBarCharExp = "Bar_Char_Exp";
/// The equipment-kind selector's arrows.
inline constexpr std::string_view kBtn0TypeRight = "BTN_0_TYPE_RIGHT";
inline constexpr std::string_view kBtn0TypeLeft = "BTN_0_TYPE_LEFT";
/// The stat-info pages' arrows.
inline constexpr std::string_view kBtnStatInforRight = "Btn_Stat_Infor_Right";
inline constexpr std::string_view kBtnStatInforLeft = "Btn_Stat_Infor_Left";

/// A page group's holder carries the name of its int ("UI_STATE_2_MONSTER"); its pages and tab
/// buttons are numbered under it.
inline std::string group_page(std::string_view group, int n) { return std::string(group) + "_Page_" + std::to_string(n); }
inline std::string group_tab(std::string_view group, int n) { return std::string(group) + "_Tab_" + std::to_string(n); }

}  // namespace rvd::names::lobby

namespace rvd::scene {

/// Builds the hub on `lobby_main`'s root and its menu pages (the lobby's panels are built first).
void build_hub_page(eng::SceneBuilder& b, Lobby_Main& lobby_main);

}  // namespace rvd::scene
