// "Gameplay_Lobby": the lobby, with its world button to the selection screen.
#include "engine/core/SceneBuilder.hpp"
#include "lobby/Lobby_Main.hpp"
#include "scenes/SceneBuilders.hpp"
#include "scenes/SceneButton.hpp"

namespace rvd::scene {

void build_Gameplay_Lobby(eng::SceneBuilder& b) {
  const eng::Obj root = b.object("Lobby_Main");
  const eng::Ref<Lobby_Main> lobby = &b.add<Lobby_Main>(root);
  scene_button(b, "Btn_World", root, [lobby] {
    if (lobby) lobby->toworld();
  });
}

}  // namespace rvd::scene
