#pragma once
// EffectManager_Clear: the player of the stage-clear sounds.
#include <vector>

#include "engine/audio/AudioSource.hpp"
#include "feedback/sound/SoundPlayer.hpp"

namespace rvd {

class EffectManager_Clear : public SourcedSoundPlayer<EffectManager_Clear> {
 public:
  /// Clips of `AudioPlay_CLEAR`.
  std::vector<eng::SoundRef> SFX_CLEAR;

  /// Plays `SFX_CLEAR`[`AN`] once unless "effectoff" is set.
  void AudioPlay_CLEAR(int AN) { play(SFX_CLEAR, AN); }
};

}  // namespace rvd
