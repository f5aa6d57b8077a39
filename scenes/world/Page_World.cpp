#include "scenes/world/Page_World.hpp"

#include "battle/trainer/Player_Trainer.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/ui/Joystick.hpp"
#include "engine/ui/Label.hpp"
#include "engine/view/Camera.hpp"
#include "scenes/kit/FeedbackTemplates.hpp"
#include "scenes/kit/SceneButton.hpp"
#include "shell/flow/ToBackBtn.hpp"
#include "shell/settings/GameScript_Option_World.hpp"
#include "shell/tutorial/TopView_Player.hpp"
#include "shell/tutorial/World_Script.hpp"

namespace rvd::scene {

namespace {
namespace n = names::world;
/// Where the figure starts, in world units.
constexpr eng::Vec3 kStart{0.0f, -2.0f, 0.0f};
}  // namespace

void build_world_page(eng::SceneBuilder& b) {
  // The feedback hub, whose button sound the back key plays.
  FeedbackTemplates::add_hub(b, b.object(n::kEffectManager));
  b.add<ToBackBtn>(b.object(n::kToBackBtn)).BackScene = "Loading_tolobby";

  // The figure: the object that walks, with the trainer that plays its walk on it.
  const eng::Obj figure = b.object(n::kPlayerTrainer);
  b.add<Player_Trainer>(figure);
  const eng::Obj start = b.object(n::kPosStart);
  start->transform().set_position(kStart);

  const eng::Obj stick = b.object(n::kJoystick);
  TopView_Player& walk = b.add<TopView_Player>(b.object(n::kTopViewPlayer));
  walk.Joystick_This = &b.add<eng::ui::Joystick>(stick);
  walk.Player_Ob = figure;
  walk.Player_Script = figure;
  walk.ON_RIGHT = {b.object(n::kGlowRight, stick, false), b.object(n::kGlowLeft, stick, false)};
  walk.ON_UP = {b.object(n::kGlowUp, stick, false), b.object(n::kGlowDown, stick, false)};

  World_Script& world = b.add<World_Script>(b.object(n::kWorldScript));
  world.Player_Ob = figure;
  world.Pos_Start = start;
  world.Label_Pos = &b.add<eng::ui::Label>(b.object(n::kLabelPos));

  // The world camera and its size option.
  eng::Camera& camera = b.add<eng::Camera>(b.object(n::kCam2D));
  camera.is_main = true;
  const eng::Obj option_object = b.object(n::kGameScriptOptionWorld);
  GameScript_Option_World& option = b.add<GameScript_Option_World>(option_object);
  option.Cam_2D = &camera;
  const eng::Obj button =
      scene_button(b, n::kTocam, option_object, eng::Ref<GameScript_Option_World>(&option),
                   &GameScript_Option_World::tocam);
  option.Label_Cam = &b.add<eng::ui::Label>(b.object(n::kLabelCam, button));
}

}  // namespace rvd::scene
