#pragma once
// The names the launch screens share: the normal view, the exit button that opens the quit
// confirmation, and the confirmation with its back and quit buttons.
#include <string_view>

namespace rvd::names::launch {

/// A screen's normal view.
inline constexpr std::string_view kUi0All = "UI_0_ALL";
/// Opens the quit confirmation.
inline constexpr std::string_view kBtnExit = "Btn_Exit";
/// The quit confirmation.
inline constexpr std::string_view kUi1Exit = "UI_1_EXIT";
/// Back from the quit confirmation; on the intro, closes the cross-promotion image.
inline constexpr std::string_view kBtnX = "Btn_X";
/// Quits the game.
inline constexpr std::string_view kBtnQuit = "Btn_Quit";

}  // namespace rvd::names::launch
