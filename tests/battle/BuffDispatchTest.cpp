// The controller's buff dispatch on a field of the test's own: a buff for the lowest-HP unit of a
// side (the first on a tie, slot or cell 0 when every one is at full HP, so nobody when that cell is
// empty), a buff for every present unit, the boss that an enemy-side buff always reaches but that is
// never the lowest, and nothing while the fight is off.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "FightScene.hpp"
#include "battle/GameScript_Adv_Battle.hpp"
#include "battle/unit/Enemy_Rividudo.hpp"
#include "battle/unit/Player_Rividudo.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"

namespace rvd {
namespace {

using testing::kFrame;

/// The buff the tests hand out: condition slot 27 for 8 s.
constexpr int kBuff = 27;
constexpr float kBuffSeconds = 8;
/// An empty cell or no boss.
constexpr float kNone = -1;

class BuffDispatch : public testing::FightScene {
 protected:
  /// The units of one case: party units (or normal enemies) by cell at HP fractions `hp` (kNone
  /// leaves the cell empty) and, on the enemy side, the boss at `boss`; spread far apart so that
  /// nobody fights. One frame then draws their HP bars.
  void field(bool player, const std::vector<float>& hp, float boss) {
    clear_field();
    for (std::size_t i = 0; i < hp.size(); ++i) {
      if (hp[i] == kNone) continue;
      const float x = static_cast<float>(i) * 3;
      BattleUnit* u = nullptr;
      if (player) {
        Player_Rividudo& p = this->player(1, static_cast<int>(i), {-30 - x, 1.3f, 0});
        battle().INS_OB_IN_PLAYERMM_RARE_Compo[i] = &p;
        u = &p;
      } else {
        Enemy_Rividudo& e = enemy(1, {30 + x, 1.3f, 0});
        battle().INS_OB_IN_ENEMYMM_Script[i] = &e;
        u = &e;
      }
      u->Hp = u->Hp_Max * hp[i];
      units.push_back(u->obj());
    }
    if (boss != kNone) {
      Enemy_Rividudo& b = enemy(1, {60, 1.3f, 0}, 11, true);
      b.Hp = b.Hp_Max * boss;
      battle().INS_OB_IN_ENEMYMM_Boss_Script = &b;
      units.push_back(b.obj());
    }
    engine.step(kFrame);
  }
  void clear_field() {
    for (const eng::Obj& o : units) engine.destroy(o);
    units.clear();
    for (auto& r : battle().INS_OB_IN_PLAYERMM_RARE_Compo) r.reset();
    for (auto& r : battle().INS_OB_IN_ENEMYMM_Script) r.reset();
    battle().INS_OB_IN_ENEMYMM_Boss_Script.reset();
  }
  /// The unit of party slot or enemy cell `i`, or nullptr.
  const BattleUnit* unit_at(bool player, int i) {
    const std::size_t k = static_cast<std::size_t>(i);
    if (!player) return battle().INS_OB_IN_ENEMYMM_Script[k].get();
    return k < battle().INS_OB_IN_PLAYERMM_RARE_Compo.size() ? battle().INS_OB_IN_PLAYERMM_RARE_Compo[k].get() : nullptr;
  }
  static bool buffed(const BattleUnit* u) {
    return u && u->BOOL_CONDITION[kBuff] && u->Time_Condition[kBuff] == kBuffSeconds;
  }

  std::vector<eng::Obj> units;
};

TEST_F(BuffDispatch, ABuffReachesTheLowestUnitOrEveryUnitOfItsSideAndTheEnemyBoss) {
  struct Case {
    const char* name;
    bool player;
    bool all;
    std::vector<float> hp;
    float boss;
    std::vector<int> buffed;  ///< the cells buffed
    bool boss_buffed;
    bool fight = true;
  };
  const Case cases[] = {
      {"party at full HP: slot 0", true, false, {1, 1, 1, 1}, kNone, {0}, false},
      {"party at full HP, slot 0 empty: nobody", true, false, {kNone, 1, 1}, kNone, {}, false},
      {"party: the lowest", true, false, {1, 0.5f, 0.25f, 0.75f}, kNone, {2}, false},
      {"party: the first of a tie", true, false, {1, 0.5f, 1, 0.5f}, kNone, {1}, false},
      {"party: everyone present", true, true, {1, 0.5f, kNone, 0.25f}, kNone, {0, 1, 3}, false},
      {"enemies: the lowest and the boss, never the lowest itself", false, false, {0.75f, 0.5f, 1}, 0.25f, {1}, true},
      {"enemies at full HP, cell 0 empty: the boss alone", false, false, {kNone, 1}, 1, {}, true},
      {"enemies: everyone present and the boss", false, true, {1, kNone, 0.5f}, 0.5f, {0, 2}, true},
      {"enemies without a boss", false, false, {1, 0.5f}, kNone, {1}, false},
      {"the fight is off: nobody", true, true, {1, 0.5f}, kNone, {}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    field(c.player, c.hp, c.boss);
    battle().InBattle = c.fight;
    battle().to_Buff_Monster(c.player, c.all, kBuff, kBuffSeconds);
    for (int i = 0; i < GameScript_Adv_Battle::kEnemyCells; ++i) {
      SCOPED_TRACE("cell " + std::to_string(i));
      const bool expected = std::find(c.buffed.begin(), c.buffed.end(), i) != c.buffed.end();
      EXPECT_EQ(buffed(unit_at(c.player, i)), expected);
    }
    EXPECT_EQ(buffed(battle().INS_OB_IN_ENEMYMM_Boss_Script.get()), c.boss_buffed);
    battle().InBattle = false;
  }
}

}  // namespace
}  // namespace rvd
