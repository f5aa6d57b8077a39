// The mode rules the stage vector stands on: stage counts per mode and the arena opponent's level.

#include <gtest/gtest.h>

#include <climits>

#include "rules/DataBaseScript.hpp"

namespace rvd {
namespace {

// The three fields get different values so that a mix-up between modes 2, 3 and 4 would show.
TEST(DataBaseScript, StageCountsComeFromTheModeFieldsAndTenForOtherModes) {
  DataBaseScript db;
  db.MAX_MODE_2_DARKCASTLE = 40;
  db.MAX_MODE_3_BEAST = 41;
  db.MAX_MODE_4_CHEST = 42;
  const struct {
    int mode, stages;
  } cases[] = {{1, 100}, {2, 40}, {3, 41}, {4, 42}, {5, 100}, {6, 30}, {7, 30},  {8, 30},
               {9, 11},  {10, 100}, {11, 50}, {12, 30}, {0, 10}, {13, 10}, {-1, 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    EXPECT_EQ(db.Get_Max_Stage_Dungeon(c.mode), c.stages);
  }
}

// The multiplier is 3 from 101 points, 4 from 201, 5 from 301 and 10 from 401 to 500, so 201 gives
// 804. Outside these bands the level is 2 x points + 1: 501 gives 1003 and -5 gives -9. The int
// limits saturate.
TEST(DataBaseScript, ArenaLevelRisesByBandsOfArenaPoints) {
  const DataBaseScript db;
  const struct {
    int points, level;
  } cases[] = {{0, 1},      {100, 201},  {101, 303},  {200, 600},  {201, 804},       {300, 1200},
               {301, 1505}, {400, 2000}, {401, 4010}, {500, 5000}, {501, 1003},      {-5, -9},
               {INT_MAX, INT_MAX},      {INT_MIN, INT_MIN}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.points);
    EXPECT_EQ(db.Get_Arena_Level_by_AP(c.points), c.level);
  }
}

}  // namespace
}  // namespace rvd
