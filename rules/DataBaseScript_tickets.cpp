// Daily dungeon tickets: how many a mode allows, how many are left, and the ticket timers' interval.
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "data/DataManager.hpp"
#include "rules/DataBaseScript.hpp"

namespace rvd {
namespace {

// Tickets per day by game mode 1..12; modes 1, 9 and 10 are never charged, so their 99 is unlimited.
constexpr std::array<int, 13> kTicketsPerDay{1, 99, 4, 4, 4, 10, 2, 2, 4, 99, 99, 7, 4};
constexpr int kTicketsPerDayOtherModes = 1;
constexpr float kTicketInterval = 600.0f;

// Entry `mode_` of a per-mode counter of the record; 0 for a mode outside it.
int entry(const std::vector<int32_t>& counters, int mode_) {
  return mode_ >= 0 && static_cast<std::size_t>(mode_) < counters.size()
             ? counters[static_cast<std::size_t>(mode_)]
             : 0;
}

}  // namespace

int DataBaseScript::Max_Dungeon_Ticket(int index_) const {
  if (index_ < 1 || static_cast<std::size_t>(index_) >= kTicketsPerDay.size())
    return kTicketsPerDayOtherModes;
  return kTicketsPerDay[static_cast<std::size_t>(index_)];
}

int DataBaseScript::Get_Day_Buyed_Dungeon_Ticket(int mode_) const {
  return entry(DataManager::Instance()->gameData.TICKET_DAILY_BUYED, mode_);
}

int DataBaseScript::Now_Dungeon_Ticket(int index_) const {
  const GameData& d = DataManager::Instance()->gameData;
  // Not clamped: more used than allowed and bought reads as a negative count. 64-bit so that
  // counters from a stored record cannot overflow; the result fits an int again after the clamp.
  const int64_t left = int64_t{Max_Dungeon_Ticket(index_)} + entry(d.TICKET_DAILY_BUYED, index_) -
                       entry(d.TICKET_DAILY_USED, index_);
  return static_cast<int>(std::clamp<int64_t>(left, INT32_MIN, INT32_MAX));
}

float DataBaseScript::Max_Ticket_Time(int /*index_*/) const { return kTicketInterval; }

}  // namespace rvd
