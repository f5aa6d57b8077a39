// Against an enemy trainer every enemy of a wave, the normal ones and the boss, arrives at the tower
// with the summoning effect of its own; without a trainer only the boss has an arrival effect.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "BattleScene.hpp"
#include "battle/unit/Enemy_Rividudo.hpp"

namespace rvd {
namespace {

class TrainerArrival : public testing::BattleScene {
 protected:
  /// The first stage of mode 2 whose wave vector names an enemy trainer (`with`) or none.
  int stage_with_trainer(bool with) {
    for (int s = 1; s <= 60; ++s)
      if ((stages().Get_Map_Enemy_Trainer_Index(2, s) > 0) == with) return s;
    return 0;
  }
  /// Opens the stage and runs until the boss is on the field, noting every effect called `name`
  /// that comes at the enemies' anchor `anchor` (the tower against a trainer).
  std::size_t arrivals(int stage, const char* name, bool at_tower) {
    open(2, stage);
    std::set<std::uint64_t> seen;
    const auto watch = [&] {
      const float x = (at_tower ? battle().Pos_E_MM_Tower : battle().Pos_E_MM)->transform().position().x;
      for (const auto& o : engine.objects())
        if (o->alive() && o->name() == name && o->transform().position().x == x) seen.insert(o->creation_id());
    };
    EXPECT_TRUE(run_until([&] {
      watch();
      return static_cast<bool>(battle().INS_OB_IN_ENEMYMM_Boss_Script);
    }));
    engine.step(testing::kFrame);
    watch();
    return seen.size();
  }
};

TEST_F(TrainerArrival, EachEnemyOfATrainerBattleComesWithItsOwnEffect) {
  const int stage = stage_with_trainer(true);
  ASSERT_GT(stage, 0);
  const std::size_t summoned = arrivals(stage, "fx_monster_make_0", true);
  ASSERT_GE(battle().MAX_OUT_ENEMY, 3) << "a wave of several normal enemies and the boss";
  EXPECT_EQ(summoned, static_cast<std::size_t>(battle().MAX_OUT_ENEMY));
}

TEST_F(TrainerArrival, WithoutATrainerOnlyTheBossComesWithAnEffect) {
  const int stage = stage_with_trainer(false);
  ASSERT_GT(stage, 0);
  EXPECT_EQ(arrivals(stage, "fx_monster_make_0", false), 0u);
  EXPECT_EQ(arrivals(stage, "fx_monster_make_enemy_0", false), 1u);
}

}  // namespace
}  // namespace rvd
