// "Gameplay_Lobby": the lobby, with its world button to the selection screen, the sign-in at its
// start and the rewarded offers' controller.
#include "engine/core/SceneBuilder.hpp"
#include "lobby/Lobby_Main.hpp"
#include "scenes/SceneBuilders.hpp"
#include "scenes/SceneButton.hpp"
#include "shell/FullAD_Ingame.hpp"
#include "shell/Google_Login.hpp"
#include "shell/Google_Login_Auto.hpp"

namespace rvd::scene {

void build_Gameplay_Lobby(eng::SceneBuilder& b) {
  const eng::Obj root = b.object("Lobby_Main");
  const eng::Ref<Lobby_Main> lobby = &b.add<Lobby_Main>(root);
  scene_button(b, "Btn_World", root, [lobby] {
    if (lobby) lobby->toworld();
  });
  const eng::Obj login = b.object("Google_Login");
  b.add<Google_Login>(login);
  b.add<Google_Login_Auto>(login);
  b.add<FullAD_Ingame>(b.object("FullAD_Ingame"));
}

}  // namespace rvd::scene
