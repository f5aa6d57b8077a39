// The power check of every lobby commit and the automatic team choice, on a late-game record of the
// shipped content: every monster, item and collection entry owned, levelled to its cap and, where
// the item has a slot or a worn flag, equipped. Every stat total a monster's final stats read sums
// the equipped items, the collections, the charms, the proficiency and the element-bound item
// abilities, so this record makes each of those walks as long as the content allows.
#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "data/record/GameData.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/ItemKindModel.hpp"
#include "tests/support/LateGame.hpp"

namespace {

/// Souls of every monster: as many as the record's spare copies.
constexpr int kSpareCopies = rvd::testing::LateGame::kSpareCopies;
/// The hero's four stats after a long game of stat points.
constexpr int kHeroStat = 300;
/// The team of the power check: the last monster of the first four element blocks.
constexpr std::array<int, rvd::ItemKindModel::kFightingSlots> kTeam = {25, 50, 75, 100};

/// The shared late-game record, with what makes the power walks longest on top: every monster's
/// souls and kills, every material, the hero's stats after a long game, and a team of four elements.
class LateGame : public rvd::testing::LateGame {
 public:
  LateGame() {
    rvd::GameData& g = record();
    for (int i = 1; i <= db().max_item_index(rvd::EquipmentType::Monster); ++i) {
      g.Mon_Soul[static_cast<std::size_t>(i)] = kSpareCopies;
      g.KILL_MON[static_cast<std::size_t>(i)] = 1000000;
    }
    for (double& m : g.Material_Have) m = 1000.0;
    for (std::size_t s = 0; s < 4; ++s) g.Staus_Abiliy[s] = kHeroStat;
    for (std::size_t s = 0; s < kTeam.size(); ++s) g.Equiped_0_Mon[s] = kTeam[s];
  }
};

/// Team power of four monsters of four elements: what every lobby commit computes.
void BM_TeamPower(benchmark::State& state) {
  LateGame game;
  int power = 0;
  for (auto _ : state) {
    power = game.qel().Get_Total_Team_Power();
    benchmark::DoNotOptimize(power);
  }
  state.counters["power"] = static_cast<double>(power);
}
BENCHMARK(BM_TeamPower)->Unit(benchmark::kMicrosecond);

/// The automatic team choice among all 125 owned monsters.
void BM_AutoSelect(benchmark::State& state) {
  LateGame game;
  for (auto _ : state) {
    game.qel().ToEquip_Monster_Auto_Select();
    benchmark::DoNotOptimize(game.record().Equiped_0_Mon.data());
  }
  std::string picks;
  for (int s = 0; s < rvd::ItemKindModel::kFightingSlots; ++s)
    picks += (s ? " " : "") + std::to_string(game.record().Equiped_0_Mon[static_cast<std::size_t>(s)]);
  state.SetLabel("team " + picks);
  state.counters["team_power"] = static_cast<double>(game.qel().Get_Total_Team_Power());
}
BENCHMARK(BM_AutoSelect)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
