#pragma once
// Page_Consent: the consent screen (Policy_Main, GetCountryCode): in the normal view the three panel
// looks (none open, the Korean agreement with its two boxes, the GDPR panel) and the exit button;
// the quit confirmation with its back, quit and more-games buttons.
#include <string_view>

#include "scenes/kit/Names.hpp"
#include "scenes/launch/LaunchNames.hpp"

namespace eng {
class SceneBuilder;
}  // namespace eng

namespace rvd::names::launch {

/// The consent screen's root (Policy_Main, GetCountryCode).
inline constexpr std::string_view kPolicyMain = "Policy_Main";
/// Shown while no consent panel is open.
inline constexpr std::string_view kUiNone = "UI_NONE";
/// The Korean agreement.
inline constexpr std::string_view kUiCheckimgKorea = "UI_CHECKIMG_KOREA";
/// The Korean agreement's boxes, by box 0 and 1.
inline constexpr Numbered kBtnKoreaCheck{"Btn_Korea_Check_"};
/// A box's tick mark, by box 0 and 1, shown while it is ticked.
inline constexpr Numbered kCheckKorea{"Check_Korea_"};
/// The GDPR panel.
inline constexpr std::string_view kUiCheckingGdpr = "UI_CHECKING_GDPR";
/// Opens the privacy page.
inline constexpr std::string_view kBtnGdprSite = "Btn_GDPR_Site";
/// Accepts and leads on.
inline constexpr std::string_view kBtnGdprAccept = "Btn_GDPR_Accept";
/// More games, on the quit confirmation.
inline constexpr std::string_view kBtnMoreGames = "Btn_MoreGames";

}  // namespace rvd::names::launch

namespace rvd::scene {

/// Builds the consent screen.
void build_consent_page(eng::SceneBuilder& b);

}  // namespace rvd::scene
