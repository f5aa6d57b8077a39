// A read of the network clock, as the idle mine makes two of every frame: with the server's answer in
// hand and while the exchange is still out. Both must cost microseconds, never a wait for the server.
#include <benchmark/benchmark.h>

#include <memory>

#include "data/clock/Time_Manager_Main.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/net/FakeSntp.hpp"
#include "engine/testing/TestConfig.hpp"

namespace {

constexpr float kDt = 1.0f / 60.0f;
// Transmit seconds of 2025-06-01 00:00:00 UTC.
constexpr uint32_t kSeconds2025 = 3957724800u;
// Frames the scripted server takes to answer; more than any benchmark run lasts when it must not.
constexpr int kNeverAnswers = 1 << 30;

void read_clock(benchmark::State& state, bool answered) {
  eng::Config c = eng::testing::config();
  auto sntp = std::make_unique<eng::net::FakeSntp>();
  sntp->reply(eng::net::NtpTimestamp{kSeconds2025, 0});
  sntp->frames = answered ? 1 : kNeverAnswers;
  c.sntp = std::move(sntp);
  eng::Engine e(std::move(c));
  e.scenes().define("bench", [](eng::SceneBuilder& b) { b.add<rvd::Time_Manager_Main>(b.object("clock")); });
  e.scenes().load_now("bench");
  e.run_frames(3, kDt);
  rvd::Time_Manager_Main& clock = *rvd::Time_Manager_Main::instance;
  if (clock.on_network_time() != answered) state.SkipWithError("the clock is not in the state to measure");
  for (auto _ : state) benchmark::DoNotOptimize(clock.Check_Change_Time(clock.Check_Now_Time()));
  state.SetItemsProcessed(2 * state.iterations());
}

void BM_MineReadsWithNetworkBase(benchmark::State& state) { read_clock(state, true); }
void BM_MineReadsWhileServerIsAsked(benchmark::State& state) { read_clock(state, false); }
BENCHMARK(BM_MineReadsWithNetworkBase);
BENCHMARK(BM_MineReadsWhileServerIsAsked);

}  // namespace

BENCHMARK_MAIN();
