// The content gives every rule what it asks for (the rarities that draws, crafting, taming searches
// and merges pick from; the condition values the rules read; the stage structure the battle
// expects), and its curves rise from the first stage to the last of every mode.
#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ShippedTables.hpp"
#include "scenes/kit/EditorValues.hpp"

using namespace content_test;
namespace ed = rvd::editor;

namespace {

/// The rarities present in `asset` (column `rare`), counting only keys from `first_key` on.
std::set<int> rarities(const std::string& asset, const std::string& rare, int first_key = 1) {
  std::set<int> out;
  const TableText& t = table(asset);
  for (std::size_t r = 0; r < t.rows.size(); ++r)
    if (t.key(r) >= first_key) out.insert(t.num(r, rare));
  return out;
}

std::set<int> range(int lo, int hi) {
  std::set<int> s;
  for (int k = lo; k <= hi; ++k) s.insert(k);
  return s;
}

bool covers(const std::set<int>& have, const std::set<int>& need) {
  for (int k : need)
    if (!have.count(k)) return false;
  return true;
}

std::string kind_asset(int kind) {
  static const std::map<int, std::string> assets = {
      {1, "csv_1_Weapon"},   {2, "csv_Skin"},    {3, "csv_3_helmet"},   {4, "csv_4_glove"},    {5, "csv_5_armor"},
      {6, "csv_6_belt"},     {7, "csv_7_wing"},  {8, "csv_8_shoes"},    {9, "csv_9_neckless"}, {10, "csv_10_earring"},
      {11, "csv_11_ring"},   {12, "csv_12_guarder"}, {14, "csv_14_book"}, {15, "csv_15_pet"}, {16, "csv_16_honor"}};
  return assets.at(kind);
}

/// Every monster that fights somewhere as an enemy.
std::set<int> enemy_monsters() {
  std::set<int> out;
  for (const auto& [asset, t] : shipped()) {
    if (asset.rfind("csv_Stage", 0) != 0) continue;
    for (std::size_t c = 1; c < t.header.size(); ++c) {
      const std::string& h = t.header[c];
      const bool cell = h.find("_M1") != std::string::npos || h.find("_M2") != std::string::npos ||
                        h.find("_M3") != std::string::npos || h.find("_M4") != std::string::npos ||
                        h.find("_M5") != std::string::npos || h.find("BOSS_INDEX") != std::string::npos ||
                        (h.find("_BOSS") != std::string::npos && h.find("_LV") == std::string::npos);
      if (!cell) continue;
      for (std::size_t r = 0; r < t.rows.size(); ++r)
        if (t.num(r, h) > 0) out.insert(t.num(r, h));
    }
  }
  return out;
}

}  // namespace

TEST(ContentDesign, MonstersCoverEveryElementRarityAndType) {
  const TableText& m = table("csv_Rividudo");
  EXPECT_GE(m.rows.size(), 125u);
  std::map<int, std::set<int>> by_element;
  std::set<int> types;
  for (std::size_t r = 0; r < m.rows.size(); ++r) {
    by_element[m.num(r, "MM_ELE")].insert(m.num(r, "MM_RARE"));
    types.insert(m.num(r, "MM_TYPE"));
  }
  EXPECT_EQ(types, range(0, 6));
  EXPECT_EQ(rarities("csv_Rividudo", "MM_RARE"), range(1, 7));
  for (int e = 1; e <= 5; ++e) {
    SCOPED_TRACE(e);
    // The taming search of a stage draws a monster of rarity 3, 4 or 5 of the stage monster's element.
    EXPECT_TRUE(covers(by_element[e], {3, 4, 5}));
  }
  EXPECT_EQ(by_element.size(), 5u);
}

