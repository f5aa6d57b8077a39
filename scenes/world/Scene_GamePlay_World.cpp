// "GamePlay_World": the walkable world: the trainer figure on its start point, the stick with its
// four glows and the position label, and the world camera with its size option (the button tocam
// and its label Label_Cam), and the feedback hub "EffectManager" whose sound the back key plays.
// Its only way out so far is the back key to the lobby's loader.
#include "battle/trainer/Player_Trainer.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/ui/Joystick.hpp"
#include "engine/ui/Label.hpp"
#include "engine/view/Camera.hpp"
#include "scenes/kit/FeedbackTemplates.hpp"
#include "scenes/SceneBuilders.hpp"
#include "scenes/kit/SceneButton.hpp"
#include "shell/flow/ToBackBtn.hpp"
#include "shell/settings/GameScript_Option_World.hpp"
#include "shell/tutorial/TopView_Player.hpp"
#include "shell/tutorial/World_Script.hpp"

namespace rvd::scene {

namespace {
/// Where the figure starts, in world units.
constexpr eng::Vec3 kStart{0.0f, -2.0f, 0.0f};
}  // namespace

void build_GamePlay_World(eng::SceneBuilder& b) {
  FeedbackTemplates::add_hub(b, b.object("EffectManager"));
  b.add<ToBackBtn>(b.object("ToBackBtn")).BackScene = "Loading_tolobby";

  // The figure: the object that walks, with the trainer that plays its walk on it.
  const eng::Obj figure = b.object("Player_Trainer");
  b.add<Player_Trainer>(figure);
  const eng::Obj start = b.object("Pos_Start");
  start->transform().set_position(kStart);

  const eng::Obj stick = b.object("Joystick");
  TopView_Player& walk = b.add<TopView_Player>(b.object("TopView_Player"));
  walk.Joystick_This = &b.add<eng::ui::Joystick>(stick);
  walk.Player_Ob = figure;
  walk.Player_Script = figure;
  walk.ON_RIGHT = {b.object("Glow_Right", stick, false), b.object("Glow_Left", stick, false)};
  walk.ON_UP = {b.object("Glow_Up", stick, false), b.object("Glow_Down", stick, false)};

  World_Script& world = b.add<World_Script>(b.object("World_Script"));
  world.Player_Ob = figure;
  world.Pos_Start = start;
  world.Label_Pos = &b.add<eng::ui::Label>(b.object("Label_Pos"));

  // The world camera and its size option.
  eng::Camera& camera = b.add<eng::Camera>(b.object("Cam_2D"));
  camera.is_main = true;
  const eng::Obj option_object = b.object("GameScript_Option_World");
  GameScript_Option_World& option = b.add<GameScript_Option_World>(option_object);
  option.Cam_2D = &camera;
  const eng::Obj button = scene_button(b, "tocam", option_object, eng::Ref<GameScript_Option_World>(&option),
                                       &GameScript_Option_World::tocam);
  option.Label_Cam = &b.add<eng::ui::Label>(b.object("Label_Cam", button));
}

}  // namespace rvd::scene
