// The stage vector: every mode's row flattened into the fifty numbers the battle and the map read.

#include "data/tables/Map_Csv_Manager.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>

#include "data/record/DataManager.hpp"
#include "data/tables/DataTableManager.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/io/Assets.hpp"
#include "engine/io/Random.hpp"
#include "engine/testing/TestConfig.hpp"
#include "rules/DataBaseScript.hpp"

namespace rvd {
namespace {

/// The stage rows every case reads; the other tables come from the one-row folder.
void PutStages(eng::Engine& e) {
  // Adds the folder to the bare file names used below. These texts take the place of the one-row
  // files, so they must be put in before the scene creates the table owner.
  auto put = [&](const char* asset, const char* rows) {
    e.assets().put_text(std::string("tables/") + asset, rows);
  };
  // In row 7 each wave is six cells with the boss last, so wave 0 is monsters 101 to 105 and boss
  // 106. Row 8 has gaps: its second wave has nothing but a sixth cell of 5, its third nothing but
  // a first cell of 3. The closing 999 appears in no expected vector.
  put("csv_Stage_1.csv",
      "h\n"
      "7,Meadow,30,20,101,102,103,104,105,106,111,112,113,114,115,116,121,122,123,124,125,126,"
      "9,10,11,12,500,600,77,12.5,3,33,20.5,5,55,30.25,41,2,999\n"
      "8,Gaps,5,4,1,0,-1,0,0,0,0,0,0,0,0,5,3,0,0,0,0,0,1,1,1,1,10,10,0,0,0,0,0,0,0,0,0,0,0");
  // Here the boss comes before the five monsters, and the two leading numbers are swapped against
  // csv_Stage_1: 20 goes to element 2 and 25 to element 0. Row 5 mixes zero and negative monster
  // cells for the counting case.
  const char* dungeon =
      "h\n3,Keep,20,25,201,202,203,204,205,206,8,13,14,15,42,50.5,6,4,2,5,45.5\n"
      "5,Gaps,1,1,0,0,3,0,-1,5,0,1,1,1,1,0,1,1,1,1,0";
  // Modes 2 and 3 get the same text, so the differences between their expected vectors can come
  // only from the mode.
  put("csv_Stage_2_DarkTown.csv", dungeon);
  put("csv_Stage_3_Beast.csv", dungeon);
  put("csv_Stage_4_Chest.csv", "h\n13,Chest,20,25,201,202,0,204,0,206,8,13,14,15,42,50.5,700,800,9");
  put("csv_Stage5_Nazaric.csv", "h\n2,Crypt,40,35,301,302,303,304,305,306,16,17,18,43,9,900,4");
  // Shared by modes 6, 7, 8 and 12 for the same reason. It has just the key 1, which
  // AStageTheTableLacksIsAnError uses when it asks mode 12 for stage 2.
  const char* soul = "h\n1,Den,20,25,201,202,203,204,205,206,8,13,14,15,42,3,88,7,6,1,4,35.5";
  put("csv_Stage_6_Bong.csv", soul);
  put("csv_Stage_7_Golem.csv", soul);
  put("csv_Stage_8_Dragon.csv", soul);
  put("csv_Stage_12_ElderDragon.csv", soul);
  put("csv_Stage9_Adv.csv", "h\n13,Trial,20,25,201,202,203,204,205,206,8,13,14,15,42,50.5,2,3,60.5");
  put("csv_Stage_10_Tower.csv", "h\n4,Floor,20,25,201,202,203,204,205,206,8,61,13,14,15,42,3,1000,2");
  // The keys run from 1 to 3 without a gap because the arena draws one of them at random. The rows
  // differ in all monster cells, so the first monster number shows which row was drawn.
  put("csv_Stage_11_Arena.csv",
      "h\n1,First,1,391,392,393,394,395,396,9,81,23,24,25\n"
      "2,Rival,3,401,402,403,404,405,406,8,71,13,14,15\n"
      "3,Third,2,411,412,413,414,415,416,7,91,33,34,35");
}

// A running engine with the three managers that the stage lookups need. The engine is built by its
// member initializer, then the texts are put in, and the scene load comes last because it reads
// them.
struct StageWorld {
  eng::Engine engine{[] {
    eng::Config c = eng::testing::config();
    c.assets_dir = std::filesystem::path(RVD_SOURCE_DIR) / "tests/data/fixtures/one_row";
    return c;
  }()};
  // Both pointers are set by the scene builder and refer to components held by the engine, so they
  // are usable after the constructor and only as long as this object lives.
  Map_Csv_Manager* stages = nullptr;
  DataBaseScript* rules = nullptr;

