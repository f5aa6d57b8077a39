/*
 * Sets music and scene state at the start, feeds an optional progress bar each frame, and picks
 * the destination when the wait ends.
 */
#include "shell/flow/loading_togame.hpp"

#include "feedback/sound/BGM_MANAGER.hpp"
#include "shell/flow/Scene_Manager.hpp"
#include "shell/flow/State_Manager.hpp"

namespace rvd {

void loading_togame::on_scene_start() {
  if (BGM_MANAGER* music = BGM_MANAGER::instance.get()) {
    if (Bool_ToGame)
      music->OffBgm();
    else
      music->OnBgm();
  }
  if (State_Manager* s = State_Manager::instance.get()) s->State_Scene_This = State_Manager::STATE_SCENE::LOADING;
}

void loading_togame::leave() {
  Scene_Manager* m = Scene_Manager::instance.get();
  if (!m) return;
  // The lobby test comes first, so the world flag counts only on the way into play.
  if (!Bool_ToGame)
    m->toLoadScene_tolobby();
  else if (Bool_ToGame_World)
    m->toLoadScene_togame_World();
  else
    m->toLoadScene_togame();
}

// Runs after the wait test, so the last value can pass 1: 1.02 s of a 1 s wait gives 1.02.
void loading_togame::after_frame() {
  if (!persent_bar) return;
  // A loader with no wait is done at once: its bar reads full instead of 0/0.
  persent_bar->set_value(Time_Next > 0.0f ? streamtime / Time_Next : 1.0f);
}

}  // namespace rvd
