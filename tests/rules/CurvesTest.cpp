// Experience curves and level caps of the trainer, monsters, pets and the secret-book draw, and the
// trainer experience a battle pays by level band.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <string>

#include "ItemsScene.hpp"
#include "rules/DataBaseScript.hpp"

namespace rvd {
namespace {

using DB = DataBaseScript;

// Table-driven checks feed fixed arguments to the rule functions and compare exact integers, so a
// change in rounding, saturation or a band edge shows up as one traced row. The curves, upgrade
// caps and trainer experience are called as static functions and need no scene. The level-up check
// and the pet cap go through the scene's db, and the level-up check also reads the player record,
// which is filled in before each call.
TEST(Curves, ExperienceNeedsAndCapsAtTheirEdges) {
  struct Case {
    const char* curve;
    int (*fn)(int);
    int arg, want;
  };
  // The Need_Exp rows fit 200 x level x level + 200: level 100 gives 2 000 000 + 200. Monster rows
  // up to 29 fit 10 x (level + 1), and from 30 on 2.5 x level x level, truncated: 31 gives 2402.5,
  // so 2402. Pet rows fit 100 x level cubed + 100. Results outside the int range stop at INT_MAX
  // or INT_MIN.
  const Case cases[] = {
      {"Need_Exp", &DB::Need_Exp, 0, 200},
      {"Need_Exp", &DB::Need_Exp, 1, 400},
      {"Need_Exp", &DB::Need_Exp, 100, 2'000'200},
      {"Need_Exp", &DB::Need_Exp, INT_MAX, INT_MAX},  // saturates instead of overflowing
      {"Need_Exp_Monster", &DB::Need_Exp_Monster, 0, 10},
      {"Need_Exp_Monster", &DB::Need_Exp_Monster, 1, 20},
      {"Need_Exp_Monster", &DB::Need_Exp_Monster, 29, 300},
      {"Need_Exp_Monster", &DB::Need_Exp_Monster, 30, 2250},  // the curve jumps at 30
      {"Need_Exp_Monster", &DB::Need_Exp_Monster, 31, 2402},
      {"Need_Exp_Monster", &DB::Need_Exp_Monster, 33, 2722},
      // Single precision: 9252.5 x 3701 rounds up to 34243504 in float (34243502 in double).
      {"Need_Exp_Monster", &DB::Need_Exp_Monster, 3701, 34'243'504},
      {"Need_Exp_Monster", &DB::Need_Exp_Monster, INT_MAX, INT_MAX},
      {"Need_Exp_Monster", &DB::Need_Exp_Monster, INT_MIN, INT_MIN},
      {"Need_Exp_Pet", &DB::Need_Exp_Pet, 0, 100},
      {"Need_Exp_Pet", &DB::Need_Exp_Pet, 1, 200},
      {"Need_Exp_Pet", &DB::Need_Exp_Pet, 10, 100'100},
      {"Need_Exp_Pet", &DB::Need_Exp_Pet, 3000, INT_MAX},
      {"Need_Exp_Pet", &DB::Need_Exp_Pet, INT_MIN, INT_MIN},
      {"Need_Exp_DRAW_TB", &DB::Need_Exp_DRAW_TB, 0, 50},
      {"Need_Exp_DRAW_TB", &DB::Need_Exp_DRAW_TB, 8, 4050},
      {"Need_Exp_DRAW_TB", &DB::Need_Exp_DRAW_TB, INT_MAX, INT_MAX},
      {"Get_Max_Level_Monster", &DB::Get_Max_Level_Monster, 0, 10},
      {"Get_Max_Level_Monster", &DB::Get_Max_Level_Monster, 1, 30},
      {"Get_Max_Level_Monster", &DB::Get_Max_Level_Monster, 8, 100},
      {"Get_Max_Level_Monster", &DB::Get_Max_Level_Monster, 9, 10},  // below grade 1's cap
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.curve) + "(" + std::to_string(c.arg) + ")");
    EXPECT_EQ(c.fn(c.arg), c.want);
  }
}

TEST(Curves, UpgradeCapsByRarityIgnoreTheKind) {
  struct Case {
    int rare, want;
  };
  // Rarities 1 to 7 follow 5 x (rarity + 1), so 5 gives 30. Rarities outside that range, such as
  // 0, 8 and -2, fall back to 10.
  const Case cases[] = {{0, 10}, {1, 10}, {2, 15}, {5, 30}, {7, 40}, {8, 10}, {-2, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rare);
    EXPECT_EQ(DB::Get_Max_Plus_Equipment(c.rare, 1), c.want);
    EXPECT_EQ(DB::Get_Max_Plus_Equipment(c.rare, 15), c.want);
  }
}

TEST(Curves, TrainerExperienceIsScaledByTheLevelBandAndPaysAtLeastOne) {
  struct Case {
    int exp, level, want;
  };
  // Each pair of rows holds a band's edge. The factors are 3000 up to level 10, then 100, 50, 10
  // and 1 for each ten levels; after 50 the experience is divided by 10, 100 and, from 71, 1000.
  // Division truncates: 25 at level 51 gives 2.
  const Case cases[] = {
      {5, 0, 15000},
      {5, 10, 15000},
      {5, 11, 500},
      {5, 20, 500},
      {5, 21, 250},
      {5, 30, 250},
      {5, 31, 50},
      {5, 40, 50},
      {5, 41, 5},
      {5, 50, 5},
      {25, 51, 2},
      {19, 60, 1},
      {5, 65, 1},
      {250, 70, 2},
      {5000, 71, 5},
      {999, 100, 1},
      {1, 45, 1},
      {0, 10, 1},
      {-3, 10, 1},              // below 2 becomes 1
      {1'000'000, 1, INT_MAX},  // 3 000 000 000 saturates
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.exp) + " at level " + std::to_string(c.level));
    EXPECT_EQ(DB::exp_by_player_level_base(c.exp, c.level), c.want);
  }
}

