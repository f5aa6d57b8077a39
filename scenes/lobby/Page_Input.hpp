#pragma once
// Page_Input: what the lobby takes besides its buttons: the camera rig that the settings page's
// pan buttons move (its triggers), and the lobby's world with the weather and the tappable objects
// (tags CHEST, CHEST, POTION_UI, AUTOATTACK_UI) that the settings page's input reaches through the
// lobby camera.
#include <string_view>

namespace eng {
class Animator;
class Camera;
class SceneBuilder;
}  // namespace eng

namespace rvd {
class Game_Option;
}  // namespace rvd

namespace rvd::names::lobby {

/// The camera rig; its triggers TOLEFT, TORIGHT and TOMAIN move it.
inline constexpr std::string_view kCamRig = "Cam_Rig";
/// The lobby camera, on the rig.
inline constexpr std::string_view kCam2D = "Cam_2D";
/// The weather, shown while the quality keeps it.
inline constexpr std::string_view kObWeather = "OB_WEATHER";
/// The bird, tapped for its chest.
inline constexpr std::string_view kBird = "Bird";
/// The mine, tapped for its chest.
inline constexpr std::string_view kMine = "Mine";
/// The potion object, whose tap opens the potion page.
inline constexpr std::string_view kPotionObject = "Potion_Object";
/// The auto-attack object, whose tap flips the lobby's auto attack.
inline constexpr std::string_view kAutoAttackObject = "AutoAttack_Object";

}  // namespace rvd::names::lobby

namespace rvd::scene {

/// The lobby camera and the animator of its rig.
struct LobbyCamera {
  eng::Camera& camera;
  eng::Animator& rig;
};

/// Builds the camera rig with the lobby camera.
LobbyCamera build_lobby_camera(eng::SceneBuilder& b);
/// Builds the weather (handed to `option`) and the tappable objects.
void build_lobby_world(eng::SceneBuilder& b, Game_Option& option);

}  // namespace rvd::scene