TEST(ContentDesign, MonsterRewardsOfTheRulesEachSummonTheirMonster) {
  // Summoning takes 10, 10, 10, 25, 100, 250, 1000 soul pieces by rarity.
  const std::map<int, int> summon = {{1, 10}, {2, 10}, {3, 10}, {4, 25}, {5, 100}, {6, 250}, {7, 1000}};
  const TableText& m = table("csv_Rividudo");
  auto rare_of = [&](int index) { return m.num(static_cast<std::size_t>(m.find(index)), "MM_RARE"); };
  // A level pass pays 5 x 50 pieces of each of its monsters; the gift quest 100 of monster 119; the
  // crafting unlock 10 of monster 1.
  for (int pass_monster : {22, 47, 72, 97}) EXPECT_EQ(summon.at(rare_of(pass_monster)), 250) << pass_monster;
  EXPECT_EQ(summon.at(rare_of(119)), 100);
  EXPECT_EQ(summon.at(rare_of(1)), 10);
  // The five first partners, one per element area.
  for (int area = 1; area <= 5; ++area) {
    const int mon = ed::Selected_Monster_Index[static_cast<std::size_t>(area)];
    EXPECT_EQ(m.num(static_cast<std::size_t>(m.find(mon)), "MM_ELE"), area);
  }
}

TEST(ContentDesign, ItemKindsHoldEveryRarityTheirSourcesPick) {
  // Draws roll rarities 1 to 4; crafting asks for 1 to 7.
  for (int kind : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 15}) {
    SCOPED_TRACE(kind);
    EXPECT_TRUE(covers(rarities(kind_asset(kind), "EQ_RARE"), range(1, 4)));
  }
  for (int kind : {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}) {
    SCOPED_TRACE(kind);
    EXPECT_TRUE(covers(rarities(kind_asset(kind), "EQ_RARE"), range(1, 7)));
  }
  // Skin merges of stars 1 to 6 ask for a skin of the next star, never skin 1.
  EXPECT_TRUE(covers(rarities("csv_Skin", "EQ_RARE", 2), range(1, 7)));
  // Dungeons that drop by a rarity range find items at both ends of it.
  for (const char* stage : {"csv_Stage_2_DarkTown", "csv_Stage_3_Beast", "csv_Stage_6_Bong", "csv_Stage_7_Golem",
                            "csv_Stage_8_Dragon", "csv_Stage_12_ElderDragon"}) {
    const TableText& t = table(stage);
    for (std::size_t r = 0; r < t.rows.size(); ++r) {
      SCOPED_TRACE(std::string(stage) + " " + std::to_string(t.key(r)));
      const std::set<int> have = rarities(kind_asset(t.num(r, "STAGE_DROP_EQ_TYPE")), "EQ_RARE");
      const int lo = t.num(r, "STAGE_DROP_EQ_RARE_MIN"), hi = t.num(r, "STAGE_DROP_EQ_RARE_MAX");
      EXPECT_GE(lo, 1);
      EXPECT_LE(lo, hi);
      EXPECT_TRUE(have.count(lo) && have.count(hi));
    }
  }
}

TEST(ContentDesign, SecretBooksAndGradesReachTheirDrawsAndTrials) {
  // The secret-book draw gives draw level (at most 9) plus an offset of 1 to 6; the books' level caps
  // are given for rarities 1 to 6.
  EXPECT_GE(table("csv_18_tb").rows.size(), 15u);
  EXPECT_TRUE(covers(range(1, 6), rarities("csv_18_tb", "ITEM_RARE")));
  EXPECT_GE(table("csv_19_advanturer").rows.size(), static_cast<std::size_t>(ed::MAX_MODE_9_ADV));
  EXPECT_GE(table("csv_17_swordsoul").rows.size(), 17u);
}

TEST(ContentDesign, SwordSoulsArePricedInWhatTheWalletSpends) {
  // The wallet's spend by kind takes gold, gems, rubies and boss coins (1 to 4) and nothing else.
  const TableText& souls = table("csv_17_swordsoul");
  for (std::size_t r = 0; r < souls.rows.size(); ++r) {
    SCOPED_TRACE(souls.key(r));
    EXPECT_GE(souls.num(r, "BUY_TYPE"), 1);
    EXPECT_LE(souls.num(r, "BUY_TYPE"), 4);
    EXPECT_GT(souls.num(r, "BUY_PRICE"), 0);
  }
}

