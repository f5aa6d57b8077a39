#pragma once
// Page_SelectMon: the first-partner choice (Script_Select_Mon, with its click player on Sounds): in
// the normal view the choice view with the five element areas, the chosen monster's name, the go
// button and the information panel, and the waiting view; the quit confirmation with its back and
// quit buttons.
#include <string_view>

#include "scenes/kit/Names.hpp"
#include "scenes/launch/LaunchNames.hpp"

namespace eng {
class SceneBuilder;
}  // namespace eng

namespace rvd::names::launch {

/// The choice's root (Script_Select_Mon).
inline constexpr std::string_view kScriptSelectMon = "Script_Select_Mon";
/// The choice's click player.
inline constexpr std::string_view kSounds = "Sounds";
/// The choice view.
inline constexpr std::string_view kUi0Normal = "UI_0_NORMAL";
/// The element areas, by area 1 to 5.
inline constexpr Numbered kBtnArea{"Btn_Area_"};
/// An area's highlight, by area 1 to 5; 0 is the look with nothing chosen.
inline constexpr Numbered kSelectArea{"Select_Area_"};
/// An area's chosen mark, by area 1 to 5; 0 is the look with nothing chosen.
inline constexpr Numbered kSelectedMark{"Selected_Mark_"};
/// The chosen monster's name.
inline constexpr std::string_view kLabelNameSelected = "Label_Name_Selected";
/// The go button; its sprite fades to 0.3 with nothing chosen.
inline constexpr std::string_view kBtnGo = "Btn_Go";
/// The go button's glow.
inline constexpr std::string_view kGlowGo = "Glow_Go";
/// The information panel.
inline constexpr std::string_view kPopupMonsterInfor = "Popup_Monster_Infor";
/// The information panel's name.
inline constexpr std::string_view kLabelName = "Label_Name";
/// The information panel's name frame.
inline constexpr std::string_view kSpriteFrameName = "Sprite_Frame_Name";
/// The information panel's element.
inline constexpr std::string_view kLabelEle = "Label_Ele";
/// The information panel's type.
inline constexpr std::string_view kLabelType = "Label_Type";
/// The information panel's skill.
inline constexpr std::string_view kLabelSkill = "Label_Skill";
/// The information panel's type icon.
inline constexpr std::string_view kSpriteIconType = "Sprite_Icon_Type";
/// The waiting view.
inline constexpr std::string_view kUi1Wait = "UI_1_WAIT";

}  // namespace rvd::names::launch

namespace rvd::scene {

/// Builds the first-partner choice.
void build_select_mon_page(eng::SceneBuilder& b);

}  // namespace rvd::scene
