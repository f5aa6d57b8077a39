#include "scenes/lobby/Page_Input.hpp"

#include <string_view>

#include "engine/core/SceneBuilder.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/view/Animator.hpp"
#include "engine/view/Camera.hpp"
#include "lobby/world/Bird_Script.hpp"
#include "lobby/world/Object_Clieck.hpp"
#include "shell/settings/Game_Option.hpp"

namespace rvd::scene {

namespace {

namespace n = names::lobby;

/// The lobby camera's size before the settings page applies the stored one.
constexpr float kLobbyCameraSize = 20.0f;
/// How far the camera rig moves for the left and right views, in world units.
constexpr float kPanOffset = 40.0f;
/// The tappable objects: name, tag, centre and size in world units.
struct Tappable {
  std::string_view name;
  const char* tag;
  eng::Vec2 at;
};
constexpr Tappable kBird{n::kBird, "CHEST", {-8, 6}};
constexpr Tappable kMine{n::kMine, "CHEST", {8, 6}};
constexpr Tappable kPotionObject{n::kPotionObject, "POTION_UI", {-8, -6}};
constexpr Tappable kAutoAttackObject{n::kAutoAttackObject, "AUTOATTACK_UI", {8, -6}};
constexpr eng::Vec2 kTappableSize{4, 4};

eng::Obj tappable(eng::SceneBuilder& b, const Tappable& t) {
  const eng::Obj o = b.object(t.name);
  b.tag(o, t.tag);
  o->transform().set_position({t.at.x, t.at.y, 0});
  b.add<eng::BoxCollider>(o).size = kTappableSize;
  return o;
}

}  // namespace

LobbyCamera build_lobby_camera(eng::SceneBuilder& b) {
  const eng::Obj rig = b.object(n::kCamRig);
  eng::Animator& rig_animator = b.add<eng::Animator>(rig);
  rig_animator.on_trigger = [rig](std::string_view trigger) {
    const float x = trigger == "TOLEFT" ? -kPanOffset : trigger == "TORIGHT" ? kPanOffset : 0.0f;
    if (rig) rig->transform().set_position({x, 0, 0});
  };
  eng::Camera& camera = b.add<eng::Camera>(b.object(n::kCam2D, rig));
  camera.is_main = true;
  camera.ortho_size = kLobbyCameraSize;
  return {camera, rig_animator};
}

void build_lobby_world(eng::SceneBuilder& b, Game_Option& option) {
  option.OB_WEATHER = b.object(n::kObWeather);
  b.add<Bird_Script>(tappable(b, kBird));
  b.add<Object_Clieck>(tappable(b, kMine)).Object_Type = Object_Clieck::kMine;
  tappable(b, kPotionObject);
  tappable(b, kAutoAttackObject);
}

}  // namespace rvd::scene
