#pragma once
// The battle scene with a field of the test's own: the player is at level 0, so the battle stops at
// its first tutorial popup and no wave ever comes. Units are made from the scene's own catalogues
// where the test wants them; the fight's switch `InBattle` is the test's too.
#include <gtest/gtest.h>

#include "BattleScene.hpp"
#include "battle/spawn/ItemManager_InBattle.hpp"
#include "battle/unit/Enemy_Rividudo.hpp"
#include "battle/unit/Player_Rividudo.hpp"
#include "engine/core/SceneObject.hpp"

namespace rvd::testing {

class FightScene : public BattleScene {
 protected:
  FightScene() {
    record().playerLevel = 0;
    open(1, 1);
  }

  ItemManager_InBattle& factory() { return *ItemManager_InBattle::instance; }

  /// A table enemy of monster `index` at `level`, at `pos`, set up as the battle would (mode 1's
  /// multipliers are left out: 1 for both).
  Enemy_Rividudo& enemy(int index, eng::Vec3 pos, int level = 11, bool boss = false) {
    const eng::TemplateList& list = boss ? factory().OB_BOSS_ENEMY_RIVIDUDO : factory().OB_ENEMY_RIVIDUDO;
    const eng::Obj o = engine.spawn(eng::pick(list, index), pos, {});
    Enemy_Rividudo& u = *o->find<Enemy_Rividudo>();
    (boss ? battle().LV_BOSS_MM : battle().LV_MM) = level;
    u.Set_Index(0, boss, 1, 1, false, 1);
    return u;
  }
  /// The player's monster `index` in party slot `slot`, at `pos`.
  Player_Rividudo& player(int index, int slot, eng::Vec3 pos) {
    const eng::Obj o = engine.spawn(eng::pick(factory().OB_PLAYER_RIVIDUDO, index), pos, {});
    Player_Rividudo& u = *o->find<Player_Rividudo>();
    u.Set_Depth(slot - 4);
    u.Set_Index(index);
    u.Set_Egg_Numb(slot);
    return u;
  }
  /// Past the spawn wait of units made now.
  void past_spawn_wait() { run_to(now() + BattleUnit::kSpawnWait + kFrame); }
};

}  // namespace rvd::testing
