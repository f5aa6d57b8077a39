#pragma once
// The button sounds of the hero screen's purchases and the stat-up button: success, upgrade and
// equip clip `AN` of the scene's button-sound player. That player does not have these three lists
// yet; until it does, each call writes one debug-log line naming the sound it stands for
// ("EffectManager_Click.AudioPlay_Upgrade(0)") and plays nothing. Switching to the player changes
// only Lobby_Sounds.cpp.

namespace rvd::lobby_sounds {

void AudioPlay_Success(int AN);
void AudioPlay_Upgrade(int AN);
void AudioPlay_Equip(int AN);

}  // namespace rvd::lobby_sounds
