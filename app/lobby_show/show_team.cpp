// rividudo lobby --show team: the four team slots as the monster panel shows them (the monster
// with its name, level, grade and power, or empty), then the team's power.
#include <cstdio>
#include <string>

#include "app/lobby_show/Shows.hpp"
#include "app/log_lines.hpp"
#include "engine/core/Engine.hpp"
#include "rules/DataBaseScript_QEL.hpp"

namespace rvd::app::lobby_show {

namespace {
/// The team slots the panel shows and that fight.
constexpr int kTeamSlots = 4;
}  // namespace

int print_team(eng::Engine& /*e*/, const Words& /*words*/) {
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  if (!qel) {
    std::fprintf(stderr, "rividudo: the lobby has no rules\n");
    return 1;
  }
  for (int slot = 0; slot < kTeamSlots; ++slot) {
    const int m = qel->Get_Monster_Equiped(slot);
    if (m <= 0) {
      std::printf("slot %d: empty\n", slot);
      continue;
    }
    std::printf("slot %d: %s, level %d, grade %d, power %d\n", slot,
                printable(qel->Get_String_Equipment_Name(0, m)).c_str(), qel->Get_Level_by_mon_index(m),
                qel->Get_Grade_by_mon_index(m), qel->Get_Power_Monster_with_Passive(m));
  }
  std::printf("team power: %d\n", qel->Get_Total_Team_Power());
  return 0;
}

}  // namespace rvd::app::lobby_show
