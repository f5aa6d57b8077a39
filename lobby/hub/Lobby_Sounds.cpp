/*
 * Looks up the scene's EffectManager_Click afresh on every call and hands it the clip number
 * unchanged, so no pointer to the player is held between calls.
 */
#include "lobby/hub/Lobby_Sounds.hpp"

#include "feedback/EffectManager_Click.hpp"

namespace rvd::lobby_sounds {

void AudioPlay_Success(int AN) {
  if (EffectManager_Click* click = EffectManager_Click::instance.get()) click->AudioPlay_Success(AN);
}

void AudioPlay_Upgrade(int AN) {
  if (EffectManager_Click* click = EffectManager_Click::instance.get()) click->AudioPlay_Upgrade(AN);
}

void AudioPlay_Equip(int AN) {
  if (EffectManager_Click* click = EffectManager_Click::instance.get()) click->AudioPlay_Equip(AN);
}

}  // namespace rvd::lobby_sounds
