/*
 * Fills in a missing source before applying the switch, and never unmutes, so a source already
 * muted stays muted.
 */
#include "battle/sound/SFX_GAME.hpp"

#include "data/store/SettingsKeys.hpp"
#include "feedback/OneShotSound.hpp"

namespace rvd {

void SFX_GAME::on_created() {
  if (!thisaudio) thisaudio = own_source(*this);
  if (eng::AudioSource* sound = thisaudio.get(); sound && settings::effectoff.get() != 0) sound->set_mute(true);
}

}  // namespace rvd
