/*
 * Binds the fade to the sprite beside it and loads the same scene from either ending.
 */
#include "shell/flow/NextScene_Alpha.hpp"

#include "engine/core/Current.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Scenes.hpp"

namespace rvd {

void NextScene_Alpha::on_start() {
  // Must precede the base start, which copies the sprite's colour.
  ThisSprite = object().find<eng::ui::Sprite>();
  SceneFade::on_start();
}

void NextScene_Alpha::on_fade_in_end() { eng::scenes().load(NextScne); }

void NextScene_Alpha::leave() { eng::scenes().load(NextScne); }

}  // namespace rvd
