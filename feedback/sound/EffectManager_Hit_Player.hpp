#pragma once
// EffectManager_Hit_Player: the battle's player of the sound of a hit on a player-side monster
// (clip 0); the same shape as EffectManager_Hit, with an `instance` of its own.
#include "feedback/sound/EffectManager_Hit.hpp"

namespace rvd {

class EffectManager_Hit_Player final : public HitSoundPlayer<EffectManager_Hit_Player> {};

}  // namespace rvd
