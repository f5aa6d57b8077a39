#pragma once
// EffectManager_Hit: the battle's player of the sound of a hit on an enemy-side monster (clip 0).
// Its twin EffectManager_Hit_Player plays the hits on player-side monsters; the two share their
// shape through HitSoundPlayer and keep an `instance` each.
#include <vector>

#include "engine/audio/AudioSource.hpp"
#include "feedback/sound/SoundPlayer.hpp"

namespace rvd {

template <class Self>
class HitSoundPlayer : public SourcedSoundPlayer<Self> {
 public:
  /// Clips of `AudioPlay_Hit`.
  std::vector<eng::SoundRef> SFX_Hit;

  /// Plays `SFX_Hit`[`AN`] once unless "effectoff" is set.
  void AudioPlay_Hit(int AN) { this->play(SFX_Hit, AN); }
};

class EffectManager_Hit final : public HitSoundPlayer<EffectManager_Hit> {};

}  // namespace rvd
