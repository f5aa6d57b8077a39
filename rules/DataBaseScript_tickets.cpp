// Daily dungeon tickets: how many a mode allows, how many are left, the ticket timers' interval,
// what one more costs, and spending one.
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "data/record/DataManager.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/Numbers.hpp"
#include "rules/RuleInputs.hpp"

namespace rvd {
namespace {

// Tickets per day by game mode 1..12; modes 1, 9 and 10 are never charged, so their 99 is unlimited.
constexpr std::array<int, 13> kTicketsPerDay{1, 99, 4, 4, 4, 10, 2, 2, 4, 99, 99, 7, 4};
constexpr int kTicketsPerDayOtherModes = 1;
constexpr float kTicketInterval = 600.0f;
// Each ticket bought on one day costs 250 gems more than the one before: 100, 350, 600.
constexpr int kTicketFirstPrice = 100;
constexpr int kTicketPriceStep = 250;
constexpr int kTicketsBuyablePerDay = 3;
// Modes whose entry is charged; the adventure (1), the trials (9) and the tower (10) are free.
constexpr std::array<int, 9> kChargedModes{2, 3, 4, 5, 6, 7, 8, 11, 12};

}  // namespace

int DataBaseScript::Max_Dungeon_Ticket(int index_) const {
  if (index_ < 1 || static_cast<std::size_t>(index_) >= kTicketsPerDay.size())
    return kTicketsPerDayOtherModes;
  return kTicketsPerDay[static_cast<std::size_t>(index_)];
}

int DataBaseScript::Get_Day_Buyed_Dungeon_Ticket(int mode_) const {
  return record_entry(DataManager::Instance()->gameData.TICKET_DAILY_BUYED, mode_);
}

int DataBaseScript::Now_Dungeon_Ticket(int index_) const {
  const GameData& d = DataManager::Instance()->gameData;
  // Not clamped: more used than allowed and bought reads as a negative count. 64-bit so that
  // counters from a stored record cannot overflow; the result fits an int again after the clamp.
  const int64_t left = int64_t{Max_Dungeon_Ticket(index_)} + record_entry(d.TICKET_DAILY_BUYED, index_) -
                       record_entry(d.TICKET_DAILY_USED, index_);
  return saturate_to_int(left);
}

float DataBaseScript::Max_Ticket_Time(int /*index_*/) const { return kTicketInterval; }

bool DataBaseScript::Check_Mode_Ticket_On(int mode_) const { return Now_Dungeon_Ticket(mode_) > 0; }

int DataBaseScript::Get_Price_Ticket(int mode_) const {
  return saturate_to_int(int64_t{kTicketPriceStep} * Get_Day_Buyed_Dungeon_Ticket(mode_) + kTicketFirstPrice);
}

int DataBaseScript::Get_Max_Ticket_Buyed(int /*mode_*/) const { return kTicketsBuyablePerDay; }

void DataBaseScript::to_Use_Ticket(int mode_) {
  if (std::find(kChargedModes.begin(), kChargedModes.end(), mode_) == kChargedModes.end()) return;
  std::vector<int32_t>& used = DataManager::Instance()->gameData.TICKET_DAILY_USED;
  if (static_cast<std::size_t>(mode_) >= used.size()) return;
  int32_t& n = used[static_cast<std::size_t>(mode_)];
  // A stored record may already hold the int limit; the count stays there instead of wrapping.
  n = add_saturating_int(n, 1);
}

}  // namespace rvd
