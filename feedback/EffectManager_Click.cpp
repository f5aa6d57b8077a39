#include "feedback/EffectManager_Click.hpp"

#include "feedback/OneShotSound.hpp"

namespace rvd {

eng::Ref<EffectManager_Click> EffectManager_Click::instance;

void EffectManager_Click::on_start() { instance = this; }

void EffectManager_Click::AudioPlay_Click(int AN) {
  play_one_shot(Audio_This, SFX_Button_Click, AN, "EffectManager_Click");
}

}  // namespace rvd
