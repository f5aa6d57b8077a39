// How battle units fight, frame by frame: the spawn wait, the walk to a target out of vertical reach
// with its searches every second, the attack timer held while the fight is off, the enemy's delayed
// attack, the skill gauge with and without the automatic skill, and the limits of the field.
#include <gtest/gtest.h>

#include <cmath>

#include "FightScene.hpp"
#include "battle/BattleMessages.hpp"
#include "engine/core/MessageMap.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/io/Prefs.hpp"
#include "engine/view/Animator.hpp"

namespace rvd {
namespace {

using testing::kFrame;

/// An attack object that only exists, to count the attacks made.
const eng::Template kCountedAttack{"Counted_Attack", {}, {}, {1, 1, 1},
                                   [](eng::SceneBuilder& b) { return b.object("Counted_Attack"); }};

class FightBehaviour : public testing::FightScene {
 protected:
  /// An enemy shown only: a target that neither walks nor fights.
  Enemy_Rividudo& dummy(eng::Vec3 pos) {
    const eng::Obj o = engine.spawn(eng::pick(factory().OB_ENEMY_RIVIDUDO, 1), pos, {});
    Enemy_Rividudo& u = *o->find<Enemy_Rividudo>();
    u.Set_Index_Lobby(1);
    return u;
  }
  int attacks_made() {
    int n = 0;
    for (const auto& o : engine.objects())
      if (o->alive() && o->name() == kCountedAttack.name) ++n;
    return n;
  }
};

TEST_F(FightBehaviour, ANewUnitDoesNothingForHalfASecond) {
  Player_Rividudo& u = player(1, 0, {-3, 1.3f, 0});
  dummy({3, 1.3f, 0});
  engine.step(kFrame);  // the unit's first frame
  const double first = now();
  const float x = u.transform().position().x;
  while (now() < first + BattleUnit::kSpawnWait - kFrame / 2) {
    EXPECT_EQ(u.State, BattleUnit::kStateSpawnWait);
    EXPECT_EQ(u.transform().position().x, x);
    engine.step(kFrame);
  }
  run_to(now() + 3 * kFrame);
  EXPECT_EQ(u.State, BattleUnit::kStateMove);
  EXPECT_GT(u.transform().position().x, x);
}

TEST_F(FightBehaviour, ATargetOutOfVerticalReachIsWalkedToAndSearchedForEverySecond) {
  Player_Rividudo& u = player(1, 0, {-3, 1.3f, 0});
  const Enemy_Rividudo& target = dummy({2, 7, 0});
  past_spawn_wait();
  int searches = 0;
  const double from = now();
  while (now() < from + 5) {
    engine.step(kFrame);
    if (u.State == BattleUnit::kStateSearch) ++searches;
    EXPECT_NE(u.State, BattleUnit::kStateAttack);
  }
  // One search every 66 frames: a second of walking, the frame that ends it and the search itself.
  EXPECT_GE(searches, 4);
  EXPECT_LE(searches, 5);
  const float step = u.Speed * kFrame;
  EXPECT_LE(std::fabs(u.transform().position().x - target.transform().position().x), step);
  EXPECT_EQ(u.transform().position().y, 1.3f);
  EXPECT_EQ(u.Stream_Attack_Speed, 0.0f);
}

TEST_F(FightBehaviour, AFullAttackTimerWaitsForTheFightAndFiresOnItsFirstFrame) {
  battle().InBattle = false;
  Player_Rividudo& u = player(1, 0, {-3, 1.3f, 0});
  dummy({-2.5f, 1.3f, 0});
  run_to(now() + 3);
  EXPECT_EQ(u.State, BattleUnit::kStateAttack);
  EXPECT_GE(u.Stream_Attack_Speed, u.Attack_Speed);
  EXPECT_EQ(u.animator->trigger_count("attack"), 0u);
  EXPECT_EQ(battle().Player_Infor_Attack_Damage[0], 0);

  battle().InBattle = true;
  engine.step(kFrame);
  EXPECT_EQ(u.animator->trigger_count("attack"), 1u);
  EXPECT_EQ(u.Stream_Attack_Speed, 0.0f);
  EXPECT_EQ(u.State, BattleUnit::kStateSearch);
  EXPECT_EQ(battle().Player_Infor_Attack_Damage[0], u.Damage_my);
}

TEST_F(FightBehaviour, ADelayedEnemyAttackIsMadeOnlyWhileItsTargetLives) {
  for (const bool target_dies : {false, true}) {
    SCOPED_TRACE(target_dies ? "the target dies within the delay" : "the target lives");
    battle().InBattle = true;
    Player_Rividudo& target = player(1, 0, {-3, 1.3f, 0});
    target.Bool_Is_Skilling = true;  // it stands and takes nothing
    Enemy_Rividudo& e = enemy(1, {-2.5f, 1.3f, 0});
    e.With_Wait_Attack = true;
    e.BIM = &kCountedAttack;
    const int before = attacks_made();
    ASSERT_TRUE(run_until([&] { return e.animator->trigger_count("attack") > 0; }, 5));
    const double gesture = now();
    EXPECT_EQ(attacks_made(), before);
    if (target_dies) eng::send(target.obj(), msg::Destory_Stage_End, {}, eng::Receiver::Required);
    run_to(gesture + Enemy_Rividudo::kAttackDelay - kFrame);
    EXPECT_EQ(attacks_made(), before);
    engine.step(kFrame);
    EXPECT_EQ(attacks_made(), before + (target_dies ? 0 : 1));
    eng::send(e.obj(), msg::Destory_Stage_End, {}, eng::Receiver::Required);
    if (!target_dies) eng::send(target.obj(), msg::Destory_Stage_End, {}, eng::Receiver::Required);
  }
}

TEST_F(FightBehaviour, AFullGaugeCastsByItselfOnlyWithTheAutomaticSkill) {
  for (const bool automatic : {false, true}) {
    SCOPED_TRACE(automatic ? "automatic skill on" : "automatic skill off");
    engine.prefs().set_int("AUTOSKILL_0", automatic ? 1 : 0);
    battle().InBattle = true;
    Player_Rividudo& u = player(1, 0, {-3, 1.3f, 0});
    u.SKILL_P_STREAM = u.SKILL_P_COLDTIME - 0.5f;
    if (automatic) {
      ASSERT_TRUE(run_until([&] { return u.Bool_Is_Skilling; }, 1));
    } else {
      run_to(now() + 1.5);
      EXPECT_EQ(u.SKILL_P_STREAM, u.SKILL_P_COLDTIME);
      EXPECT_TRUE(u.Bool_Skill_On);
      EXPECT_TRUE(u.EF_SKILLON->active_self());
      EXPECT_FALSE(u.Bool_Is_Skilling);
      u.Use_Skill();  // the skill button
    }
    // The cast: 0.9 s of wind-up and 0.1 s after the skill object, the unit immune all along.
    const double cast = now();
    EXPECT_TRUE(u.Bool_Is_Skilling);
    EXPECT_EQ(u.SKILL_P_STREAM, 0.0f);
    run_to(cast + BattleUnit::kCastWindUp + BattleUnit::kCastEnd - 2 * kFrame);
    EXPECT_TRUE(u.Bool_Is_Skilling);
    EXPECT_EQ(u.SKILL_P_STREAM, 0.0f);  // the gauge stands still while casting
    run_to(cast + 1 + kFrame);
    EXPECT_FALSE(u.Bool_Is_Skilling);
    engine.step(kFrame);
    EXPECT_GT(u.SKILL_P_STREAM, 0.0f);
    eng::send(u.obj(), msg::Destory_Stage_End, {}, eng::Receiver::Required);
  }
}

TEST_F(FightBehaviour, NoUnitLeavesTheField) {
  Enemy_Rividudo& e = enemy(1, {15, 1.3f, 0});
  Player_Rividudo& p = player(1, 0, {-10, 1.3f, 0});
  engine.step(kFrame);
  EXPECT_EQ(e.transform().position().x, Enemy_Rividudo::kMaxX);
  EXPECT_EQ(p.transform().position().x, Player_Rividudo::kMinX);
  // Whatever moves them later, a frame puts them back.
  e.transform().set_position({12.5f, 1.3f, 0});
  p.transform().set_position({-7.5f, 1.3f, 0});
  engine.step(kFrame);
  EXPECT_EQ(e.transform().position().x, Enemy_Rividudo::kMaxX);
  EXPECT_EQ(p.transform().position().x, Player_Rividudo::kMinX);
}

}  // namespace
}  // namespace rvd
