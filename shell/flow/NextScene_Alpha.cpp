#include "shell/flow/NextScene_Alpha.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"

namespace rvd {

void NextScene_Alpha::on_start() {
  ThisSprite = object().find<eng::ui::Sprite>();
  SceneFade::on_start();
}

void NextScene_Alpha::on_fade_in_end() { engine().scenes().load(NextScne); }

void NextScene_Alpha::leave() { engine().scenes().load(NextScne); }

}  // namespace rvd
