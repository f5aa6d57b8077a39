/*
 * Tests the table of pre-rolled numbers that lives in the game record. Each test puts a table and
 * an index into the live record, or scripts the engine's random source, and then calls
 * Random_Manager. Whether a refill happened is read from the store, because a refill saves the
 * record and an ordinary draw does not. The last test uses that difference to show that reloading
 * gives the same number again.
 */
#include "data/record/Random_Manager.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "data/record/DataManager.hpp"
#include "data/record/GameDataJson.hpp"
#include "data/store/PlayerPrefsPro2.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/io/Random.hpp"
#include "engine/testing/Frame.hpp"
#include "engine/testing/TestConfig.hpp"

namespace rvd {
namespace {

// A filled table whose entry i is i + 0.25, so a drawn number tells which entry it came from.
std::vector<float> filled_table() {
  // Quarters are exact in a float, so the tests can compare with ==. The largest entry, 99.25,
  // stays within the 0 to 100 that a draw may return.
  std::vector<float> t(Random_Manager::kTableSize);
  for (std::size_t i = 0; i < t.size(); ++i) t[i] = static_cast<float>(i) + 0.25f;
  return t;
}

class PreRolled : public ::testing::Test {
 protected:
  // The scene is loaded and stepped one frame here, so both managers are running before a test
  // body uses their instances.
  PreRolled() : engine_(eng::testing::config()) {
    engine_.scenes().define("Fixture", [](eng::SceneBuilder& b) {
      eng::Obj o = b.object("Managers");
      b.add<DataManager>(o).ThisScene = "Fixture";  // a new game, so saves go through
      b.add<Random_Manager>(o);
    });
    engine_.scenes().load_now("Fixture");
    engine_.step(eng::testing::kFrame);
  }
  GameData& rec() { return DataManager::Instance()->gameData; }
  // Tells whether a save happened only if the store was emptied beforehand, which the table-driven
  // tests do for each case.
  bool saved() { return PlayerPrefsPro2::HasKey(DataManager::kRecordKey); }

  eng::Engine engine_;
};

TEST_F(PreRolled, DrawsWalkTheTableAndRefillAfterTheLast) {
  struct Case {
    const char* what;
    bool filled;
    int index;
    float returned;  // negative: a fresh number, not from the old table
    bool refilled;
    int index_after;
  };
  // The index afterwards shows when the refill came. At 99 the old entry is returned first and the
  // refill then leaves 0. At 250 or -3 there is no entry to return, so the refill comes first,
  // entry 0 of the new table is drawn and the index ends at 1.
  const Case cases[] = {
      {"a middle entry", true, 5, 5.25f, false, 6},
      {"the last entry refills and saves", true, 99, 99.25f, true, 0},
      {"a never-filled table gives its 0 and fills", false, 0, 0.0f, true, 0},
      {"an index past the table refills first", true, 250, -1, true, 1},
      {"a negative index refills first", true, -3, -1, true, 1},
  };
  ASSERT_TRUE(Random_Manager::intance);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Empties the store but not the record in memory, which the next two lines set up.
    PlayerPrefsPro2::DeleteAll();
    rec().Random_Numb = c.filled ? filled_table() : std::vector<float>(Random_Manager::kTableSize, 0.0f);
    rec().Random_Numb_Num = c.index;
    const float n = Random_Manager::intance->Get_Random_Number();
    if (c.returned >= 0) {
      EXPECT_EQ(n, c.returned);
    }
    EXPECT_GE(n, 0.0f);
    EXPECT_LE(n, 100.0f);
    EXPECT_EQ(rec().Random_Numb_Num, c.index_after);
    EXPECT_EQ(saved(), c.refilled);
    if (c.refilled) {
      // Entry 0 of a refilled table is at least kFirstEntryMin, which sets it apart from a
      // never-filled table of zeros.
      EXPECT_NE(rec().Random_Numb, filled_table());
      EXPECT_GE(rec().Random_Numb[0], Random_Manager::kFirstEntryMin);
    } else {
      EXPECT_EQ(rec().Random_Numb, filled_table());
    }
  }
}

TEST_F(PreRolled, CheckResetFillsOnlyAnEmptyOrUsedUpTable) {
  struct Case {
    bool filled;
    int index;
    bool refilled;
  };
  // Index 100 is one past the last entry, so the table is used up. The two cases at index 0 differ
  // only in the table's contents, so the index alone cannot decide.
  const Case cases[] = {{true, 50, false}, {true, 100, true}, {false, 0, true}, {true, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    PlayerPrefsPro2::DeleteAll();
    rec().Random_Numb = c.filled ? filled_table() : std::vector<float>(Random_Manager::kTableSize, 0.0f);
    rec().Random_Numb_Num = c.index;
    Random_Manager::intance->Check_Reset();
    EXPECT_EQ(saved(), c.refilled);
    EXPECT_EQ(rec().Random_Numb_Num, c.refilled ? 0 : c.index);
  }
}

TEST_F(PreRolled, RefillRollsClosedRangesAndNeverStartsWithZero) {
  // Every roll at the bottom of its range: the table is all 0 except entry 0, rolled again from 0.01.
  engine_.random().script_floats(std::vector<float>(Random_Manager::kTableSize + 1, 0.0f));
  Random_Manager::intance->Reset_Random();
  EXPECT_EQ(rec().Random_Numb[0], Random_Manager::kFirstEntryMin);
  EXPECT_EQ(rec().Random_Numb[1], 0.0f);
  EXPECT_EQ(rec().Random_Numb[99], 0.0f);
  // And at the top: 100 is a possible number.
  engine_.random().script_floats(std::vector<float>(Random_Manager::kTableSize + 1, 100.0f));
  Random_Manager::intance->Reset_Random();
  EXPECT_EQ(rec().Random_Numb[0], 100.0f);
  EXPECT_EQ(rec().Random_Numb[42], 100.0f);
  EXPECT_EQ(rec().Random_Numb_Num, 0);
  ASSERT_TRUE(saved());
  // Reads the stored copy, which shows that the save came after the table was filled.
  EXPECT_EQ(PlayerPrefsPro2::GetClass<GameData>(DataManager::kRecordKey).Random_Numb[42], 100.0f);
}

TEST_F(PreRolled, TableTravelsWithTheRecordSoAReloadRepeatsTheRoll) {
  Random_Manager::intance->Reset_Random();
  // Moves the index from 0 to 1 in memory only. The stored record still has 0, so reading it back
  // makes the next draw return the same entry.
  const float first = Random_Manager::intance->Get_Random_Number();
  rec() = PlayerPrefsPro2::GetClass<GameData>(DataManager::kRecordKey);  // a reload before the next save
  EXPECT_EQ(Random_Manager::intance->Get_Random_Number(), first);
}

}  // namespace
}  // namespace rvd
