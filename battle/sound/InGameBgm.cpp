/*
 * Puts a clip on the audio source and restarts it, letting the stored music switch decide only
 * whether it is heard. The two mute calls act on the source alone and leave that switch as it was.
 */
#include "battle/sound/InGameBgm.hpp"

#include <string>

#include "data/store/SettingsKeys.hpp"
#include "engine/core/Current.hpp"
#include "engine/core/Ref.hpp"
#include "engine/io/DebugLog.hpp"

namespace rvd {

eng::Ref<InGameBgm> InGameBgm::instance;

void InGameBgm::on_created() { instance = this; }

void InGameBgm::Start_Bgm(int numb_) {
  eng::AudioSource* music = thisaudio.get();
  if (!music) return;
  // The clip count itself is already out of range: with 3 clips, 2 is the last index accepted, and
  // 3 leaves the current clip playing.
  if (numb_ < 0 || numb_ >= static_cast<int>(BGM_ALL.size())) {
    eng::log().error("InGameBgm: no music clip " + std::to_string(numb_) + " of " +
                     std::to_string(BGM_ALL.size()));
    return;
  }
  music->clip = BGM_ALL[static_cast<std::size_t>(numb_)];
  SetBgm();
}

void InGameBgm::SetBgm() {
  eng::AudioSource* music = thisaudio.get();
  if (!music) return;
  music->play();
  music->set_mute(settings::bgmoff.get() != 0);
}

void InGameBgm::OFFBGM() {
  if (eng::AudioSource* music = thisaudio.get()) music->set_mute(true);
}

void InGameBgm::ONBGM() {
  if (eng::AudioSource* music = thisaudio.get()) music->set_mute(false);
}

}  // namespace rvd
