#pragma once
// Page_Lobby: the lobby's own frame: the root with the lobby controller and its world button, the
// sign-in at the lobby's start, the rewarded offers' controller, the tutorial arrows, and the hub,
// the click player and the music the other pages and the lobby use.
#include <string_view>

namespace eng {
class SceneBuilder;
}  // namespace eng

namespace rvd {
class Lobby_Main;
}  // namespace rvd

namespace rvd::names::lobby {

/// The lobby's root, with the lobby controller (Lobby_Main).
inline constexpr std::string_view kLobbyMain = "Lobby_Main";
/// The world button, to the world and dungeon selection.
inline constexpr std::string_view kBtnWorld = "Btn_World";
/// The sign-in at the lobby's start (Google_Login, Google_Login_Auto).
inline constexpr std::string_view kGoogleLogin = "Google_Login";
/// The rewarded offers' controller.
inline constexpr std::string_view kFullAdIngame = "FullAD_Ingame";
/// The tutorial arrows' holder (Tutorial_On, Tutorial_Lv_Active).
inline constexpr std::string_view kTutorials = "Tutorials";
/// The arrow to the map a new player sees at level 0.
inline constexpr std::string_view kArrowLv0World = "Arrow_Lv0_World";
/// The arrow to the monster button, shown from its level on.
inline constexpr std::string_view kArrowMonsterBtn = "Arrow_Monster_BTN";
/// The arrow to the potion button.
inline constexpr std::string_view kArrowPotionBtn = "Arrow_Potion_BTN";
/// The arrow to the equipment button.
inline constexpr std::string_view kArrowEquipmentBtn = "Arrow_Equipment_BTN";
/// The arrow to the trainer button.
inline constexpr std::string_view kArrowTrainerBtn = "Arrow_Trainer_BTN";
/// The arrow to the shop button.
inline constexpr std::string_view kArrowShopBtn = "Arrow_Shop_BTN";
/// The arrow to the crafting button.
inline constexpr std::string_view kArrowCraftBtn = "Arrow_Craft_BTN";
/// The arrow to the mine button.
inline constexpr std::string_view kArrowMineBtn = "Arrow_Mine_BTN";
/// The arrow to the quest button.
inline constexpr std::string_view kArrowQuestBtn = "Arrow_Quest_BTN";
/// The feedback hub (EffectManager), which also shows the hero's level-up popup.
inline constexpr std::string_view kEffectManager = "EffectManager";
/// The click player; its sound source carries this name.
inline constexpr std::string_view kEffectManagerClick = "EffectManager_Click";
/// The lobby music.
inline constexpr std::string_view kBgmManager = "BGM_MANAGER";

}  // namespace rvd::names::lobby

namespace rvd::scene {

/// Builds the lobby's frame and returns its controller.
Lobby_Main& build_lobby_page(eng::SceneBuilder& b);

}  // namespace rvd::scene
