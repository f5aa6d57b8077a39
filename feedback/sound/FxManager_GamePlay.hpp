#pragma once
// FxManager_GamePlay: the battle's attack sound player on its own object. Each attack object plays
// its own editor-set sound number through `AudioPlay_ATTACK` when it starts; `AudioPlay` plays the
// general list. Both use the object's own sound source (instance set when it is created).
#include <vector>

#include "engine/audio/AudioSource.hpp"
#include "feedback/sound/SoundPlayer.hpp"

namespace rvd {

class FxManager_GamePlay final : public GameSoundPlayer<FxManager_GamePlay> {
 public:
  /// Clips of `AudioPlay_ATTACK`, by attack sound number.
  std::vector<eng::SoundRef> SFX_ATTACK;

  /// Plays `SFX_ATTACK`[`AN`] once unless "effectoff" is set.
  void AudioPlay_ATTACK(int AN) { play(SFX_ATTACK, AN); }
};

}  // namespace rvd
