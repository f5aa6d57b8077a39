// The window's cost.
//
// BM_WindowFrame: drawing one frame of the battle scene's view into the window at its default size
// (the 1080 x 1920 phone at 40 %, 432 x 768) with the software renderer, offscreen: the world's
// sprites, the HUD's widgets and their names, as a frame of a play run draws them. The battle is the
// main stage line's first, on a new player's record after the first-partner choice, played to
// 10 s into the fight. The target is under 4 ms a frame, so that 60 frames a second hold with room
// for the step. Only the drawing is timed; the view is taken once (it changes nothing).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/window/GameWindow.hpp"
#include "engine/core/Config.hpp"
#include "engine/core/Engine.hpp"
#include "engine/io/DeviceInfo.hpp"
#include "engine/io/Prefs.hpp"
#include "engine/render/RenderView.hpp"
#include "scenes/battle/BattleRun.hpp"

namespace {

constexpr int kMode = 1;
constexpr int kStage = 1;
constexpr int kPartnerArea = 1;
constexpr std::uint64_t kSeed = 7;
/// Frames into the battle when it is drawn: its units are on the field and fighting.
constexpr int kFramesIn = 600;

void BM_WindowFrame(benchmark::State& state) {
  eng::Engine e(rvd::BattleRun::memory_config(kSeed));
  rvd::BattleRun run(e);
  run.choose_first_partner(kPartnerArea);
  e.prefs().set_int("AUTO_TAME", 1);
  run.open(kMode, kStage);
  for (int i = 0; i < kFramesIn && !run.ended(); ++i) run.step();
  std::string error;
  const std::unique_ptr<eng::window::Window> window =
      rvd::app::open_game_window(e.device().screen_w, e.device().screen_h, false, error);
  if (!window) {
    state.SkipWithError(error.c_str());
    return;
  }
  const eng::RenderView view = e.view();
  for (auto _ : state) window->draw(view);
  state.counters["sprites"] = static_cast<double>(view.sprites().size());
  state.counters["widgets"] = static_cast<double>(view.widgets().size());
  state.counters["window_w"] = window->width();
  state.counters["window_h"] = window->height();
}
BENCHMARK(BM_WindowFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