  StageWorld() {
    PutStages(engine);
    engine.scenes().define("Stages", [&](eng::SceneBuilder& b) {
      const eng::Obj o = b.object("managers");
      b.add<DataTableManager>(o);
      rules = &b.add<DataBaseScript>(o);
      // Upper end of the opponent draw in mode 11. It has to agree with the three arena rows in
      // PutStages, so that each drawn key has a row.
      rules->MAX_MODE_11_ARENA = 3;
      stages = &b.add<Map_Csv_Manager>(o);
    });
    engine.scenes().load_now("Stages");
  }
};

// Lists only the elements that are not 0, or that deserve to be shown as 0. The test compares the
// whole vector, so a value that lands in a wrong element fails twice: where it is missing and
// where it turns up.
struct VectorCase {
  const char* what;
  int mode, stage, wave;
  std::map<std::size_t, float> set;  // every other element must be 0
};

/// The five monster cells 3..7 with the values `first` .. `first + 4`.
std::map<std::size_t, float> With(std::map<std::size_t, float> m, float first_monster) {
  // `m` is a copy, so the shared base maps stay unchanged. With first_monster = 202 the elements 3
  // to 7 become 202, 203, 204, 205 and 206.
  for (std::size_t i = 0; i < 5; ++i) m[3 + i] = first_monster + static_cast<float>(i);
  return m;
}

TEST(Map_Csv_Manager, FlattensEveryModeIntoTheSameFiftyNumbers) {
  // The part of row 7 that does not depend on the wave. Element 28 is 2, the index of the last of
  // the three waves, and element 29 is 18, from three waves of six monsters. It is also the full
  // result for wave 3 or -1, where elements 1 and 3 to 7 stay 0.
  const std::map<std::size_t, float> adventure{
      {0, 30},  {2, 20},     {9, 9},  {10, 10}, {11, 11},    {12, 12}, {13, 500}, {17, 600},
      {18, 77}, {19, 12.5f}, {20, 3}, {21, 33}, {22, 20.5f}, {23, 5},  {24, 55},  {25, 30.25f},
      {26, 41}, {27, 2},     {28, 2}, {29, 18}, {34, 1},     {35, 1},  {36, 600}};
  // Adds one wave to the common part. Wave 1 of row 7 is 111 to 116, so it is written as boss 116
  // and first monster 111.
  auto wave = [&](float boss, float first) {
    auto m = With(adventure, first);
    m[1] = boss;
    return m;
  };
  // What modes 2 and 3 have in common for row 3. Elements 12, 14 and 15 are left to the cases,
  // because the 6 items are put in element 15 by mode 2 and in element 14 by mode 3.
  const std::map<std::size_t, float> dungeon = With({{0, 25},
                                                     {1, 201},
                                                     {2, 20},
                                                     {8, 8},
                                                     {9, 13},
                                                     {10, 14},
                                                     {11, 15},
                                                     {20, 4},
                                                     {21, 1},
                                                     {22, 45.5f},
                                                     {26, 42},
                                                     {27, 1},
                                                     {29, 6},
                                                     {30, 2},
                                                     {31, 5},
                                                     {34, 1},
                                                     {35, 1}},
                                                    202);
  // Lays extra elements over a copy of a base map; where both have the same element, the value
  // from `more` wins.
  auto with = [](std::map<std::size_t, float> m, std::map<std::size_t, float> more) {
    for (auto [k, v] : more) m[k] = v;
    return m;
  };
  // Common to modes 6, 7, 8 and 12. Element 12 is left out because it differs: it follows the mode
  // number, except that mode 12 uses 8.
  const std::map<std::size_t, float> soul = With({{0, 25},
                                                  {1, 201},
                                                  {2, 20},
                                                  {8, 8},
                                                  {9, 13},
                                                  {10, 14},
                                                  {11, 15},
                                                  {20, 6},
                                                  {21, 1},
                                                  {22, 35.5f},
                                                  {26, 42},
                                                  {27, 3},
                                                  {29, 6},
                                                  {30, 1},
                                                  {31, 4},
                                                  {32, 88},
                                                  {33, 7},
                                                  {34, 1},
                                                  {35, 1}},
                                                 202);
  // Element 29 counts the cells above 0, boss included, while the cells themselves are copied as
  // they are. Stage 8 has 1, 5 and 3 above 0 over its three waves, so it gives 3, and its -1 is
  // still found in element 5. A mode outside 1 to 12 does not throw; it returns zeros with 1 in
  // elements 34 and 35.
  const VectorCase cases[] = {
      {"mode 1, wave 0", 1, 7, 0, wave(106, 101)},
      {"mode 1, wave 1", 1, 7, 1, wave(116, 111)},
      {"mode 1, wave 2 counts all three waves", 1, 7, 2, wave(126, 121)},
      {"mode 1, wave 3 has no monsters", 1, 7, 3, adventure},
      {"mode 1, wave -1 has no monsters", 1, 7, -1, adventure},
      {"mode 1 without a second wave but with a third",
       1,
       8,
       0,
       {{0, 5},
        {1, 0},
        {2, 4},
        {3, 1},
        {5, -1},
        {9, 1},
        {10, 1},
        {11, 1},
        {12, 1},
        {13, 10},
        {17, 10},
        {28, 1},
        {29, 3},
        {34, 1},
        {35, 1},
        {36, 10}}},
      {"mode 2 counts its items in element 15", 2, 3, 0, with(dungeon, {{12, 2}, {15, 6}})},
      {"mode 3 counts its items in element 14", 3, 3, 0, with(dungeon, {{12, 3}, {14, 6}})},
      {"the wave matters only in mode 1", 2, 3, 2, with(dungeon, {{12, 2}, {15, 6}})},
      {"empty and negative cells are not counted",
       2,
       5,
       0,
       {{0, 1},
        {2, 1},
        {4, 3},
        {6, -1},
        {7, 5},
        {9, 1},
        {10, 1},
        {11, 1},
        {12, 2},
        {15, 1},
        {20, 1},
        {21, 1},
        {26, 1},
        {27, 1},
        {29, 2},
        {30, 1},
        {31, 1},
        {34, 1},
        {35, 1}}},
      {"mode 4 gives the souls of monster 82, one per stage",
       4,
       13,
       0,
       {{0, 25}, {1, 201}, {2, 20},  {3, 202}, {5, 204},  {7, 206}, {8, 8},
        {9, 13}, {10, 14}, {11, 15}, {12, 4},  {13, 700}, {16, 9},  {26, 42},
        {27, 1}, {29, 4},  {32, 82}, {33, 13}, {34, 1},   {35, 1},  {36, 800}}},
      {"mode 5 gives one material piece and its items twice", 5, 2, 0,
       With({{0, 40},
             {1, 301},
             {2, 35},
             {9, 16},
             {10, 17},
             {11, 18},
             {12, 5},
             {13, 900},
             {16, 4},
             {26, 43},
             {27, 1},
             {29, 6},
             {34, 1},
             {35, 4}},
            302)},
      {"mode 6", 6, 1, 0, with(soul, {{12, 6}})},
      {"mode 7", 7, 1, 0, with(soul, {{12, 7}})},
      {"mode 8", 8, 1, 0, with(soul, {{12, 8}})},
      {"mode 12 plays the music of mode 8", 12, 1, 0, with(soul, {{12, 8}})},
      {"mode 9 drops the grade numbered like the stage", 9, 13, 0,
       With({{0, 25},
             {1, 201},
             {2, 20},
             {8, 8},
             {9, 13},
             {10, 14},
             {11, 15},
             {12, 9},
             {20, 19},
             {21, 13},
             {22, 100},
             {26, 42},
             {27, 1},
             {29, 6},
             {34, 1},
             {35, 1}},
            202)},
      {"mode 10 carries the enemy's book and its items", 10, 4, 0,
       With({{0, 25},
             {1, 201},
             {2, 20},
             {8, 8},
             {9, 13},
             {10, 14},
             {11, 15},
             {12, 10},
             {13, 1000},
             {26, 42},
             {27, 3},
             {29, 6},
             {34, 61},
             {35, 2}},
            202)},
      {"mode 0 is no mode", 0, 1, 0, {{34, 1}, {35, 1}}},
      {"mode 13 is no mode", 13, 1, 0, {{34, 1}, {35, 1}}},
  };
  // One world serves all cases, since they only read. A result must therefore not depend on the
  // lookups made before it.
  StageWorld w;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Map_Csv_Data v = w.stages->Get_Map_Csv_Datas(c.mode, c.stage, c.wave);
    for (std::size_t i = 0; i < v.size(); ++i) {
      const auto it = c.set.find(i);
      // Exact comparison is possible because fractions such as 12.5, 30.25 and 45.5 have an exact
      // float value. Elements missing from the case are compared with 0 instead of being passed
      // over.
      EXPECT_EQ(v[i], it == c.set.end() ? 0.0f : it->second) << "element " << i;
    }
  }
}

// A known mode with a missing stage throws, unlike an unknown mode, which yields a nearly empty
// vector. The accessors pass the error on, so callers must use a stage number that the table of
// that mode has.
TEST(Map_Csv_Manager, AStageTheTableLacksIsAnError) {
  StageWorld w;
  EXPECT_THROW(w.stages->Get_Map_Csv_Datas(1, 99, 0), std::out_of_range);
  EXPECT_THROW(w.stages->Get_Map_Csv_Datas(6, 0, 0), std::out_of_range);
  EXPECT_THROW(w.stages->Get_Map_Max_Wave(12, 2), std::out_of_range);
}

// Each accessor is checked on a stage whose value is easy to trace to its element in the vector.
// They take no wave, so the per-wave cells they could see are those of wave 0.
TEST(Map_Csv_Manager, AccessorsReadTheFirstWave) {
  StageWorld w;
  const Map_Csv_Manager& s = *w.stages;
  EXPECT_EQ(s.Get_Map_Level(1, 7), 30);
  EXPECT_EQ(s.Get_Map_Bg_Index(1, 7), 9);
  EXPECT_EQ(s.Get_Map_Weather_Index(9, 13), 14);
  EXPECT_EQ(s.Get_Map_Obstacle_Index(9, 13), 15);
  EXPECT_EQ(s.Get_Map_Bgm_Index(12, 1), 8);
  EXPECT_EQ(s.Get_Map_Enemy_Trainer_Index(2, 3), 8);
  EXPECT_EQ(s.Get_Map_Enemy_Trainer_Wp(10, 4), 61);
  // This is the highest wave index and not the number of waves: row 7 has waves 0, 1 and 2.
  EXPECT_EQ(s.Get_Map_Max_Wave(1, 7), 2);
  EXPECT_EQ(s.Get_Map_Max_Monsters(1, 7), 18);
  EXPECT_EQ(s.Get_Map_Drop_Soul(6, 1), (std::array<int, 2>{88, 7}));
  EXPECT_EQ(s.Get_Map_Drop_Material(10, 4), (std::array<int, 2>{42, 3}));
  // For mode 5 the item count 4 stands in both element 16 and element 35, so this check does not
  // tell which of the two is read.
  EXPECT_EQ(s.Get_Map_Get_Etc_Item_Number(5, 2), 4);
  EXPECT_EQ(s.Get_Map_Drop_Eq_1(1, 7), (std::array<int, 2>{3, 33}));
  EXPECT_EQ(s.Get_Map_Drop_Eq_2(1, 7), (std::array<int, 2>{5, 55}));
  EXPECT_EQ(s.Get_Map_Drop_Monster(1, 7), 77);
  // Taken from elements 19, 22 and 25, which lie between the pairs returned by the monster and
  // equipment accessors above.
  EXPECT_EQ(s.Get_Map_Drop_Items_Persent(1, 7), (std::array<float, 3>{12.5f, 20.5f, 30.25f}));
  // The order is not that of the vector: elements 20, 22, 30 and 31 give 6, 35.5, 1 and 4.
  EXPECT_EQ(s.Get_Map_Drop_Eq_Rare_Types(6, 1), (std::array<float, 4>{6, 35.5f, 1, 4}));
  EXPECT_TRUE(s.Get_Bool_Map_Drop_by_Eq_Rare(6, 1));
  EXPECT_FALSE(s.Get_Bool_Map_Drop_by_Eq_Rare(1, 7));
}

// Mode 11 does not look up the stage it is given. Stage 99 has no arena row and still works,
// because the row comes from a random draw and the level from the player's arena points.
TEST(Map_Csv_Manager, TheArenaDrawsItsOpponentAndMaterial) {
  StageWorld w;
  // 150 arena points: opponents of level 3 x 150.
  Singleton<DataManager>::Instance()->gameData.Arena_Point = 150;
  // Both calls below must give this level although the drawn rows hold 3 and 2 in their first
  // number column, so that column does not take part in it.
  const float level = 450;
  // Draws in order: the opponent key in 1..3, then the material in 1..5.
  w.engine.random().script_ints({2, 4, 3, 1});
  const Map_Csv_Data first = w.stages->Get_Map_Csv_Datas(11, 99, 0);
  const Map_Csv_Data second = w.stages->Get_Map_Csv_Datas(11, 99, 0);
  // Row 2 of the arena table with the drawn material 4 in element 26 and a single piece in element
  // 27. The level stands in elements 0 and 2, and element 34 takes 71 from the row instead of the
  // usual 1.
  std::map<std::size_t, float> expected = With({{0, level},
                                                {1, 401},
                                                {2, level},
                                                {8, 8},
                                                {9, 13},
                                                {10, 14},
                                                {11, 15},
                                                {12, 11},
                                                {26, 4},
                                                {27, 1},
                                                {29, 6},
                                                {34, 71},
                                                {35, 1}},
                                               402);
  for (std::size_t i = 0; i < first.size(); ++i) {
    const auto it = expected.find(i);
    EXPECT_EQ(first[i], it == expected.end() ? 0.0f : it->second) << "element " << i;
  }
  // 411 is the boss cell of row 3, so the second call made a new draw and did not reuse the
  // opponent of the first.
  EXPECT_EQ(second[1], 411);
  EXPECT_EQ(second[26], 1);
  EXPECT_EQ(second[0], level);
  // Unscripted draws stay within their ranges.
  for (int i = 0; i < 50; ++i) {
    // The four scripted values are used up by now. Random results cannot be compared with fixed
    // numbers, so the loop checks the material range and that the two level elements agree.
    const Map_Csv_Data v = w.stages->Get_Map_Csv_Datas(11, 1, 0);
    EXPECT_GE(v[26], 1);
    EXPECT_LE(v[26], 5);
    EXPECT_EQ(v[0], v[2]);
  }
}

}  // namespace
}  // namespace rvd