TEST(ContentDesign, ConditionsCarryTheValuesTheRulesRead) {
  const TableText& c = table("csv_Condition");
  ASSERT_EQ(c.keys().size(), 50u);
  for (int slot : {21, 22, 38, 39}) {
    SCOPED_TRACE(slot);
    EXPECT_GT(c.num(static_cast<std::size_t>(c.find(slot)), "ETC_Value"), 0);
  }
  // The hit-triggered extras and the damage over time are shares below one (a factor of one would
  // double every hit or take all HP in a second).
  for (int slot : {2, 4, 5, 7, 11, 13, 14}) {
    const float f = c.real(static_cast<std::size_t>(c.find(slot)), "ADDED_DAM_HIT");
    EXPECT_GT(f, 0.0f) << slot;
    EXPECT_LT(f, 1.0f) << slot;
  }
  for (int slot : {3, 7, 8, 9}) {
    const float f = c.real(static_cast<std::size_t>(c.find(slot)), "ADDED_DAM_DOT");
    EXPECT_GT(f, 0.0f) << slot;
    EXPECT_LT(f, 0.1f) << slot;
  }
  for (std::size_t r = 0; r < c.rows.size(); ++r) EXPECT_GT(c.real(r, "Duration_Time"), 0.0f);
}

TEST(ContentDesign, AdventureStagesHaveTheirWavesAndBosses) {
  const TableText& t = table("csv_Stage_1");
  for (std::size_t r = 0; r < t.rows.size(); ++r) {
    SCOPED_TRACE(t.key(r));
    // A wave exists when its first cell holds a monster; the waves come in order, and the last one has
    // the boss whose defeat scatters the loot.
    const bool w2 = t.num(r, "STAGE_2_M1") > 0, w3 = t.num(r, "STAGE_3_M1") > 0;
    EXPECT_GT(t.num(r, "STAGE_1_M1"), 0);
    EXPECT_TRUE(w2 || !w3);
    const std::string last = w3 ? "STAGE_3_BOSS" : w2 ? "STAGE_2_BOSS" : "STAGE_1_BOSS";
    EXPECT_GT(t.num(r, last), 0);
    EXPECT_GE(t.num(r, "BG_INDEX"), 0);
    EXPECT_LT(t.num(r, "BG_INDEX"), ed::kBattleBackgroundCount);
    EXPECT_LT(t.num(r, "WEATHER_INDEX"), ed::kBattleWeatherCount);
    EXPECT_LT(t.num(r, "OBSTACLE_INDEX"), ed::kBattleObstacleCount);
    EXPECT_LT(t.num(r, "BGM_INDEX"), ed::kBattleMusicCount);
    EXPECT_GT(t.real(r, "DROP_MON_PERSENT"), 0.0f);
    EXPECT_GT(t.num(r, "GET_GOLD"), 0);
    EXPECT_GT(t.num(r, "GET_EXP"), 0);
  }
}

