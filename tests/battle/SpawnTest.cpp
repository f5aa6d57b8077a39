// Bringing a wave onto the field: the party by slot and row, one frame per empty cell, the enemies on
// random rows and the boss last on the back row, the trainer battle's anchor, effect and summons, and
// the mode table's lists and multipliers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "BattleScene.hpp"
#include "battle/trainer/Player_Trainer.hpp"
#include "battle/unit/Enemy_Rividudo.hpp"
#include "battle/unit/Player_Rividudo.hpp"
#include "data/tables/DataTableManager.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/view/Animator.hpp"

namespace rvd {
namespace {

using testing::kFrame;

class Spawning : public testing::BattleScene {
 protected:
  /// The first stage of `mode` whose wave vector names an enemy trainer (`with`) or none.
  int stage_with_trainer(int mode, bool with) {
    for (int s = 1; s <= 60; ++s)
      if ((stages().Get_Map_Enemy_Trainer_Index(mode, s) > 0) == with) return s;
    return 0;
  }
  /// Opens the stage and runs until the wave's boss is on the field.
  void open_to_boss(int mode, int stage) {
    open(mode, stage);
    ASSERT_TRUE(run_until([&] { return static_cast<bool>(battle().INS_OB_IN_ENEMYMM_Boss_Script); }));
  }
};

TEST_F(Spawning, ThePartyStandsOnFourRowsAndAnEmptySlotCostsOneFrame) {
  record().Equiped_0_Mon = {1, 0, 26, 51, 0, 0};
  open(1, 1);
  double made[6] = {};
  float made_x[6] = {};  // the units walk from their first frame on
  ASSERT_TRUE(run_until([&] {
    for (int i = 0; i < 6; ++i)
      if (const eng::Obj& o = battle().INS_OB_IN_PLAYERMM_RARE[static_cast<std::size_t>(i)]; made[i] == 0 && o) {
        made[i] = now();
        made_x[i] = o->transform().position().x;
      }
    return battle().InBattle;
  }));
  const double in_battle = now();
  // 0.3 s after a monster comes the next cell (the first frame at or past 0.3 s: 20 frames).
  const double wait = 20 * kFrame;
  EXPECT_EQ(made[2] - made[0], wait + kFrame);  // slot 1 is empty: one frame
  EXPECT_EQ(made[3] - made[2], wait);
  EXPECT_EQ(in_battle - made[3], wait + 2 * kFrame);  // slots 4 and 5
  const float rows[] = {2.2f, 0, 1.6f, 1.3f};
  for (const int i : {0, 2, 3}) {
    SCOPED_TRACE(i);
    const Player_Rividudo& u = *battle().INS_OB_IN_PLAYERMM_RARE_Compo[static_cast<std::size_t>(i)];
    EXPECT_FLOAT_EQ(u.transform().position().y, rows[i]);
    EXPECT_EQ(made_x[i], battle().Pos_P_MM->transform().position().x);
    EXPECT_EQ(u.Egg_Numb, i);
    EXPECT_EQ(u.Depth_Sprite, i - 4);
  }
  EXPECT_EQ(battle().MAX_OUT_PLAYER, 3);
}

TEST_F(Spawning, EnemiesTakeRandomRowsAndTheBossComesAfterAllTenCellsOnTheBackRow) {
  open(1, 1);
  double last_normal = 0;
  int normals = 0;
  float made_x[10] = {};  // the units walk from their first frame on
  ASSERT_TRUE(run_until([&] {
    if (battle().MAX_OUT_ENEMY > normals && !battle().INS_OB_IN_ENEMYMM_Boss_Script) {
      normals = battle().MAX_OUT_ENEMY;
      last_normal = now();
      made_x[normals - 1] = battle().INS_OB_IN_ENEMYMM[static_cast<std::size_t>(normals - 1)]->transform().position().x;
    }
    return static_cast<bool>(battle().INS_OB_IN_ENEMYMM_Boss_Script);
  }));
  const int named = static_cast<int>(std::count_if(battle().INDEX_MM.begin(), battle().INDEX_MM.end(), [](int i) { return i != 0; }));
  ASSERT_GT(named, 0);
  EXPECT_EQ(normals, named);
  // The last monster's 0.3 s, then one frame for each of the empty cells after it.
  EXPECT_EQ(now() - last_normal, 20 * kFrame + (10 - named) * kFrame);
  for (int i = 0; i < named; ++i) {
    SCOPED_TRACE(i);
    const Enemy_Rividudo& u = *battle().INS_OB_IN_ENEMYMM_Script[static_cast<std::size_t>(i)];
    EXPECT_GE(u.Depth_Sprite, -4);
    EXPECT_LE(u.Depth_Sprite, -1);
    EXPECT_FLOAT_EQ(u.transform().position().y, 1.0f - 0.3f * static_cast<float>(u.Depth_Sprite));
    EXPECT_EQ(made_x[i], battle().Pos_E_MM->transform().position().x);
  }
  const Enemy_Rividudo& boss = *battle().INS_OB_IN_ENEMYMM_Boss_Script;
  EXPECT_FLOAT_EQ(boss.transform().position().y, 2.2f);
  EXPECT_EQ(boss.Depth_Sprite, -4);
  EXPECT_TRUE(boss.Boss_Bool);
  EXPECT_EQ(battle().MAX_OUT_ENEMY, named + 1);
}

TEST_F(Spawning, AgainstAnEnemyTrainerEveryEnemyComesAtTheTowerAnchorAfterASummon) {
  const int stage = stage_with_trainer(2, true);
  const int plain = stage_with_trainer(2, false);
  ASSERT_GT(stage, 0);
  ASSERT_GT(plain, 0);
  open(2, stage);
  EXPECT_TRUE(battle().Bool_With_Enemy_Trainer);
  EXPECT_TRUE(battle().Trainer_Enemy->object().active_self());
  bool boss_effect_of_player_side = false;
  bool enemy_side_effect = false;
  const float tower = battle().Pos_E_MM_Tower->transform().position().x;
  // Every enemy is looked at in the frame it comes: from its first frame on it walks.
  std::set<std::uint64_t> seen;
  bool all_at_tower = true;
  const auto watch_arrivals = [&] {
    std::vector<const Enemy_Rividudo*> units;
    for (const auto& u : battle().INS_OB_IN_ENEMYMM_Script) units.push_back(u.get());
    units.push_back(battle().INS_OB_IN_ENEMYMM_Boss_Script.get());
    for (const Enemy_Rividudo* u : units)
      if (u && seen.insert(u->creation_id()).second) all_at_tower = all_at_tower && u->transform().position().x == tower;
  };
  ASSERT_TRUE(run_until([&] {
    enemy_side_effect |= static_cast<bool>(engine.find_by_name("fx_monster_make_enemy_0"));
    if (battle().INS_OB_IN_ENEMYMM_Boss_Script)
      boss_effect_of_player_side = static_cast<bool>(engine.find_by_name("fx_monster_make_0"));
    watch_arrivals();
    return static_cast<bool>(battle().INS_OB_IN_ENEMYMM_Boss_Script);
  }));
  EXPECT_TRUE(boss_effect_of_player_side);
  EXPECT_FALSE(enemy_side_effect);
  EXPECT_EQ(seen.size(), static_cast<std::size_t>(battle().MAX_OUT_ENEMY));
  EXPECT_TRUE(all_at_tower);
  const eng::Animator& gestures = *battle().Trainer_Enemy->Animator_Trainer;
  EXPECT_EQ(static_cast<int>(gestures.trigger_count("attack")), battle().MAX_OUT_ENEMY);

  // A later wave whose vector names no trainer is still fought against the trainer of the start.
  const eng::Obj first_boss = battle().INS_OB_IN_ENEMYMM_BOSS;
  manager().GAME_STAGE = plain;
  manager().Start_Game_Make_Monsters();
  ASSERT_TRUE(run_until([&] {
    watch_arrivals();
    return battle().INS_OB_IN_ENEMYMM_BOSS && !(battle().INS_OB_IN_ENEMYMM_BOSS == first_boss);
  }));
  EXPECT_TRUE(battle().Bool_With_Enemy_Trainer);
  EXPECT_TRUE(all_at_tower);
}

TEST_F(Spawning, EachModeTakesItsEnemyListsAndMultipliers) {
  struct Case {
    int mode;
    const char* normal_list;
    float normal;  // damage and HP
    bool normal_skill;
    const char* boss_list;
    float boss_damage, boss_hp, boss_charge;
  };
  const Case cases[] = {
      {1, "Enemy_", 0.5f, false, "Boss_", 1.5f, 5, 1.2f},
      {2, "Enemy_", 1, false, "Boss_", 1.5f, 5, 1},
      {5, "Ancient_Small_", 1, false, "Boss_Ancient_", 1.5f, 5, 2},
      {6, "Enemy_", 1, false, "Boss_Custom_", 2, 4, 2},
      {9, "Enemy_", 1, true, "Boss_", 1.5f, 5, 1.5f},
      {10, "Enemy_", 1, true, "Boss_", 1.5f, 5, 1},
      {12, "Enemy_", 1, false, "Boss_Custom_", 1.5f, 6, 1.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    open_to_boss(c.mode, 1);
    ASSERT_GT(battle().MAX_OUT_ENEMY, 1) << "stage 1 has no normal enemy";
    const Enemy_Rividudo& normal = *battle().INS_OB_IN_ENEMYMM_Script[0];
    EXPECT_EQ(normal.object().name(), c.normal_list + std::to_string(normal.Index_Monster));
    EXPECT_EQ(normal.DAM_UP, c.normal);
    EXPECT_EQ(normal.HP_UP, c.normal);
    EXPECT_EQ(normal.SKILL_CHARGE_UP, 1.0f);
    const RefRividudo& row = DataTableManager::Instance->refRividudo.at(normal.Index_Monster);
    EXPECT_EQ(normal.SKILL_P_DAMAGE, c.normal_skill ? row.MM_SKILL_VALUE : normal.SKILL_DAMAGE);
    const Enemy_Rividudo& boss = *battle().INS_OB_IN_ENEMYMM_Boss_Script;
    EXPECT_EQ(boss.object().name(), c.boss_list + std::to_string(boss.Index_Monster));
    EXPECT_EQ(boss.DAM_UP, c.boss_damage);
    EXPECT_EQ(boss.HP_UP, c.boss_hp);
    EXPECT_EQ(boss.SKILL_CHARGE_UP, c.boss_charge);
  }
}

TEST_F(Spawning, AModeWithoutATableRowFightsWithModeOnesListsAndSaysSo) {
  EXPECT_EQ(&GameScript_Adv_Battle::mode_row(13), &GameScript_Adv_Battle::mode_row(1));
  EXPECT_EQ(&GameScript_Adv_Battle::mode_row(0), &GameScript_Adv_Battle::mode_row(1));
  open(13, 1);
  ASSERT_TRUE(run_until([&] { return manager().State_UI == 0; }));
  EXPECT_TRUE(engine.log().contains("mode 13 has no enemy lists of its own"));
}

TEST_F(Spawning, APartyMonsterWithoutATemplateBringsNothingIn) {
  record().Equiped_0_Mon = {999, 1, 0, 0, 0, 0};
  open(1, 1);
  ASSERT_TRUE(run_until([&] { return battle().InBattle; }));
  EXPECT_FALSE(battle().INS_OB_IN_PLAYERMM_RARE[0]);
  EXPECT_TRUE(battle().INS_OB_IN_PLAYERMM_RARE[1]);
  EXPECT_EQ(battle().MAX_OUT_PLAYER, 1);
  EXPECT_TRUE(engine.log().contains("no party unit for monster 999 in slot 0"));
}

}  // namespace
}  // namespace rvd
