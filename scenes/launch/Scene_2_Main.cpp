// "2_Main": turns the music on and sends a new game to the first-partner choice, anyone else towards
// the lobby.
#include "engine/core/SceneBuilder.hpp"
#include "scenes/SceneBuilders.hpp"
#include "shell/flow/Main2_Loading.hpp"

namespace rvd::scene {

void build_2_Main(eng::SceneBuilder& b) {
  Main2_Loading& loader = b.add<Main2_Loading>(b.object("Main2_Loading"));
  loader.Time_Next = 1;
  loader.NextScene = "Loading_tolobby_main";
  loader.NextScene_Select = "3_SelectMon";
}

}  // namespace rvd::scene
