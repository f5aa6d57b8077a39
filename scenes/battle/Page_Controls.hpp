#pragma once
// Page_Controls: the battle's controls and its option panel (GameScript_Option_Game). Built after
// the manager, so the option panel starts after it and its zoom wins over the manager's start size.
// The fighting HUD's pause, speed and automatic-skill buttons with the drop preview; the series'
// counter and checkmark in the monster info; the pause panel with resume, exit, its drop preview
// and the two option pages (settings; taming); the taming panel's options; the end buttons of the
// cleared screen (mode 1's group with the series, the other modes' group with the ticket counter)
// and of the game-over screen. The autoplay and the tests press these by name.
#include <string_view>

#include "scenes/kit/Names.hpp"

namespace eng {
class Camera;
class SceneBuilder;
}  // namespace eng

namespace rvd {
class GameScript_Adv_Battle;
class GameScript_Adv_MMS;
}  // namespace rvd

namespace rvd::names::battle {

/// The option panel (GameScript_Option_Game).
inline constexpr std::string_view kGameScriptOptionGame = "GameScript_Option_Game";

// ---- the fighting HUD and the series ----
/// Pauses (topause).
inline constexpr std::string_view kBtnPause = "BTN_Pause";
/// The game speed (BTN_15X).
inline constexpr std::string_view kBtn15X = "BTN_15X";
/// The speed button's lock.
inline constexpr std::string_view kObLockedSpdup = "OB_LOCKED_SPDUP";
/// The speed button's hint.
inline constexpr std::string_view kObTutorialSpdup = "OB_TUTORIAL_SPDUP";
/// The automatic skills (BTN_SK_AUTO).
inline constexpr std::string_view kBtnSkAuto = "BTN_SK_AUTO";
/// The fighting HUD's drop preview.
inline constexpr std::string_view kUiRepeatsDropItem = "UI_REPEATS_Drop_Item";
/// A drop preview's item icons, by icon 0 to 2.
inline constexpr Numbered kDropItem{"Drop_Item_"};
/// The series' counter in the monster info.
inline constexpr std::string_view kUiRepeatsTop = "UI_REPEATS_Top";
/// The series' count in the monster info.
inline constexpr std::string_view kLabelRepeatsTop = "Label_Repeats_Top";
/// The series' checkmark (torepeat_10x_onoff).
inline constexpr std::string_view kBtnRepeatOnOff = "BTN_Repeat_OnOff";

// ---- the pause panel ----
/// Resumes (toresume).
inline constexpr std::string_view kBtnResume = "BTN_Resume";
/// Leaves the battle (toexit).
inline constexpr std::string_view kBtnExitPause = "BTN_Exit_Pause";
/// The pause panel's drop preview.
inline constexpr std::string_view kUiRepeatsDropItemOption = "UI_REPEATS_Drop_Item_Option";
/// The option tabs, by tab 0 (settings) and 1 (taming).
inline constexpr Numbered kBtnTab{"BTN_Tab_"};
/// The option pages, by tab.
inline constexpr Numbered kUiOption{"UI_OPTION_"};
/// The camera's zoom (tocam).
inline constexpr std::string_view kBtnCam = "BTN_Cam";
/// The camera's zoom, on its button.
inline constexpr std::string_view kLabelCam = "Label_Cam";
/// The quality steps, by step 0 to 2.
inline constexpr Numbered kBtnFps{"BTN_Fps_"};
/// The damage-text switch.
inline constexpr std::string_view kBtnDamageText = "BTN_DamageText";
/// The automatic-skill switch.
inline constexpr std::string_view kBtnAutoskill = "BTN_Autoskill";
/// The music switch.
inline constexpr std::string_view kBtnBgm = "BTN_BGM";
/// The sound-effects switch.
inline constexpr std::string_view kBtnEffectsound = "BTN_EFFECTSOUND";
/// The red-potion threshold's slider.
inline constexpr std::string_view kBarRedPotion = "Bar_Red_Potion";
/// The automatic taming's option, by value 0 and 1.
inline constexpr Numbered kBtnAutoTamingOption{"BTN_AUTO_TAMING_OPTION_"};
/// The rare egg's option, by value 0 and 1.
inline constexpr Numbered kBtnAutoRareEgg{"BTN_AUTO_RARE_EGG_"};

// ---- the taming panel's options ----
/// The automatic taming, by value 0 and 1.
inline constexpr Numbered kBtnAutoTaming{"BTN_AUTO_TAMING_"};
/// The egg kinds, by kind 0 to 9.
inline constexpr Numbered kBtnSelectEgg{"BTN_Select_Egg_"};
/// The shown taming bonus.
inline constexpr std::string_view kLabelPersentViewTaming = "Label_Persent_View_Taming";

// ---- the end buttons ----
/// The cleared screen's buttons.
inline constexpr std::string_view kUiBtnsClear = "UI_BTNS_CLEAR";
/// Leaves the cleared screen (toexit).
inline constexpr std::string_view kBtnExitClear = "BTN_Exit_Clear";
/// Mode 1's group, which alone offers the series.
inline constexpr std::string_view kBtnNextRestartAll = "BTN_NEXT_RESTART_ALL";
/// Plays the stage again (torestart_clear).
inline constexpr std::string_view kBtnRestartClear = "BTN_Restart_Clear";
/// The next stage (tonext_clear).
inline constexpr std::string_view kBtnNextClear = "BTN_Next_Clear";
/// Starts a series (torestart_10x).
inline constexpr std::string_view kBtnRepeat10x = "BTN_Repeat_10x";
/// The other modes' group.
inline constexpr std::string_view kBtnNextRestartAllEtcMode = "BTN_NEXT_RESTART_ALL_ETC_MODE";
/// Plays the stage again, for a ticket.
inline constexpr std::string_view kBtnRestartEtc = "BTN_Restart_Etc";
/// The next stage, for a ticket.
inline constexpr std::string_view kBtnNextEtc = "BTN_Next_Etc";
/// The ticket counter.
inline constexpr std::string_view kObTicketEtc = "OB_TICKET_ETC";
/// The series' counter on the cleared screen.
inline constexpr std::string_view kUiRepeatsClear = "UI_REPEATS_Clear";
/// The series' count on the cleared screen.
inline constexpr std::string_view kLabelRepeatsClear = "Label_Repeats_Clear";
/// Leaves the game-over screen (toexit).
inline constexpr std::string_view kBtnExitOver = "BTN_Exit_Over";
/// Plays the stage again after a game over (torestart).
inline constexpr std::string_view kBtnRestartOver = "BTN_Restart_Over";

}  // namespace rvd::names::battle

namespace rvd::scene {

/// Builds the controls into the manager's panels and the option panel on its own object.
void build_controls_page(eng::SceneBuilder& b, GameScript_Adv_MMS& m, GameScript_Adv_Battle& battle,
                         eng::Camera& camera);

}  // namespace rvd::scene
