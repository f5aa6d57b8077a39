// "0_Logo": the first scene of the game. It brings up the carried managers (a fresh set when the data
// reset comes back here) and fades the logo out towards the consent screen or the intro.
#include "engine/core/SceneBuilder.hpp"
#include "engine/ui/Sprite.hpp"
#include "scenes/Managers.hpp"
#include "scenes/SceneBuilders.hpp"
#include "scenes/SceneRegistry.hpp"
#include "shell/flow/NextScene_Alpha_Main.hpp"

namespace rvd::scene {

void build_0_Logo(eng::SceneBuilder& b) {
  Managers::bring_up(b, SceneRegistry::first_scene());
  const eng::Obj logo = b.object("Logo");
  eng::ui::Sprite& sprite = b.add<eng::ui::Sprite>(logo);
  sprite.sprite_name = "Logo";
  b.add<NextScene_Alpha_Main>(logo).ThisSprite = &sprite;
}

}  // namespace rvd::scene
