// The progression check's player on the shipped content: the first stages of a new game are won
// and each lobby entry after one levels the hero up and makes the player's choices.
#include <gtest/gtest.h>

#include "data/record/DataManager.hpp"
#include "rules/ItemKindModel.hpp"
#include "tools/progress/ProgressRun.hpp"

TEST(ProgressRun, TheFirstStagesAreWonAndEachEntryAfterOneLevelsTheHeroAndFillsTheTeam) {
  rvd::progress::ProgressRun run(1, 1);
  ASSERT_TRUE(run.has_stage(1, 1));
  EXPECT_FALSE(run.has_stage(1, 151));
  for (int stage = 1; stage <= 2; ++stage) {
    SCOPED_TRACE(stage);
    const rvd::progress::BattleEnd end = run.play(1, stage);
    EXPECT_TRUE(end.cleared);
    EXPECT_GT(end.seconds, 0);
    // Up to level 10 a clear pays more than a level needs, and one entry gives one level.
    EXPECT_EQ(run.state().level, stage);
  }
  // The first stage's tamed monster joined the partner through the automatic team choice.
  rvd::ItemKindModel items(rvd::DataManager::Instance()->gameData);
  EXPECT_GE(items.team_size(), 2);
  EXPECT_GT(run.state().power, 0);
  // Stat points are spent: the hero has raised a stat with the levels' points.
  const auto& stats = rvd::DataManager::Instance()->gameData.Staus_Abiliy;
  EXPECT_GT(stats[0] + stats[3], 0);
}
