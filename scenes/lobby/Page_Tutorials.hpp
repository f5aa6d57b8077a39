#pragma once
// Page_Tutorials: the lobby's tutorial popups (UI_Tuto_Popup), one per tutorial a level-up can
// show, each with its pages, a next button and the closing button, which opens the panel the
// tutorial introduced. The feedback hub copies them by tutorial number.
#include <array>
#include <string_view>

#include "scenes/kit/Names.hpp"

namespace eng {
class SceneBuilder;
}  // namespace eng

namespace rvd::names::lobby {

/// A tutorial popup's root, by tutorial number.
inline constexpr Numbered kTutoPopup{"Tuto_Popup_"};
/// A tutorial popup's pages, by page from 0.
inline constexpr Numbered kTutoPage{"Tuto_Page_"};
/// The next-page button, on every page but the last.
inline constexpr std::string_view kBtnTutoNext = "Btn_Tuto_Next";
/// The closing button, on the last page; named as every popup's close is, so a player who knows
/// the game's popups closes it the same way.
inline constexpr std::string_view kBtnTutoEnd = "Btn_Close";

}  // namespace rvd::names::lobby

namespace rvd::scene {

/// The tutorial numbers a level-up shows (15 and 18 are none of them).
inline constexpr std::array<int, 23> kLobbyTutorials = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                                        13, 14, 16, 17, 19, 20, 21, 22, 23, 24, 25};
/// Pages of each tutorial popup.
inline constexpr int kLobbyTutorialPages = 1;

/// Gives the lobby's feedback hub (built before) its tutorial popups.
void build_tutorials_page(eng::SceneBuilder& b);

}  // namespace rvd::scene
