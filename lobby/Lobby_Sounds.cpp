/*
 * Stands in for three button sounds: every call goes through one helper that logs the sound's name
 * and clip number, such as "EffectManager_Click.AudioPlay_Equip(2)".
 */
#include "lobby/Lobby_Sounds.hpp"

#include <string>

#include "engine/core/Engine.hpp"

namespace rvd::lobby_sounds {
namespace {
void stand_in(const char* sound, int AN) {
  eng::log().info(std::string("EffectManager_Click.") + sound + "(" + std::to_string(AN) + ")");
}
}  // namespace

void AudioPlay_Success(int AN) { stand_in("AudioPlay_Success", AN); }
void AudioPlay_Upgrade(int AN) { stand_in("AudioPlay_Upgrade", AN); }
void AudioPlay_Equip(int AN) { stand_in("AudioPlay_Equip", AN); }

}  // namespace rvd::lobby_sounds
