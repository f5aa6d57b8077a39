/*
 * Sets the dummy's ice cover from the player's level when it is created, and answers a hit with
 * both animations and one roll on its drop counter.
 */
#include "lobby/world/Lobby_Enemy.hpp"

#include "data/record/DataManager.hpp"
#include "engine/core/Current.hpp"
#include "engine/io/Random.hpp"
#include "feedback/widgets/ScreenKit.hpp"

namespace rvd {

void Lobby_Enemy::on_created() { SetOB_Ice(); }

void Lobby_Enemy::SetOB_Ice() { show(OB_ICE, DataManager::Instance()->gameData.playerLevel <= 0); }

void Lobby_Enemy::GetDamage() {
  if (eng::Animator* a = AniThis.get()) a->set_trigger("hit");
  if (eng::Animator* a = AniThis2.get()) a->set_trigger("hit");
  Drop_Gold();
}

void Lobby_Enemy::Drop_Gold() {
  // Rolls 1..100; the upper end of an int range is left out.
  const int r = eng::random().range(1, 101);
  // With the default of 10, the rolls 1 to 9 count, which is 9 in 100. The counter stops at 0.
  if (r < Persent_Drop_Gold && MAX_GOLD > 0) --MAX_GOLD;
}

}  // namespace rvd
