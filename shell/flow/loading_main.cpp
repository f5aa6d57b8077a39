/*
 * Marks the shared state as loading, then asks the scene manager for the lobby; each step is
 * skipped if its manager is absent.
 */
#include "shell/flow/loading_main.hpp"

#include "shell/flow/Scene_Manager.hpp"
#include "shell/flow/State_Manager.hpp"

namespace rvd {

void loading_main::on_scene_start() {
  if (State_Manager* s = State_Manager::instance.get()) s->State_Scene_This = State_Manager::STATE_SCENE::LOADING;
}

void loading_main::leave() {
  if (Scene_Manager* m = Scene_Manager::instance.get()) m->toLoadScene_tolobby();
}

}  // namespace rvd
