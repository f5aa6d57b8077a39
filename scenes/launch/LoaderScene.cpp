#include "scenes/launch/LoaderScene.hpp"

#include "engine/core/SceneBuilder.hpp"
#include "engine/ui/ProgressBar.hpp"
#include "scenes/kit/FeedbackTemplates.hpp"
#include "shell/flow/loading_togame.hpp"

namespace rvd::scene {

void build_loader_scene(eng::SceneBuilder& b, LoaderTarget target) {
  // The music starts with its scene, so the loader (created after it, so started after it) has the
  // last word on whether it plays.
  FeedbackTemplates::add_music(b, b.object("BGM_MANAGER"));
  const eng::Obj root = b.object("loading_togame");
  eng::ui::ProgressBar& bar = b.add<eng::ui::ProgressBar>(b.object("persent_bar", root));
  loading_togame& loader = b.add<loading_togame>(root);
  loader.Bool_ToGame = target.to_game;
  loader.Bool_ToGame_World = target.to_world;
  loader.persent_bar = &bar;
}

}  // namespace rvd::scene
