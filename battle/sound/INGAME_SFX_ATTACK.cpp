/*
 * Requests its attack sound once at start, and stays silent without a sound player.
 */
#include "battle/sound/INGAME_SFX_ATTACK.hpp"

#include "feedback/sound/FxManager_GamePlay.hpp"

namespace rvd {

void INGAME_SFX_ATTACK::on_start() {
  if (FxManager_GamePlay* player = FxManager_GamePlay::instance.get()) player->AudioPlay_ATTACK(ATTACK_SOUND_NUM);
}

}  // namespace rvd
