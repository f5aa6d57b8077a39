#pragma once
// Page_Taming: the taming panel: the button group (the egg and give-up buttons while the player may
// choose, a waiting cell while a throw is under way, the two fruit in stock), the picture card of
// the monster with its chance, and the taming icon. The panel's options are on Page_Controls.
#include <string_view>

#include "engine/core/Obj.hpp"
#include "scenes/kit/Names.hpp"

namespace eng {
class SceneBuilder;
}  // namespace eng

namespace rvd {
class GameScript_Adv_Battle;
}  // namespace rvd

namespace rvd::names::battle {

/// The button group.
inline constexpr std::string_view kBtnTameBtns = "BTN_TAME_BTNS";
/// The cell shown while the player may choose.
inline constexpr std::string_view kBtnTameChoose = "BTN_TAME_Choose";
/// The cell shown while a throw is under way.
inline constexpr std::string_view kBtnTameWait = "BTN_TAME_Wait";
/// Throws the selected egg (Trainer_Egg).
inline constexpr std::string_view kBtnEgg = "BTN_Egg";
/// Gives the taming up (Trainer_Egg_Giveup).
inline constexpr std::string_view kBtnGiveup = "BTN_Giveup";
/// Throws a fruit, by fruit 1 and 2 (Trainer_Throw_Fruit).
inline constexpr Numbered kBtnFruit{"BTN_Fruit_"};
/// The taming icon (totouch_taming), which pulses.
inline constexpr std::string_view kBtnTamingIcon = "BTN_Taming_Icon";
/// The monster's picture card.
inline constexpr std::string_view kUiViewTameMon = "UI_VIEW_TAME_MON";
/// The taming chance.
inline constexpr std::string_view kLabelViewTamePersent = "Label_View_Tame_Persent";

}  // namespace rvd::names::battle

namespace rvd::scene {

/// Builds the taming panel into `panel` and hands it to the controller.
void build_taming_page(eng::SceneBuilder& b, GameScript_Adv_Battle& battle, eng::Obj panel);

}  // namespace rvd::scene
