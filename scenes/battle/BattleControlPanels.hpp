#pragma once
// BattleControlPanels: the battle's controls and its option panel. Built after the manager, so the
// option panel starts after it and its zoom wins over the manager's start size.
//
// Object names (stable: the autoplay and the tests press them):
//   fighting HUD: "BTN_Pause", "BTN_15X" (lock "OB_LOCKED_SPDUP", hint "OB_TUTORIAL_SPDUP"),
//     "BTN_SK_AUTO", the drop preview "UI_REPEATS_Drop_Item" ("Drop_Item_0" to "_2").
//   monster info: during a series "UI_REPEATS_Top" with "Label_Repeats_Top" and the checkmark
//     "BTN_Repeat_OnOff".
//   pause panel: "BTN_Resume", "BTN_Exit_Pause"; the drop preview "UI_REPEATS_Drop_Item_Option";
//     the option tabs "BTN_Tab_0", "BTN_Tab_1" over the pages "UI_OPTION_0" (settings: "BTN_Cam",
//     "BTN_Fps_0" to "_2", "BTN_DamageText", "BTN_Autoskill", "BTN_BGM", "BTN_EFFECTSOUND", the slider
//     "Bar_Red_Potion") and "UI_OPTION_1" (taming: "BTN_AUTO_TAMING_OPTION_0" / "_1",
//     "BTN_AUTO_RARE_EGG_0" / "_1").
//   taming panel: "BTN_AUTO_TAMING_0" / "_1", "BTN_Select_Egg_0" to "_9", "Label_Persent_View_Taming".
//   cleared screen: "UI_BTNS_CLEAR" with "BTN_Exit_Clear", mode 1's group "BTN_NEXT_RESTART_ALL"
//     ("BTN_Restart_Clear", "BTN_Next_Clear", the repeat button "BTN_Repeat_10x") and the other
//     modes' group "BTN_NEXT_RESTART_ALL_ETC_MODE" ("BTN_Restart_Etc", "BTN_Next_Etc", the ticket
//     counter "OB_TICKET_ETC"); during a series "UI_REPEATS_Clear" with "Label_Repeats_Clear".
//   game-over screen: "BTN_Exit_Over", "BTN_Restart_Over".
namespace eng {
class Camera;
class SceneBuilder;
}  // namespace eng

namespace rvd {

class GameScript_Adv_Battle;
class GameScript_Adv_MMS;

class BattleControlPanels {
 public:
  /// Builds the controls into the manager's panels and the option panel on its own object.
  static void build(eng::SceneBuilder& b, GameScript_Adv_MMS& m, GameScript_Adv_Battle& battle, eng::Camera& camera);
};

}  // namespace rvd
