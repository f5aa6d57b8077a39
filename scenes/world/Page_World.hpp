#pragma once
// Page_World: the walkable world: the back key to the lobby's loader, the trainer figure on its
// start point, the stick with its four glows and the position label, and the world camera with its
// size option.
#include <string_view>

namespace eng {
class SceneBuilder;
}  // namespace eng

namespace rvd::names::world {

/// The feedback hub; the back key plays its button sound.
inline constexpr std::string_view kEffectManager = "EffectManager";
/// The back key's handler (ToBackBtn).
inline constexpr std::string_view kToBackBtn = "ToBackBtn";
/// The figure that walks (Player_Trainer).
inline constexpr std::string_view kPlayerTrainer = "Player_Trainer";
/// The figure's start point.
inline constexpr std::string_view kPosStart = "Pos_Start";
/// The stick.
inline constexpr std::string_view kJoystick = "Joystick";
/// The walk (TopView_Player).
inline constexpr std::string_view kTopViewPlayer = "TopView_Player";
/// The stick's glow while held right.
inline constexpr std::string_view kGlowRight = "Glow_Right";
/// The stick's glow while held left.
inline constexpr std::string_view kGlowLeft = "Glow_Left";
/// The stick's glow while held up.
inline constexpr std::string_view kGlowUp = "Glow_Up";
/// The stick's glow while held down.
inline constexpr std::string_view kGlowDown = "Glow_Down";
/// The world (World_Script).
inline constexpr std::string_view kWorldScript = "World_Script";
/// The figure's position.
inline constexpr std::string_view kLabelPos = "Label_Pos";
/// The world camera.
inline constexpr std::string_view kCam2D = "Cam_2D";
/// The camera's size option (GameScript_Option_World).
inline constexpr std::string_view kGameScriptOptionWorld = "GameScript_Option_World";
/// Steps the camera's size.
inline constexpr std::string_view kTocam = "tocam";
/// The camera's size, on its button.
inline constexpr std::string_view kLabelCam = "Label_Cam";

}  // namespace rvd::names::world

namespace rvd::scene {

/// Builds the walkable world.
void build_world_page(eng::SceneBuilder& b);

}  // namespace rvd::scene
