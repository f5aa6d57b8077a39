#pragma once
// Page_CheckIn: the seven-day check-in on the event panel's first page: a taken mark per day, the
// claim button, its waiting look with the countdown, and the no-time look. The check-in (Check_7)
// stands outside the panel, so it starts with the lobby and the badges can read whether a claim is
// offered; build it before the badges, so that it starts first.
#include <string_view>

#include "scenes/kit/Names.hpp"

namespace eng {
class SceneBuilder;
}  // namespace eng

namespace rvd {
class Lobby_Main;
}  // namespace rvd

namespace rvd::names::lobby {

/// The check-in (Check_7), outside its panel.
inline constexpr std::string_view kCheck7 = "Check_7";
/// Each day's taken mark, by day 0..6.
inline constexpr Numbered kCheckInDayEnd{"Check_In_Day_End_"};
/// The claim button, the waiting look and the no-time look.
inline constexpr std::string_view kBtnCheckInGet = "Btn_Check_In_Get";
inline constexpr std::string_view kCheckInLock = "Check_In_Lock";
inline constexpr std::string_view kCheckInNotConnect = "Check_In_NotConnect";
/// The countdown text under the button.
inline constexpr std::string_view kLabelCheckInLastTime = "Label_Check_In_LastTime";

}  // namespace rvd::names::lobby

namespace rvd::scene {

/// Builds the check-in on the event panel of the lobby's hub (built first).
void build_check_in_page(eng::SceneBuilder& b, Lobby_Main& lobby_main);

}  // namespace rvd::scene
