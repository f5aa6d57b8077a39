// The end of a wave and of a stage in the battle scene as the game builds it: the walk to the next
// wave with what the party carries, the victory and the defeat with their timings, a wave whose boss
// is still to come, a wave without enemies and a wave without a party.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "BattleScene.hpp"
#include "battle/sound/InGameBgm.hpp"
#include "battle/unit/Enemy_Rividudo.hpp"
#include "battle/unit/Player_Rividudo.hpp"
#include "data/tables/DataTableManager.hpp"
#include "engine/audio/AudioSource.hpp"

namespace rvd {
namespace {

using testing::kFrame;
using MMS = GameScript_Adv_MMS;

class StageEnd : public testing::BattleScene {
 protected:
  /// A hit no unit survives.
  static void kill(BattleUnit& u) {
    u.Dodge_Per = 0;
    u.Bool_Is_Skilling = false;
    u.GetDamage(INT_MAX, DamageText::Normal);
  }
  /// Kills every enemy of the wave now on the field, the boss too.
  void kill_enemies() {
    for (const auto& e : battle().INS_OB_IN_ENEMYMM_Script)
      if (e) kill(*e);
    if (battle().INS_OB_IN_ENEMYMM_Boss_Script) kill(*battle().INS_OB_IN_ENEMYMM_Boss_Script);
  }
  int enemies_on_field() {
    int n = 0;
    for (const auto& e : battle().INS_OB_IN_ENEMYMM_Script) n += e ? 1 : 0;
    return n + (battle().INS_OB_IN_ENEMYMM_Boss_Script ? 1 : 0);
  }
  /// Stage `key` of the main line with its first wave's cells and boss replaced.
  void first_wave(int key, std::vector<int> cells, int boss) {
    RefTable<RefStage1>& stages = DataTableManager::Instance->refStage1;
    RefStage1 row = stages.at(key);
    int* wave[] = {&row.STAGE_1_M1, &row.STAGE_1_M2, &row.STAGE_1_M3, &row.STAGE_1_M4, &row.STAGE_1_M5};
    for (std::size_t i = 0; i < 5; ++i) *wave[i] = i < cells.size() ? cells[i] : 0;
    row.STAGE_1_BOSS = boss;
    stages.erase(key);
    stages.add(key, row);
  }
  bool music_muted() { return InGameBgm::instance->thisaudio->muted(); }
  /// The boss loot's pickups on the field.
  int loot_on_field() {
    int n = 0;
    for (const auto& o : engine.objects())
      if (o->alive() && (o->name() == "Item_Items" || o->name() == "Item_Items_Big")) ++n;
    return n;
  }
  /// Steps until the fight of the wave runs.
  void to_fight() { ASSERT_TRUE(run_until([&] { return battle().InBattle; })); }
  /// The wave's drops show no monster to tame (a new game's first stage forces one), so the victory
  /// goes straight to the result.
  void no_taming() { battle().Bool_TAMING_VIEW_MONSTER = false; }
};

TEST_F(StageEnd, TheNextWaveBeginsFiveSecondsAfterTheLastKillWithWhatThePartyCarried) {
  record().Equiped_0_Mon[1] = 2;
  record().Eq_0_Mon_Bool[2] = true;
  record().Eq_0_Mon_Level[2] = 5;
  open(1, 2);  // two waves
  to_fight();
  run_to(now() + 10 * kFrame);  // the wave's enemy sequence has ended
  Player_Rividudo& stays = *battle().INS_OB_IN_PLAYERMM_RARE_Compo[0];
  Player_Rividudo& falls = *battle().INS_OB_IN_PLAYERMM_RARE_Compo[1];
  const double fallen_tenth = falls.Hp_10Persent;
  kill(falls);
  EXPECT_EQ(manager().State_UI, MMS::kStateFight);
  kill_enemies();
  const double kill = now();
  EXPECT_EQ(manager().State_UI, MMS::kStateWaveDown);
  EXPECT_FALSE(battle().InBattle);
  const double hp = stays.Hp;

  run_to(kill + 1 - kFrame);
  EXPECT_TRUE(stays.object().alive());
  engine.step(kFrame);  // 1 s after the kill the party leaves, keeping what it has
  EXPECT_FALSE(battle().INS_OB_IN_PLAYERMM_RARE[0]);
  EXPECT_TRUE(manager().Bool_Monster_Saved_Hp_Skcoldtime);
  EXPECT_EQ(manager().Monster_Hp[0], hp);
  const float gauge = manager().Monster_Skill_Coldtime[0];
  EXPECT_GT(gauge, 0.0f);
  EXPECT_EQ(manager().Monster_Hp[1], fallen_tenth);
  EXPECT_EQ(manager().Monster_Skill_Coldtime[1], 0.0f);

  run_to(kill + 5 - kFrame);
  EXPECT_EQ(manager().GAME_Wave_Now, 0);
  EXPECT_EQ(manager().State_UI, MMS::kStateWaveDown);
  engine.step(kFrame);
  EXPECT_EQ(manager().GAME_Wave_Now, 1);
  EXPECT_EQ(manager().State_UI, MMS::kStateFight);
  const Player_Rividudo& back = *battle().INS_OB_IN_PLAYERMM_RARE_Compo[0];
  EXPECT_EQ(back.Hp, hp);
  EXPECT_EQ(back.SKILL_P_STREAM, gauge);
  ASSERT_TRUE(run_until([&] { return bool(battle().INS_OB_IN_PLAYERMM_RARE_Compo[1]); }, 1));
  const Player_Rividudo& returned = *battle().INS_OB_IN_PLAYERMM_RARE_Compo[1];
  EXPECT_EQ(returned.Hp, fallen_tenth);
  EXPECT_EQ(returned.SKILL_P_STREAM, 0.0f);
  EXPECT_EQ(battle().DEATH_THIS_DUNGEON_ALL_MONSTER, 2);
  EXPECT_EQ(battle().NOW_DEATH_ENEMY, 0);  // the new wave counts afresh
}

TEST_F(StageEnd, OnlyTheBossOfTheLastWaveScattersTheLoot) {
  first_wave(2, {55}, 52);  // a boss in the first of two waves too
  open(1, 2);
  to_fight();
  ASSERT_TRUE(run_until([&] { return bool(battle().INS_OB_IN_ENEMYMM_BOSS); }, 2));
  kill_enemies();
  EXPECT_EQ(battle().KILL_MON_BOSS, 1);
  EXPECT_EQ(loot_on_field(), 0);
  ASSERT_TRUE(run_until([&] { return manager().GAME_Wave_Now == 1 && bool(battle().INS_OB_IN_ENEMYMM_BOSS); }, 8));
  kill_enemies();
  EXPECT_EQ(battle().KILL_MON_BOSS, 2);
  EXPECT_GT(loot_on_field(), 0);
}

TEST_F(StageEnd, ADefeatHoldsItsWaitingStateForThreeSecondsAndStopsTheMusicThen) {
  open(1, 1);
  to_fight();
  kill(*battle().INS_OB_IN_PLAYERMM_RARE_Compo[0]);
  const double fall = now();
  EXPECT_EQ(manager().State_UI, MMS::kStateDefeating);
  EXPECT_FALSE(battle().InBattle);
  run_to(fall + 3 - kFrame);
  EXPECT_EQ(manager().State_UI, MMS::kStateDefeating);
  EXPECT_FALSE(music_muted());
  kill_enemies();  // deaths after the end change the counters and nothing else
  EXPECT_EQ(manager().State_UI, MMS::kStateDefeating);
  engine.step(kFrame);
  EXPECT_EQ(manager().State_UI, MMS::kStateGameOver);
  EXPECT_TRUE(music_muted());
  engine.step(kFrame);
  EXPECT_TRUE(manager().GameEnd);
}

TEST_F(StageEnd, AWaveWhoseBossIsStillToComeIsNotClearedByTheEnemiesBeforeIt) {
  open(1, 1);  // two enemies, then the boss
  to_fight();
  no_taming();
  ASSERT_EQ(enemies_on_field(), 2);
  ASSERT_FALSE(battle().INS_OB_IN_ENEMYMM_BOSS);
  kill_enemies();
  EXPECT_EQ(battle().NOW_DEATH_ENEMY, battle().MAX_OUT_ENEMY);
  EXPECT_EQ(manager().State_UI, MMS::kStateFight);
  EXPECT_TRUE(battle().InBattle);

  ASSERT_TRUE(run_until([&] { return bool(battle().INS_OB_IN_ENEMYMM_BOSS); }, 1));
  kill_enemies();
  const double kill = now();
  EXPECT_EQ(manager().State_UI, MMS::kStateClearing);  // the last wave: straight on to the victory
  EXPECT_EQ(battle().KILL_MON_BOSS, 1);
  EXPECT_EQ(battle().KILL_MON_NORMAL, 2);
  run_to(kill + 4 - kFrame);
  EXPECT_EQ(manager().State_UI, MMS::kStateClearing);
  engine.step(kFrame);
  EXPECT_EQ(manager().State_UI, MMS::kStatePartyGone);
  EXPECT_FALSE(battle().INS_OB_IN_PLAYERMM_RARE[0]);
  run_to(kill + 6 - kFrame);
  EXPECT_FALSE(music_muted());
  engine.step(kFrame);
  EXPECT_EQ(manager().State_UI, MMS::kStateCleared);
  EXPECT_TRUE(music_muted());
}

TEST_F(StageEnd, AWaveWithoutEnemiesIsClearedWhenTheFightBegins) {
  first_wave(1, {}, 0);
  open(1, 1);
  ASSERT_TRUE(run_until([&] { return manager().State_UI == MMS::kStateClearing; }, 5));
  no_taming();
  EXPECT_EQ(battle().MAX_OUT_ENEMY, 0);
  EXPECT_FALSE(battle().InBattle);
  EXPECT_TRUE(battle().INS_OB_IN_PLAYERMM_RARE[0]);  // the party had just come in
  ASSERT_TRUE(run_until([&] { return manager().State_UI == MMS::kStateCleared; }, 7));
}

TEST_F(StageEnd, TheLastEnemyOfAWaveWithoutAPartyClearsItAndLosesNothing) {
  record().Equiped_0_Mon[0] = 0;
  first_wave(1, {56}, 0);
  open(1, 1);
  to_fight();
  no_taming();
  EXPECT_EQ(battle().MAX_OUT_PLAYER, 0);
  run_to(now() + 0.5);  // the wave's enemy sequence has ended
  kill_enemies();
  EXPECT_EQ(manager().State_UI, MMS::kStateClearing);
  ASSERT_TRUE(run_until([&] { return manager().State_UI == MMS::kStateCleared; }, 7));
  EXPECT_EQ(manager().DEATH_PLAYER_MONSTER_NUMB, 0);
}

}  // namespace
}  // namespace rvd
