#pragma once
// EffectManager_Sfx: a player of item-gain sounds.
#include <vector>

#include "engine/audio/AudioSource.hpp"
#include "feedback/sound/SoundPlayer.hpp"

namespace rvd {

class EffectManager_Sfx : public SourcedSoundPlayer<EffectManager_Sfx> {
 public:
  /// Clips of `AudioPlay_ItemGet`.
  std::vector<eng::SoundRef> SFX_Get_Item;

  /// Plays `SFX_Get_Item`[`AN`] once unless "effectoff" is set.
  void AudioPlay_ItemGet(int AN) { play(SFX_Get_Item, AN); }
};

}  // namespace rvd
