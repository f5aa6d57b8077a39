#include "battle/ControlKit.hpp"

#include "data/store/SettingsKeys.hpp"
#include "feedback/EffectManager_Click.hpp"

namespace rvd::control_kit {

void click_sound() {
  if (EffectManager_Click* click = EffectManager_Click::instance.get()) click->AudioPlay_Click(0);
}

void flip(const IntSetting& setting) { setting.set(setting.get() == 0 ? 1 : 0); }

}  // namespace rvd::control_kit
