#pragma once
// Page_Settings: the lobby's panels with the settings page (Game_Option): the full-screen layer
// (normal, loading, the quit confirmation), the lobby view with its settings, ranking and camera pan
// buttons, the menu with its sixteen pages, the review request, the cloud confirmations and their
// wait, and on the menu's page 6 the settings themselves: quality, texts, notices, effects, sound,
// the lobby's auto attack, the camera width, the language, the links and game services, the cloud
// and the player's labels.
#include <string_view>

#include "scenes/kit/Names.hpp"

namespace eng {
class SceneBuilder;
}  // namespace eng

namespace rvd {
class Game_Option;
class Lobby_Main;
}  // namespace rvd

namespace rvd::scene {
struct LobbyCamera;
}  // namespace rvd::scene

namespace rvd::names::lobby {

// ---- the full-screen layer and the lobby's panels ----
/// The normal layer, holding every panel below.
inline constexpr std::string_view kUiMasterNormal = "UI_Master_Normal";
/// The loading layer.
inline constexpr std::string_view kUiMasterLoading = "UI_Master_Loading";
/// The quit confirmation.
inline constexpr std::string_view kUiMasterExit = "UI_Master_Exit";
/// The lobby view, with no panel open.
inline constexpr std::string_view kUiAllNone = "UI_All_None";
/// The menu, holding the pages.
inline constexpr std::string_view kUiAllMenu = "UI_All_Menu";
/// The review request.
inline constexpr std::string_view kUiAllReview = "UI_All_Review";
/// The wait panel of a cloud operation.
inline constexpr std::string_view kUiAllCloudWait = "UI_All_Cloud_Wait";
/// The cloud save's confirmation.
inline constexpr std::string_view kUiAllCloudSave = "UI_All_Cloud_Save";
/// The cloud load's confirmation.
inline constexpr std::string_view kUiAllCloudLoad = "UI_All_Cloud_Load";
/// The menu's pages, by page number 0 to 15 (6 the settings page, 12 the potion page).
inline constexpr Numbered kUiPage{"UI_Page_"};
/// The settings page's controller.
inline constexpr std::string_view kGameOption = "Game_Option";

// ---- the lobby view, the menu, the review request, the confirmations ----
/// Opens the settings page.
inline constexpr std::string_view kBtnOption = "Btn_Option";
/// Opens the ranking.
inline constexpr std::string_view kBtnRank = "Btn_Rank";
/// Pans the camera to the left view.
inline constexpr std::string_view kCamBtnLeft = "CAM_BTN_LEFT";
/// Pans the camera to the right view.
inline constexpr std::string_view kCamBtnRight = "CAM_BTN_RIGHT";
/// Closes the menu.
inline constexpr std::string_view kToxClose = "tox_close";
/// The review request's way to the store page.
inline constexpr std::string_view kReviewToreview = "Review_toreview";
/// Closes the review request.
inline constexpr std::string_view kReviewToxClose = "Review_tox_close";
/// Confirms the cloud save.
inline constexpr std::string_view kTosave = "tosave";
/// Closes the cloud save's confirmation.
inline constexpr std::string_view kCloudSaveTox = "Cloud_Save_tox";
/// Confirms the cloud load.
inline constexpr std::string_view kToloadBtn = "toload_btn";
/// Closes the cloud load's confirmation.
inline constexpr std::string_view kCloudLoadTox = "Cloud_Load_tox";
/// Leaves the quit confirmation.
inline constexpr std::string_view kToxExit = "tox_exit";
/// Quits the game.
inline constexpr std::string_view kToexit = "toexit";

// ---- the settings page: options ----
/// The quality buttons, by step 0 to 2.
inline constexpr Numbered kBtnFps{"Btn_Fps_"};
/// The first text switch.
inline constexpr std::string_view kBtnText1 = "Btn_Text_1";
/// The second text switch.
inline constexpr std::string_view kBtnText2 = "Btn_Text_2";
/// The team-power notice switch.
inline constexpr std::string_view kBtnPopupPower = "Btn_Popup_Power";
/// The flat-effects switch.
inline constexpr std::string_view kBtnEffect2d = "Btn_Effect2d";
/// The music switch.
inline constexpr std::string_view kBtnBgm = "Btn_BGM";
/// The sound-effects switch.
inline constexpr std::string_view kBtnEffectsound = "Btn_EFFECTSOUND";
/// The lobby's auto-attack switch.
inline constexpr std::string_view kBtnLAutoattack = "BTN_L_AUTOATTACK";
/// The camera-width switch.
inline constexpr std::string_view kBtnWide = "Btn_wide";
/// The camera widths, by type 0 to 2.
inline constexpr Numbered kBtnWideType{"Btn_wide_type_"};
/// The languages, by language 0 to 9.
inline constexpr Numbered kBtnLanguage{"BTN_LANGUAGE_"};

// ---- the settings page: links, services, the cloud and the labels ----
/// The game's social-network page.
inline constexpr std::string_view kTofacebook = "tofacebook";
/// The game's community page.
inline constexpr std::string_view kTocommunity = "tocommunity";
/// The store page's review.
inline constexpr std::string_view kToreview = "toreview";
/// More games.
inline constexpr std::string_view kTomoregame = "tomoregame";
/// The game's video channel.
inline constexpr std::string_view kToyoutube = "toyoutube";
/// Signs in to the game services, shown while signed out.
inline constexpr std::string_view kBtnSocialLogin = "BTN_SOCIAL_LOGIN";
/// The signed-in mark, shown while signed in.
inline constexpr std::string_view kBtnSocialLogined = "BTN_SOCIAL_LOGINED";
/// The game services' achievements.
inline constexpr std::string_view kToachieve = "toachieve";
/// The game services' leaderboards.
inline constexpr std::string_view kToleader = "toleader";
/// The cloud buttons while they are open.
inline constexpr std::string_view kUiCloudLive = "UI_Cloud_Live";
/// The cloud buttons' lock.
inline constexpr std::string_view kUiCloudLocked = "UI_Cloud_Locked";
/// Starts a cloud save.
inline constexpr std::string_view kToSSave = "to_s_save";
/// Starts a cloud load.
inline constexpr std::string_view kToSLoad = "to_s_load";
/// The player's name.
inline constexpr std::string_view kLabelPlayerName = "Label_Player_Name";
/// The player's id.
inline constexpr std::string_view kLabelUserId = "Label_UserId";
/// The game's version.
inline constexpr std::string_view kLabelVersion = "Label_Version";
/// The time until the cloud buttons open.
inline constexpr std::string_view kLabelCloudDelayTime = "Label_CLOUD_Delay_Time";
/// The time of the last cloud save.
inline constexpr std::string_view kLabelSavedTime = "Label_SavedTime";
/// The team power's rank.
inline constexpr std::string_view kLabelPowerRank = "Label_Power_Rank";
/// The adventurer's level.
inline constexpr std::string_view kLabelPlayerAdvanturer = "Label_Player_Advanturer";
/// The data reset (test builds only).
inline constexpr std::string_view kToreset = "toreset";
/// The developer test scene (test builds only).
inline constexpr std::string_view kTotest = "totest";

}  // namespace rvd::names::lobby

namespace rvd::scene {

/// Builds the lobby's panels under `lobby_main`'s root and the settings page on `camera`; returns
/// the settings page's controller.
Game_Option& build_settings_page(eng::SceneBuilder& b, Lobby_Main& lobby_main, const LobbyCamera& camera);

}  // namespace rvd::scene
