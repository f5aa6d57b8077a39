#pragma once
// Page_AD: the intro (GDriver, GoSheets): it reads the remote sheet (except on the very first
// launch), may show a cross-promotion image with its close button, and leads on to "2_Main".
#include <string_view>

#include "scenes/launch/LaunchNames.hpp"

namespace eng {
class SceneBuilder;
}  // namespace eng

namespace rvd::names::launch {

/// The intro's root (GDriver, GoSheets).
inline constexpr std::string_view kGDriver = "GDriver";
/// The cross-promotion, holding the image and its close button (kBtnX).
inline constexpr std::string_view kAdOb = "AD_OB";
/// The cross-promotion image, which opens its link.
inline constexpr std::string_view kImgTexture = "Img_Texture";

}  // namespace rvd::names::launch

namespace rvd::scene {

/// Builds the intro.
void build_ad_page(eng::SceneBuilder& b);

}  // namespace rvd::scene
