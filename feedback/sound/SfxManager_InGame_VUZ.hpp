#pragma once
// SfxManager_InGame_VUZ: a battle effect player on its own object: `AudioPlay` plays clip AN of `AudioSound_`
// on the object's own sound source (instance set when it is created).
#include "feedback/sound/SoundPlayer.hpp"

namespace rvd {

class SfxManager_InGame_VUZ final : public GameSoundPlayer<SfxManager_InGame_VUZ> {};

}  // namespace rvd
