// The daily dungeon tickets: allowance by mode, tickets left today, the ticket timers' interval,
// and buying and spending them.
#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>

#include "EconomyScene.hpp"
#include "RulesScene.hpp"
#include "data/record/DataManager.hpp"
#include "rules/DataBaseScript.hpp"

namespace rvd {
namespace {

using testing::EconomyScene;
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

TEST_F(EconomyScene, EachTicketBoughtOnADayCostsMoreGems) {
  const int prices[] = {100, 350, 600, 850};  // after 0, 1, 2 and 3 bought today
  for (int mode : {2, 6, 11}) {
    for (int bought = 0; bought < 4; ++bought) {
      SCOPED_TRACE("mode " + std::to_string(mode) + " bought " + std::to_string(bought));
      record().TICKET_DAILY_BUYED[static_cast<std::size_t>(mode)] = bought;
      EXPECT_EQ(db->Get_Price_Ticket(mode), prices[bought]);
    }
    EXPECT_EQ(db->Get_Max_Ticket_Buyed(mode), 3);
  }
  // A mode outside the record has bought nothing; a stored count at the int limit cannot overflow.
  EXPECT_EQ(db->Get_Price_Ticket(70), 100);
  record().TICKET_DAILY_BUYED[4] = INT_MAX;
  EXPECT_EQ(db->Get_Price_Ticket(4), INT_MAX);
}

TEST_F(EconomyScene, SpendingChargesOnlyTheLimitedModes) {
  for (int mode = -1; mode <= 14; ++mode) {
    SCOPED_TRACE(mode);
    const bool charged = (mode >= 2 && mode <= 8) || mode == 11 || mode == 12;
    const int before = db->Now_Dungeon_Ticket(mode);
    db->to_Use_Ticket(mode);
    EXPECT_EQ(db->Now_Dungeon_Ticket(mode), charged ? before - 1 : before);
    if (mode >= 0) {
      EXPECT_EQ(record().TICKET_DAILY_USED[static_cast<std::size_t>(mode)], charged ? 1 : 0);
    }
  }
  // Mode 1 keeps its 99 however often it is played.
  for (int i = 0; i < 150; ++i) db->to_Use_Ticket(1);
  EXPECT_EQ(db->Now_Dungeon_Ticket(1), 99);
  // Modes beyond the record's counters change nothing.
  record().TICKET_DAILY_USED.resize(10);
  db->to_Use_Ticket(11);
  EXPECT_EQ(record().TICKET_DAILY_USED.size(), 10u);
  // A stored count at the int limit stays there.
  record().TICKET_DAILY_USED[2] = INT_MAX;
  db->to_Use_Ticket(2);
  EXPECT_EQ(record().TICKET_DAILY_USED[2], INT_MAX);
}

TEST_F(EconomyScene, TicketsRunOutAndGoNegativeWhenOverspent) {
  // Mode 6 allows 2 a day; buy 3 and use 5.
  record().TICKET_DAILY_BUYED[6] = 3;
  for (int used = 1; used <= 5; ++used) {
    db->to_Use_Ticket(6);
    SCOPED_TRACE(used);
    EXPECT_EQ(db->Now_Dungeon_Ticket(6), 5 - used);
    EXPECT_EQ(db->Check_Mode_Ticket_On(6), used < 5);
  }
  EXPECT_EQ(db->Get_Price_Ticket(6), 850);
  EXPECT_EQ(db->Get_Day_Buyed_Dungeon_Ticket(6), db->Get_Max_Ticket_Buyed(6));
  // Spending on without a ticket left reads negative and stays off.
  db->to_Use_Ticket(6);
  EXPECT_EQ(db->Now_Dungeon_Ticket(6), -1);
  EXPECT_FALSE(db->Check_Mode_Ticket_On(6));
  // A new day clears both counters.
  record().TICKET_DAILY_BUYED[6] = 0;
  record().TICKET_DAILY_USED[6] = 0;
  EXPECT_EQ(db->Now_Dungeon_Ticket(6), 2);
  EXPECT_TRUE(db->Check_Mode_Ticket_On(6));
}

}  // namespace
}  // namespace rvd
