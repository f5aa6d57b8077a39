#pragma once
// The button sounds of the hero screen's purchases and the stat-up button: success, upgrade and
// equip clip `AN` of the scene's button-sound player (EffectManager_Click), silent while effects
// are off; nothing plays in a scene without that player.

namespace rvd::lobby_sounds {

void AudioPlay_Success(int AN);
void AudioPlay_Upgrade(int AN);
void AudioPlay_Equip(int AN);

}  // namespace rvd::lobby_sounds
