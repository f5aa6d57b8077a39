// Every table holds the keys the rules look up: 1 to the count the editor values give, within the
// lengths of the save arrays.
#include <gtest/gtest.h>

#include <set>

#include "ShippedTables.hpp"
#include "scenes/kit/EditorValues.hpp"

using namespace content_test;
namespace ed = rvd::editor;

namespace {

// The expected keys of a table numbered from 1: `one_to(3)` is {1, 2, 3}. A count of 0 gives the
// empty set, so such a count would ask for a table without rows.
std::set<int> one_to(int n) {
  std::set<int> s;
  for (int k = 1; k <= n; ++k) s.insert(k);
  return s;
}

}  // namespace

TEST(ContentKeys, EveryCountedTableHoldsKeysOneToItsCount) {
  struct Case {
    const char* asset;
    int count;
    int save_limit;  // length of the save array the key indexes (0: none)
  };
  // Some counts serve two tables: csv_Rividudo and csv_monster_pro share `MAX_EQ_INDEX[0]`,
  // csv_1_Weapon and csv_wp_pro share slot 1, csv_Skin and csv_skin_pro share slot 2. Such a pair
  // has to grow together with its count, or one of its two cases fails.
  const Case cases[] = {
      {"csv_Rividudo", ed::MAX_EQ_INDEX[0], 500},     {"csv_1_Weapon", ed::MAX_EQ_INDEX[1], 200},
      {"csv_Skin", ed::MAX_EQ_INDEX[2], 200},         {"csv_3_helmet", ed::MAX_EQ_INDEX[3], 200},
      {"csv_4_glove", ed::MAX_EQ_INDEX[4], 200},      {"csv_5_armor", ed::MAX_EQ_INDEX[5], 200},
      {"csv_6_belt", ed::MAX_EQ_INDEX[6], 200},       {"csv_7_wing", ed::MAX_EQ_INDEX[7], 200},
      {"csv_8_shoes", ed::MAX_EQ_INDEX[8], 200},      {"csv_9_neckless", ed::MAX_EQ_INDEX[9], 200},
      {"csv_10_earring", ed::MAX_EQ_INDEX[10], 200},  {"csv_11_ring", ed::MAX_EQ_INDEX[11], 200},
      {"csv_12_guarder", ed::MAX_EQ_INDEX[12], 200},  {"csv_13_charm", ed::MAX_EQ_INDEX[13], 500},
      {"csv_14_book", ed::MAX_EQ_INDEX[14], 200},     {"csv_15_pet", ed::MAX_EQ_INDEX[15], 200},
      {"csv_16_honor", ed::MAX_EQ_INDEX[16], 200},    {"csv_17_swordsoul", ed::MAX_EQ_INDEX[17], 200},
      {"csv_18_tb", ed::MAX_EQ_INDEX[18], 100},       {"csv_19_advanturer", ed::MAX_EQ_INDEX[19], 100},
      {"csv_artipact", ed::kArtifactCount, 500},      {"csv_Condition", ed::kConditionCount, 0},
      {"csv_Material", ed::kMaterialCount, 200},      {"csv_skill", ed::kMonsterSkillCount, 0},
      {"csv_skillPassive", ed::MAX_P_SKILL_INDEX, 200}, {"csv_Magicshop", ed::MAX_MAGICSHOP_INDEX, 100},
      {"csv_Fastquest", ed::MAX_INDEX_QUEST, 100},    {"csv_Mon_Collect", ed::MAX_MONCL_INDEX, 500},
      {"csv_Eq_Collect", ed::MAX_EQCL_INDEX, 200},    {"csv_Eq2_Collect", ed::MAX_EQCL2_INDEX, 200},
      {"csv_Eq3_Collect", ed::MAX_EQCL3_INDEX, 200},  {"csv_Mat_Collect", ed::MAX_MATCL_INDEX, 500},
      {"csv_Skin_Collect", ed::MAX_SKINCL_INDEX, 0},  {"csv_Hero_Collect", ed::MAX_HEROCL_INDEX, 200},
      {"csv_Monsoul_Collect", ed::MAX_MONSOUL_CL_INDEX, 500}, {"csv_monster_pro", ed::MAX_EQ_INDEX[0], 500},
      {"csv_wp_pro", ed::MAX_EQ_INDEX[1], 200},       {"csv_skin_pro", ed::MAX_EQ_INDEX[2], 200},
      {"csv_Stage_1", ed::MAX_MODE_1_STAGE, 1000},    {"csv_Stage_2_DarkTown", ed::MAX_MODE_2_DARKCASTLE, 0},
      {"csv_Stage_3_Beast", ed::MAX_MODE_3_BEAST, 0}, {"csv_Stage_4_Chest", ed::MAX_MODE_4_CHEST, 0},
      {"csv_Stage5_Nazaric", ed::MAX_MODE_5_NAZARIC, 0}, {"csv_Stage_6_Bong", ed::MAX_MODE_6_BONG, 0},
      {"csv_Stage_7_Golem", ed::MAX_MODE_7_GOLEM, 0}, {"csv_Stage_8_Dragon", ed::MAX_MODE_8_DRAGON, 0},
      {"csv_Stage9_Adv", ed::MAX_MODE_9_ADV, 100},    {"csv_Stage_10_Tower", ed::MAX_MODE_10_UNLIMITTOWER, 0},
      {"csv_Stage_11_Arena", ed::MAX_MODE_11_ARENA, 0}, {"csv_Stage_12_ElderDragon", ed::MAX_MODE_12_ELDERDRAGON, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asset);
    // Comparing whole sets catches a gap as well as a wrong number of rows: with a count of 3, the
    // keys {1, 2, 4} fail although three rows are present.
    EXPECT_EQ(key_set(c.asset), one_to(c.count));
    // The key itself is the array index, so the limit is strict: an array of 200 takes keys up to
    // 199, and a count of 200 fails.
    if (c.save_limit > 0) { EXPECT_LT(c.count, c.save_limit); }
  }
}