TEST(ContentDesign, DungeonScenerySitsInTheBattleRanges) {
  for (const char* a : {"csv_Stage_2_DarkTown", "csv_Stage_3_Beast", "csv_Stage_4_Chest", "csv_Stage_6_Bong",
                        "csv_Stage_7_Golem", "csv_Stage_8_Dragon", "csv_Stage9_Adv", "csv_Stage_10_Tower",
                        "csv_Stage_11_Arena", "csv_Stage_12_ElderDragon"}) {
    const TableText& t = table(a);
    for (std::size_t r = 0; r < t.rows.size(); ++r) {
      SCOPED_TRACE(std::string(a) + " " + std::to_string(t.key(r)));
      EXPECT_LT(t.num(r, "STAGE_MAP_BG"), ed::kBattleBackgroundCount);
      EXPECT_LT(t.num(r, "STAGE_MAP_WEATHER"), ed::kBattleWeatherCount);
      EXPECT_LT(t.num(r, "STAGE_MAP_OBSTACLE"), ed::kBattleObstacleCount);
    }
  }
  const TableText& spire = table("csv_Stage5_Nazaric");
  for (std::size_t r = 0; r < spire.rows.size(); ++r) {
    EXPECT_LT(spire.num(r, "BG_INDEX"), ed::kBattleBackgroundCount);
    EXPECT_LT(spire.num(r, "WEATHER_INDEX"), ed::kBattleWeatherCount);
    EXPECT_LT(spire.num(r, "OBSTACLE_INDEX"), ed::kBattleObstacleCount);
  }
}

TEST(ContentDesign, TrialsAndArenaOpponentsAreEnemyTrainers) {
  for (const char* a : {"csv_Stage9_Adv", "csv_Stage_11_Arena"}) {
    const TableText& t = table(a);
    for (std::size_t r = 0; r < t.rows.size(); ++r) EXPECT_GT(t.num(r, "STAGE_ENEMY_TRAINER"), 0) << a << " " << t.key(r);
  }
}

TEST(ContentDesign, EveryMonsterFightsSomewhere) {
  // Otherwise its hunt in the monster collection could never be completed.
  const std::set<int> enemies = enemy_monsters();
  for (int m : key_set("csv_Rividudo")) EXPECT_TRUE(enemies.count(m)) << "monster " << m << " never fights";
}

TEST(ContentDesign, CurvesRiseFromTheFirstStageToTheLast) {
  struct Curve {
    const char* asset;
    const char* column;
  };
  const Curve curves[] = {
      {"csv_Stage_1", "NORMAL_LV"},           {"csv_Stage_1", "BOSS_LV"},         {"csv_Stage_1", "GET_GOLD"},
      {"csv_Stage_1", "GET_EXP"},             {"csv_Stage_2_DarkTown", "STAGE_LV"}, {"csv_Stage_2_DarkTown", "STAGE_GETITEM_NUMB"},
      {"csv_Stage_3_Beast", "STAGE_LV"},      {"csv_Stage_3_Beast", "STAGE_GETITEM_NUMB"},
      {"csv_Stage_4_Chest", "STAGE_LV"},      {"csv_Stage_4_Chest", "STAGE_GET_GOLD"},
      {"csv_Stage_4_Chest", "STAGE_GET_EXP"}, {"csv_Stage_4_Chest", "STAGE_GET_EXPSTONE"},
      {"csv_Stage5_Nazaric", "NORMAL_LV"},    {"csv_Stage5_Nazaric", "GET_GOLD"}, {"csv_Stage5_Nazaric", "GET_ITEM"},
      {"csv_Stage_6_Bong", "STAGE_LV"},       {"csv_Stage_7_Golem", "STAGE_LV"},  {"csv_Stage_8_Dragon", "STAGE_LV"},
      {"csv_Stage9_Adv", "STAGE_LV"},         {"csv_Stage_10_Tower", "STAGE_LV"}, {"csv_Stage_10_Tower", "STAGE_GET_GOLD"},
      {"csv_Stage_10_Tower", "STAGE_GET_ITEM_NUMB"}, {"csv_Stage_12_ElderDragon", "STAGE_LV"},
      {"csv_19_advanturer", "EQ_DAM_UP"},
  };
  for (const Curve& c : curves) {
    SCOPED_TRACE(std::string(c.asset) + " " + c.column);
    const TableText& t = table(c.asset);
    ASSERT_GT(t.rows.size(), 1u);
    for (std::size_t r = 1; r < t.rows.size(); ++r) {
      ASSERT_EQ(t.key(r), t.key(r - 1) + 1);
      EXPECT_GE(t.num(r, c.column), t.num(r - 1, c.column)) << "falls at key " << t.key(r);
    }
    EXPECT_GT(t.num(t.rows.size() - 1, c.column), t.num(0, c.column));
  }
  // Within a stage the boss stands at or above the ordinary monsters.
  const TableText& t = table("csv_Stage_1");
  for (std::size_t r = 0; r < t.rows.size(); ++r) EXPECT_GE(t.num(r, "BOSS_LV"), t.num(r, "NORMAL_LV"));
}

