/*
 * Turns two stored settings into the state of one music source: OnBgm and OffBgm write the first,
 * and SetBgm reads both back and applies them.
 */
#include "feedback/sound/BGM_MANAGER.hpp"

#include "data/store/SettingsKeys.hpp"

namespace rvd {

eng::Ref<BGM_MANAGER> BGM_MANAGER::instance;

void BGM_MANAGER::on_start() {
  instance = this;
  // Overwrites the stored "bgm", so a muted state left by an earlier scene does not outlast this
  // start.
  OnBgm();
}

void BGM_MANAGER::OnBgm() {
  settings::bgm.set(kBgmPlays);
  SetBgm();
}

void BGM_MANAGER::OffBgm() {
  settings::bgm.set(kBgmMuted);
  SetBgm();
}

void BGM_MANAGER::SetBgm() {
  eng::AudioSource* music = thisaudio.get();
  if (!music) return;
  switch (settings::bgm.get()) {
    case kBgmMuted:
      music->play();
      music->set_mute(true);
      break;
    case kBgmPlays:
      if (settings::bgmoff.get() != 0) {
        // Only mutes: music already running is not restarted here.
        music->set_mute(true);
      } else {
        music->play();
        music->set_mute(false);
      }
      break;
    default:
      break;
  }
}

}  // namespace rvd
