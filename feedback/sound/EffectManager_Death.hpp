#pragma once
// EffectManager_Death: the battle's player of death sounds; clip 0 when a monster of either side dies.
#include <vector>

#include "engine/audio/AudioSource.hpp"
#include "feedback/sound/SoundPlayer.hpp"

namespace rvd {

class EffectManager_Death : public SourcedSoundPlayer<EffectManager_Death> {
 public:
  /// Clips of `AudioPlay_Death`.
  std::vector<eng::SoundRef> SFX_Death;

  /// Plays `SFX_Death`[`AN`] once unless "effectoff" is set.
  void AudioPlay_Death(int AN) { play(SFX_Death, AN); }
};

}  // namespace rvd
