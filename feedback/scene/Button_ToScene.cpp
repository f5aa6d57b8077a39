/*
 * Plays click sound 0 if a click player is registered, then requests the scene load either way.
 */
#include "feedback/scene/Button_ToScene.hpp"

#include "engine/core/Current.hpp"
#include "engine/core/Scenes.hpp"
#include "feedback/EffectManager_Click.hpp"

namespace rvd {

void Button_ToScene::on_click() {
  if (EffectManager_Click* click = EffectManager_Click::instance.get()) click->AudioPlay_Click(0);
  eng::scenes().load(NEXTSCENE);
}

}  // namespace rvd