TEST(ContentKeys, AbilityTableHoldsTheRowsTheRulesPrice) {
  // The rules price rows 1 to 5 (stat points, trainer attack, HP and potions), 11 to 40 (element
  // rows) and 51 to 75 (element training); every other row would cost nothing.
  std::set<int> expected;
  for (int n = 1; n <= 5; ++n) expected.insert(n);
  for (int n = 11; n <= 40; ++n) expected.insert(n);
  for (int n = 51; n <= 75; ++n) expected.insert(n);
  // Equality works both ways: a missing priced row fails, and so does a row numbered 6 to 10 or 41
  // to 50. The three ranges make 5 + 30 + 25 = 60 keys.
  EXPECT_EQ(key_set("csv_ability"), expected);
}

TEST(ContentKeys, StageCountsFollowTheEditorValues) {
  for (int mode = 1; mode <= 12; ++mode) {
    SCOPED_TRACE(mode);
    EXPECT_GT(ed::kModeStageCount[static_cast<std::size_t>(mode)], 0);
  }
  // Adventure stages come in whole chapters, so a change to the chapter count or the chapter
  // length has to reach the stage count too.
  EXPECT_EQ(ed::MAX_MODE_1_STAGE, ed::MAX_CHAPTER * ed::kStagesPerChapter);
  // Equal counts are allowed, as the last trial may grant the last grade. The first test ties the
  // grade table's keys to this same count, so each trial's grade has a row.
  EXPECT_LE(ed::MAX_MODE_9_ADV, ed::MAX_EQ_INDEX[19]) << "trial n grants adventurer grade n";
}

TEST(ContentKeys, TheSecretBooksHoldEveryBookTheTopDrawLevelReaches) {
  // Draw level 9 draws its level plus an offset up to 6; the books live in save arrays of 100.
  constexpr int kTopDrawnBook = 9 + 6;
  constexpr int kBookSlots = 100;
  // With the next check this leaves 15 to 99 as the allowed number of books.
  EXPECT_GE(ed::MAX_EQ_INDEX[18], kTopDrawnBook);
  EXPECT_LT(ed::MAX_EQ_INDEX[18], kBookSlots);
  const std::set<int> books = key_set("csv_18_tb");
  // The count is only an editor constant, so the rows are looked up in the table itself as well.
  for (int book = 1; book <= kTopDrawnBook; ++book) EXPECT_TRUE(books.count(book)) << "no row for book " << book;
}
