/*
 * Checks what the tracking calls in its table do to the game record, and that nothing else in the
 * record moves. Each table row pairs a call with the change it should make. The loop resets the
 * live record to known values, applies the expected change to a separate copy, runs the call and
 * compares the two records whole. Both sides meet in the record of the current DataManager, so the
 * fixture loads its scene and steps a frame before a test runs. A last test takes two counters to
 * the top of the int range.
 */
#include "data/record/TrackingManager.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <optional>

#include "data/record/DataManager.hpp"
#include "data/store/PlayerPrefsPro2.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/testing/Frame.hpp"
#include "engine/testing/TestConfig.hpp"

namespace rvd {
namespace {

struct CounterCase {
  const char* call;
  std::function<void(TrackingManager&)> act;
  std::function<void(GameData&)> expect;  // the change the call makes; everything else stays
};

// A record whose counters already hold something, so that adding and overwriting differ.
GameData busy_record() {
  // No two values set here are equal and none is zero, so a count taken from the wrong field shows
  // in the comparison.
  GameData d;
  d.Infor_PlayTime = 1000.5;
  d.Infor_KillMonster = 40;
  d.Infor_ClearNumber = 7;
  d.Infor_ViewVideo = 3;
  d.Infor_Tame = 9;
  d.Infor_Upgrade_Eq = 11;
  d.Infor_Break = 13;
  d.Infor_Draw = 17;
  d.Infor_Merge = 19;
  d.Infor_Craft = 23;
  d.INAPP_BUY = 2;
  // Slot i starts at 100 + i and 200 + i: daily slot 6 holds 106, which TRK_TAMING must take to
  // 107.
  for (int i = 0; i < 10; ++i) {
    d.Quest_Daily_Value[static_cast<std::size_t>(i)] = 100 + i;
    d.Fast_Quest_Now_Value[static_cast<std::size_t>(i)] = 200 + i;
  }
  return d;
}

class Tracking : public ::testing::Test {
 protected:
  Tracking() : engine_(eng::testing::config()) {
    engine_.scenes().define("Fixture", [](eng::SceneBuilder& b) {
      eng::Obj o = b.object("Managers");
      b.add<DataManager>(o).gameData = busy_record();
      b.add<TrackingManager>(o);
    });
    engine_.scenes().load_now("Fixture");
    engine_.step(eng::testing::kFrame);
  }
  // Returns a reference, so tests set starting values and read results in the live record itself,
  // not in a copy.
  GameData& rec() { return DataManager::Instance()->gameData; }

  eng::Engine engine_;
};

TEST_F(Tracking, EachCallCountsIntoItsStatisticAndQuestCounters) {
  const CounterCase cases[] = {
      {"TRK_TAMING", [](TrackingManager& t) { t.TRK_TAMING(3); },
       [](GameData& d) {
         // The total grows by the amount, 9 + 3 = 12, but the daily quest counts the call once
         // whatever the amount.
         d.Infor_Tame += 3;
         d.Quest_Daily_Value[6] += 1;
       }},
      {"TRK_PlayTime", [](TrackingManager& t) { t.TRK_PlayTime(75); },
       [](GameData& d) { d.Infor_PlayTime += 75; }},
      {"TRK_CLEAR_STAGE_Number", [](TrackingManager& t) { t.TRK_CLEAR_STAGE_Number(); },
       [](GameData& d) { d.Infor_ClearNumber += 1; }},
      {"TRK_KILL_ENEMY", [](TrackingManager& t) { t.TRK_KILL_ENEMY(12); },
       [](GameData& d) {
         d.Infor_KillMonster += 12;
         d.Quest_Daily_Value[1] += 12;
         d.Fast_Quest_Now_Value[1] += 12;
       }},
      {"TRK_KILL_ENEMY_BOSS", [](TrackingManager& t) { t.TRK_KILL_ENEMY_BOSS(2); },
       [](GameData& d) {
         // A boss kill joins the same total as other kills, 40 + 2 = 42, but goes to fast quest
         // slot 2 instead of 1 and to no daily slot.
         d.Infor_KillMonster += 2;
         d.Fast_Quest_Now_Value[2] += 2;
       }},
      {"TRK_UPGRADE", [](TrackingManager& t) { t.TRK_UPGRADE(); },
       [](GameData& d) {
         d.Infor_Upgrade_Eq += 1;
         d.Quest_Daily_Value[2] += 1;
       }},
      {"TRK_BREAK", [](TrackingManager& t) { t.TRK_BREAK(5); }, [](GameData& d) { d.Infor_Break += 5; }},
      {"TRK_DRAW_EQUIPMENT", [](TrackingManager& t) { t.TRK_DRAW_EQUIPMENT(11); },
       [](GameData& d) {
         // The daily quest counts draws and the other two count what was drawn: a draw of 11 takes
         // them from 103 to 104, 203 to 214 and 17 to 28.
         d.Quest_Daily_Value[3] += 1;
         d.Fast_Quest_Now_Value[3] += 11;
         d.Infor_Draw += 11;
       }},
      {"TRK_MERGE_SKIN", [](TrackingManager& t) { t.TRK_MERGE_SKIN(4); },
       [](GameData& d) {
         d.Infor_Merge += 4;
         d.Quest_Daily_Value[4] += 4;
       }},
      {"TRK_CRAFT_EQ", [](TrackingManager& t) { t.TRK_CRAFT_EQ(1); },
       [](GameData& d) {
         d.Infor_Craft += 1;
         d.Quest_Daily_Value[5] += 1;
       }},
      {"TRK_ADS_VIEW", [](TrackingManager& t) { t.TRK_ADS_VIEW(); },
       [](GameData& d) {
         d.Infor_ViewVideo += 1;
         d.Quest_Daily_Value[7] += 1;
         d.Fast_Quest_Now_Value[4] += 1;
       }},
      {"TRK_INAPP_BUY", [](TrackingManager& t) { t.TRK_INAPP_BUY(); }, [](GameData& d) { d.INAPP_BUY += 1; }},
  };
  // A null instance ends the test here, before the loop dereferences it.
  ASSERT_TRUE(TrackingManager::instance);
  for (const CounterCase& c : cases) {
    SCOPED_TRACE(c.call);
    // Without this reset the additions of earlier rows would pile up and the result would depend
    // on the order of the table.
    rec() = busy_record();
    GameData expected = busy_record();
    c.expect(expected);
    c.act(*TrackingManager::instance);
    EXPECT_EQ(first_difference(rec(), expected), "");
  }
  // Counting never saves; the callers do.
  EXPECT_FALSE(PlayerPrefsPro2::HasKey(DataManager::kRecordKey));
}

TEST_F(Tracking, CountersStopAtTheIntLimit) {
  // Adding 5 to INT_MAX - 1 would overflow an int, so the counter has to stop at the limit instead
  // of wrapping to a negative number.
  rec().Infor_KillMonster = INT_MAX - 1;
  rec().Quest_Daily_Value[1] = INT_MAX;
  TrackingManager::instance->TRK_KILL_ENEMY(5);
  EXPECT_EQ(rec().Infor_KillMonster, INT_MAX);
  EXPECT_EQ(rec().Quest_Daily_Value[1], INT_MAX);
  // Slot 1 still holds the fixture's 201 and has room, so it takes the full 5 in the same call
  // that stops the other two.
  EXPECT_EQ(rec().Fast_Quest_Now_Value[1], 201 + 5);
}

}  // namespace
}  // namespace rvd
