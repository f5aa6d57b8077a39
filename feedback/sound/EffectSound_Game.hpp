#pragma once
// EffectSound_Game: a battle effect player on its own object: `AudioPlay` plays clip AN of `AudioSound_` on
// the object's own sound source (instance set when it is created).
#include "feedback/sound/SoundPlayer.hpp"

namespace rvd {

class EffectSound_Game final : public GameSoundPlayer<EffectSound_Game> {};

}  // namespace rvd
