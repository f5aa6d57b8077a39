/*
 * Plays click 0 through the shared click player when there is one.
 */
#include "battle/ControlKit.hpp"

#include "feedback/EffectManager_Click.hpp"

namespace rvd::control_kit {

void click_sound() {
  if (EffectManager_Click* click = EffectManager_Click::instance.get()) click->AudioPlay_Click(0);
}

}  // namespace rvd::control_kit