TEST(ContentDesign, FastQuestStepsUseGoalsAndRewardsThePanelKnows) {
  const TableText& t = table("csv_Fastquest");
  for (std::size_t r = 0; r < t.rows.size(); ++r) {
    SCOPED_TRACE(t.key(r));
    const int kind = t.num(r, "Q_QUEST_TYPE_1"), arg = t.num(r, "Q_QUEST_TYPE_2");
    EXPECT_TRUE(kind >= 1 && kind <= 7);
    if (kind == 5) { EXPECT_TRUE(arg >= 1 && arg <= 3) << "the panel names stage goals of modes 1 to 3 only"; }
    if (kind == 7) { EXPECT_TRUE(arg >= 0 && arg <= 3); }
    if (kind == 5) { EXPECT_LE(t.num(r, "Q_QUEST_VALUE"), ed::kModeStageCount[static_cast<std::size_t>(arg)]); }
    if (kind == 6) { EXPECT_LE(t.num(r, "Q_QUEST_VALUE"), ed::MAX_HERO_LV); }
    EXPECT_GT(t.num(r, "Q_QUEST_VALUE"), 0);
    // Gold, gems and boss coins have their own icons (rubies and kind 5 do not).
    const int reward = t.num(r, "Q_REWARD_TYPE_1");
    EXPECT_TRUE(reward == 1 || reward == 2 || reward == 4);
    EXPECT_GT(t.num(r, "Q_REWARD_VALUE"), 0);
  }
}

TEST(ContentDesign, CollectionsNeedSomethingAndGiveSomething) {
  for (const char* a : {"csv_Mon_Collect", "csv_Hero_Collect", "csv_Monsoul_Collect", "csv_monster_pro", "csv_wp_pro",
                        "csv_skin_pro"}) {
    const TableText& t = table(a);
    for (std::size_t r = 0; r < t.rows.size(); ++r) {
      SCOPED_TRACE(std::string(a) + " " + std::to_string(t.key(r)));
      EXPECT_GT(t.num(r, "S_SCO_MON_NUM"), 0);
      EXPECT_GT(t.num(r, "S_SCO_MAT_NUM"), 0);
      EXPECT_GT(t.num(r, "S_SCO_SP_VALUE"), 0);
    }
  }
  // Proficiency rows describe the item of their own key.
  for (const char* a : {"csv_monster_pro", "csv_wp_pro", "csv_skin_pro"}) {
    const TableText& t = table(a);
    for (std::size_t r = 0; r < t.rows.size(); ++r) EXPECT_EQ(t.num(r, "S_SCO_MON_INDEX"), t.key(r)) << a;
  }
  const TableText& mat = table("csv_Mat_Collect");
  std::set<int> mat_rares;
  for (std::size_t r = 0; r < mat.rows.size(); ++r) {
    mat_rares.insert(mat.num(r, "S_SCO_RARE"));
    EXPECT_GT(mat.num(r, "S_SCO_MAXLV"), 0);
    EXPECT_GT(mat.num(r, "S_SCO_M1_INDEX"), 0);
    for (int k = 1; k <= 5; ++k)
      EXPECT_EQ(mat.num(r, "S_SCO_M" + std::to_string(k) + "_INDEX") > 0, mat.num(r, "S_SCO_M" + std::to_string(k) + "_NUM") > 0);
  }
  // The lobby badges look at material entries of rarity 1 to 6.
  EXPECT_EQ(mat_rares, range(1, 6));
}
