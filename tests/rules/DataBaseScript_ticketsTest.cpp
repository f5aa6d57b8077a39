// The daily dungeon tickets: allowance by mode, tickets left today, and the ticket timers' interval.
#include <gtest/gtest.h>

#include <cstdint>

#include "RulesScene.hpp"
#include "data/DataManager.hpp"

namespace rvd {
namespace {

using testing::RulesScene;

TEST_F(RulesScene, DailyTicketAllowanceByMode) {
  const int allowance[] = {1, 99, 4, 4, 4, 10, 2, 2, 4, 99, 99, 7, 4, 1};  // modes 0..13
  for (int mode = 0; mode <= 13; ++mode) {
    SCOPED_TRACE(mode);
    EXPECT_EQ(db->Max_Dungeon_Ticket(mode), allowance[mode]);
    // A new day: nothing bought, nothing used.
    EXPECT_EQ(db->Now_Dungeon_Ticket(mode), allowance[mode]);
    EXPECT_EQ(db->Max_Ticket_Time(mode), 600.0f);
  }
  EXPECT_EQ(db->Max_Dungeon_Ticket(-1), 1);
}

TEST_F(RulesScene, TicketsLeftCountBoughtAndUsedWithoutClamping) {
  struct Case {
    int mode, bought, used, left;
  };
  const Case cases[] = {
      {6, 3, 5, 0},   // bought 3 and used 5 of the day's 2
      {2, 0, 6, -2},  // more used than allowed and bought reads negative
      {5, 1, 0, 11},
      {11, 0, 7, 0},
  };
  GameData& d = DataManager::Instance()->gameData;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    d.TICKET_DAILY_BUYED[static_cast<std::size_t>(c.mode)] = c.bought;
    d.TICKET_DAILY_USED[static_cast<std::size_t>(c.mode)] = c.used;
    EXPECT_EQ(db->Get_Day_Buyed_Dungeon_Ticket(c.mode), c.bought);
    EXPECT_EQ(db->Now_Dungeon_Ticket(c.mode), c.left);
  }
  // Modes outside the record's counters have bought and used nothing.
  EXPECT_EQ(db->Get_Day_Buyed_Dungeon_Ticket(50), 0);
  EXPECT_EQ(db->Get_Day_Buyed_Dungeon_Ticket(-1), 0);
  EXPECT_EQ(db->Now_Dungeon_Ticket(50), 1);
  // Counters from a stored record at the int limits stay inside an int.
  d.TICKET_DAILY_BUYED[3] = INT32_MAX;
  EXPECT_EQ(db->Now_Dungeon_Ticket(3), INT32_MAX);
  d.TICKET_DAILY_BUYED[3] = 0;
  d.TICKET_DAILY_USED[3] = INT32_MIN;
  EXPECT_EQ(db->Now_Dungeon_Ticket(3), INT32_MAX);
}

}  // namespace
}  // namespace rvd
