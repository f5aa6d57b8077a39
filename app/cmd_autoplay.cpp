// rividudo autoplay: plays a new game headless at 1/60 s frames from the first scene, as a player
// would, on a fresh temporary profile (removed afterwards) or the one given, and prints one line per
// scene change, per action and per thing it looks at with the game time. With --cloud-load, on the
// profile of an earlier run, it loads the cloud saved game back on the lobby's settings page
// instead of saving to it. With --runs N it plays N runs one after another (lobby, map, the stage
// the map marks next, back to the lobby). It stops back in the lobby after the last battle's
// result (exit 0);
// a run that gets stuck on a scene exits 1, as does a profile that can't be opened or written, and
// a run that SIGINT or SIGTERM ends first (the frame ends, the game is paused and the store written,
// as for a play run, and a temporary profile is still removed). With --window a person can watch it
// play in a window on the desktop, at 60 frames a second of real time (--speed X: X times as fast);
// closing the window ends it as SIGTERM does. --screenshot FILE --frames N stops it after frame N
// and writes the picture then (offscreen when there is no --window); that run exits 0.
#include <stdlib.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "app/Boot.hpp"
#include "app/Commands.hpp"
#include "app/ProfileLock.hpp"
#include "app/StopSignals.hpp"
#include "app/autoplay/Autoplay.hpp"
#include "app/log_lines.hpp"
#include "app/window/GameWindow.hpp"
#include "engine/core/Current.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Scenes.hpp"
#include "engine/io/App.hpp"
#include "engine/render/RenderView.hpp"
#include "engine/io/Prefs.hpp"
#include "engine/io/PrefsFlusher.hpp"
#include "scenes/SceneRegistry.hpp"