TEST(Curves, LateLevelUpsPayOneOfMaterial151) {
  EXPECT_EQ(DB::Get_Reward_Level_Up_mat(30), (std::array<int, 2>{151, 1}));
  EXPECT_EQ(DB::Get_Reward_Level_Up_mat(99), (std::array<int, 2>{151, 1}));
}

using testing::ItemsScene;

TEST_F(ItemsScene, TrainerLevelUpCheckComparesTheTruncatedExperienceWithOneLevelsNeed) {
  struct Case {
    int level, cap;
    double exp;
    int gain;
    bool want;
  };
  // The need is the one Need_Exp gives for the current level: 200 at level 0, 400 at level 1. At
  // level 0, 150 + 49 stays one short and 150 + 50 reaches it exactly, which is enough.
  const Case cases[] = {
      {1, 100, 399.9, 0, false},  // 399 after truncation, 400 needed
      {1, 100, 399.9, 1, true},         {1, 100, 0, 400, true},       {0, 100, 150, 49, false},
      {0, 100, 150, 50, true},          {5, 100, 0, 1'000'000, true},  // several levels' worth still answers
                                                                       // only "at least one"
      {100, 100, 0, 1'000'000, false},                                 // at the cap nothing counts
      {100, 120, 2'000'100, 100, true}, {1, 100, 0, INT_MAX, true},    // no overflow of experience plus gain
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + " + " + std::to_string(c.gain));
    // The cap is a member of db and the level and experience live in the record, so all three are
    // set again for each row and nothing carries over from the row before.
    db->MAX_HERO_LV = c.cap;
    record().playerLevel = c.level;
    record().playerExp = c.exp;
    EXPECT_EQ(db->Check_Lvup_Trainer_by_PlusExp(c.gain), c.want);
  }
}

TEST_F(ItemsScene, PetLevelCapsFollowRarity) {
  struct Case {
    int index, want;
  };
  // Fixture pets 1, 2, 7 and 8 have rarities 1, 2, 7 and 8.
  const Case cases[] = {{1, 5}, {2, 10}, {7, 35}, {8, 5}, {0, 5}, {-1, 5}};
  // Rarities 1 to 7 give five levels each, so rarity 7 gives 35. Rarity 8 and the indexes 0 and -1
  // get the fallback of 5.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(db->Get_Max_Lv_Equipment(15, c.index), c.want);
  }
}

}  // namespace
}  // namespace rvd