namespace rvd::app {

namespace {

constexpr const char* kUsage =
    "rividudo autoplay [--seed N] [--runs N] [--profile DIR [--cloud-load]] [--language NAME] [--country CODE] "
    "[--window [--speed X]] [--screenshot FILE --frames N]";
/// The fastest --speed: a hundred game frames per real one is more than a person can follow.
constexpr double kMaxSpeed = 100;
/// Frame time of the run in real seconds.
constexpr float kFrame = 1.0f / 60.0f;
/// Game seconds each run is given; a play that has not reached its end by runs x this ends as stuck.
/// A later lobby visit goes through every screen its level opens, tab by tab, which takes a while.
constexpr double kRunLimit = 1800.0;
/// The most runs one play takes.
constexpr std::uint64_t kMaxRuns = 1000;

std::string parse(const Args& args, BootOptions& o, autoplay::Plan& plan, WindowChoice& w) {
  bool speed_given = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& opt = args[i];
    if (opt == "--cloud-load") {
      plan.cloud_load = true;
      continue;
    }
    if (opt == "--window") {
      w.on_display = true;
      continue;
    }
    if (opt != "--seed" && opt != "--profile" && opt != "--language" && opt != "--country" && opt != "--speed" &&
        opt != "--screenshot" && opt != "--frames" && opt != "--runs")
      return "unknown option " + opt;
    if (i + 1 >= args.size()) return "option " + opt + " needs a value";
    const std::string& val = args[++i];
    if (opt == "--seed") {
      std::uint64_t s = 0;
      if (!parse_u64(val, s)) return "--seed needs a whole number from 0 to 2^64-1, not '" + val + "'";
      o.seed = s;
    } else if (opt == "--runs") {
      std::uint64_t n = 0;
      if (!parse_u64(val, n) || n == 0 || n > kMaxRuns)
        return "--runs needs a whole number from 1 to 1000, not '" + val + "'";
      plan.runs = static_cast<int>(n);
    } else if (opt == "--profile") {
      if (val.empty()) return "--profile needs a directory";
      o.profile = val;
    } else if (opt == "--speed") {
      if (!parse_double(val, w.speed) || !(w.speed > 0) || w.speed > kMaxSpeed)
        return "--speed needs a number above 0 and at most 100, not '" + val + "'";
      speed_given = true;
    } else if (opt == "--screenshot") {
      if (val.empty()) return "--screenshot needs a file";
      w.shot = val;
    } else if (opt == "--frames") {
      std::uint64_t n = 0;
      if (!parse_u64(val, n) || n == 0) return "--frames needs a whole number from 1, not '" + val + "'";
      w.shot_frame = n;
    } else if (opt == "--language") {
      if (val.empty()) return "--language needs a language name";
      o.language = val;
    } else {
      o.country = val;  // as the phone's network gives it; empty for none
    }
  }
  // A temporary profile has no cloud saved game to load.
  if (plan.cloud_load && o.profile.empty()) return "--cloud-load needs the --profile of an earlier run";
  if (speed_given && !w.on_display) return "--speed needs --window";
  if (w.shot.has_value() != w.shot_frame.has_value()) return "--screenshot and --frames go together";
  return {};
}

/// A fresh directory under the system's temporary directory, removed with everything in it.
class TemporaryProfile {
 public:
  TemporaryProfile() {
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) return;
    std::string pattern = (base / "rividudo-autoplay-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~TemporaryProfile() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  TemporaryProfile(const TemporaryProfile&) = delete;
  TemporaryProfile& operator=(const TemporaryProfile&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace

int cmd_autoplay(const Args& args) {
  BootOptions o;
  autoplay::Plan plan;
  WindowChoice w;
  if (const std::string problem = parse(args, o, plan, w); !problem.empty()) return usage_error(kUsage, problem);
  std::unique_ptr<eng::window::Window> window;
  if (w.wanted()) {
    std::string problem;
    window = open_game_window(o.screen_w, o.screen_h, w.on_display, problem);
    if (!window) {
      std::fprintf(stderr, "rividudo: the window can't be opened: %s\n", problem.c_str());
      return 1;
    }
  }
  const std::uint64_t seed =
      o.seed ? *o.seed
             : static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  o.seed = seed;

  std::unique_ptr<TemporaryProfile> temporary;
  if (o.profile.empty()) {
    temporary = std::make_unique<TemporaryProfile>();
    if (temporary->path().empty()) {
      std::fprintf(stderr, "rividudo: cannot make a temporary profile\n");
      return 1;
    }
    o.profile = temporary->path();
  }
  std::printf("autoplay: seed %llu, profile %s%s\n", static_cast<unsigned long long>(seed),
              o.profile.string().c_str(), temporary ? " (temporary)" : "");
  std::fflush(stdout);

  int code = 1;
  {
    const StopSignals stop;
    ProfileLock lock;
    const std::unique_ptr<eng::Engine> engine = start_engine(o, &lock);
    if (!engine) return 1;
    eng::Engine& e = *engine;
    SceneRegistry::define_all(e.scenes());

    autoplay::Autoplay player(
        e, seed,
        [](const std::string& line) {
          std::printf("%s\n", line.c_str());
          std::fflush(stdout);
        },
        plan);
    // The game's own warnings and errors go to standard error, beside the transcript.
    LogFollower log;
    FramePace pace(w.speed);
    std::uint64_t frames = 0;
    bool shot_due = false;
    // Run after every frame: the log, the window (watched, never touched: the run plays by
    // itself), and whether to go on.
    const auto report = [&] {
      log.print_new(e.log(), stderr);
      ++frames;
      if (window && w.on_display) {
        window->pump(e, /*touch=*/false);
        if (pace.wait(frames)) window->draw(e.view());
      }
      if (w.shot_frame && frames >= *w.shot_frame) {
        shot_due = true;
        return false;
      }
      return !stop.raised() && !e.app().quit_requested() && !(window && window->closed());
    };
    player.begin();
    log.print_new(e.log(), stderr);
    code = player.run(kFrame, kRunLimit * plan.runs, report) == autoplay::Autoplay::State::Reached ? 0 : 1;
    if (shot_due) {
      const std::string problem = take_screenshot(*window, e, *w.shot);
      if (problem.empty()) {
        std::printf("autoplay: screenshot %s after frame %llu\n", w.shot->string().c_str(),
                    static_cast<unsigned long long>(frames));
        code = 0;
      } else {
        std::fprintf(stderr, "rividudo: the screenshot can't be written: %s\n", problem.c_str());
      }
    } else if (w.shot) {
      std::fprintf(stderr, "rividudo: no screenshot: the run ended before frame %llu\n",
                   static_cast<unsigned long long>(*w.shot_frame));
    }
    // As a phone ends a game in the background.
    if (!shot_due && (stop.raised() || (window && window->closed()))) e.pause_app();
    e.quit();
    if (e.prefs().dirty()) {
      std::fprintf(stderr,
                   "rividudo: error: the store could not be written (%s); the last changes are lost\n",
                   e.prefs_flusher().reason().c_str());
      code = 1;
    }
  }  // the engine and the lock go before a temporary profile is removed
  return code;
}

}  // namespace rvd::app
