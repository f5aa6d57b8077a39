// rividudo play: plays from the first scene with the shipped content on a profile, printing every
// scene change ("scene: <name>"), every consent panel that opens ("consent: ..."), every link the game
// opens ("link: <url>") and every warning and error line of the debug log, until its limit
// (frames or game seconds), until the game quits, or until SIGINT or SIGTERM, which end the run the
// way a phone ends a closed game (the pause hooks save). With --window it plays in a window on the
// desktop in real time, taking the mouse as the touch and Escape and Backspace as the back key;
// closing the window ends it as SIGTERM does. --screenshot FILE writes the picture after the last
// of --frames N (offscreen when there is no --window). One run per profile at a time; a run whose
// store could not be written at the end, or whose window can't be opened, exits 1.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/Boot.hpp"
#include "app/Commands.hpp"
#include "app/ProfileLock.hpp"
#include "app/StopSignals.hpp"
#include "app/clock_line.hpp"
#include "app/cmd_record.hpp"
#include "app/consent_line.hpp"
#include "app/device_info.hpp"
#include "app/log_lines.hpp"
#include "app/pref_option.hpp"
#include "app/window/GameWindow.hpp"
#include "engine/core/Current.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Scenes.hpp"
#include "engine/core/Time.hpp"
#include "engine/io/App.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/io/Prefs.hpp"
#include "engine/io/PrefsFlusher.hpp"
#include "scenes/SceneRegistry.hpp"
#include "shell/flow/State_Manager.hpp"

namespace rvd::app {

namespace {

constexpr const char* kUsage =
    "rividudo [play] [--profile DIR] [--seed N] [--dt S] [--frames N | --seconds S] [--assets DIR] "
    "[--language NAME] [--country CODE] [--screen WxH] [--pref KEY=VALUE]... [--window] "
    "[--screenshot FILE --frames N]";
/// Frame time of the headless runner in real seconds.
constexpr double kDefaultDt = 1.0 / 60.0;

struct PlayOptions {
  BootOptions boot;
  double dt = kDefaultDt;
  std::optional<std::uint64_t> frames;
  std::optional<double> seconds;
  std::vector<PrefAssignment> prefs;
  WindowChoice window;
};

constexpr const char* kOptions[] = {"--profile", "--assets",   "--seed",    "--dt",     "--frames",
                                    "--seconds", "--language", "--country", "--screen", "--pref",
                                    "--screenshot"};

/// Parses the options; returns an empty text on success, else what is wrong.
std::string parse(const Args& args, PlayOptions& o) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& opt = args[i];
    if (opt == "--window") {
      o.window.on_display = true;
      continue;
    }
    if (std::find(std::begin(kOptions), std::end(kOptions), opt) == std::end(kOptions))
      return "unknown option " + opt;
    if (i + 1 >= args.size()) return "option " + opt + " needs a value";
    const std::string& val = args[++i];
    if (opt == "--profile") {
      if (val.empty()) return "--profile needs a directory";
      o.boot.profile = val;
    } else if (opt == "--assets") {
      if (val.empty()) return "--assets needs a directory";
      o.boot.assets = val;
    } else if (opt == "--seed") {
      std::uint64_t s = 0;
      if (!parse_u64(val, s)) return "--seed needs a whole number from 0 to 2^64-1, not '" + val + "'";
      o.boot.seed = s;
    } else if (opt == "--dt") {
      double d = 0;
      // The frame runs on a float: a step that rounds to zero there would never reach --seconds.
      if (!parse_double(val, d) || static_cast<float>(d) <= 0.0f || d > 1.0)
        return "--dt needs seconds above 0 and at most 1, not '" + val + "'";
      o.dt = d;
    } else if (opt == "--frames") {
      std::uint64_t n = 0;
      if (!parse_u64(val, n)) return "--frames needs a whole number, not '" + val + "'";
      o.frames = n;
    } else if (opt == "--language") {
      if (val.empty()) return "--language needs a language name";
      o.boot.language = val;
    } else if (opt == "--country") {
      o.boot.country = val;  // the network's country code as the phone would give it; "" for none
    } else if (opt == "--screen") {
      if (!parse_screen(val, o.boot.screen_w, o.boot.screen_h))
        return "--screen needs WIDTHxHEIGHT in pixels, not '" + val + "'";
    } else if (opt == "--pref") {
      PrefAssignment p;
      if (std::string problem = parse_pref(val, p); !problem.empty()) return problem;
      o.prefs.push_back(std::move(p));
    } else if (opt == "--screenshot") {
      if (val.empty()) return "--screenshot needs a file";
      o.window.shot = val;
    } else if (opt == "--seconds") {
      double s = 0;
      if (!parse_double(val, s) || s < 0.0)
        return "--seconds needs game seconds of 0 or more, not '" + val + "'";
      o.seconds = s;
    }
  }
  if (o.frames && o.seconds) return "give --frames or --seconds, not both";
  if (o.window.shot && !o.frames) return "--screenshot needs --frames N, the frame after which it is taken";
  o.window.shot_frame = o.frames;
  // The game's clocks add the frame time to float seconds. A frame too small to move such a clock
  // at the limit leaves them standing still before it, and the run would in effect never end.
  if (o.seconds) {
    const float limit = static_cast<float>(*o.seconds);
    if (limit > 0.0f && limit + static_cast<float>(o.dt) == limit)
      return "--dt is too small for the game's clocks to ever reach --seconds";
  }
  return {};
}


}  // namespace

int cmd_play(const Args& args) {
  PlayOptions o;
  if (const std::string problem = parse(args, o); !problem.empty()) return usage_error(kUsage, problem);

  std::unique_ptr<eng::window::Window> window;
  if (o.window.wanted()) {
    std::string problem;
    window = open_game_window(o.boot.screen_w, o.boot.screen_h, o.window.on_display, problem);
    if (!window) {
      std::fprintf(stderr, "rividudo: the window can't be opened: %s\n", problem.c_str());
      return 1;
    }
  }

  const StopSignals stop;  // from here on a signal ends the run cleanly
  ProfileLock lock;        // held until the engine has written its last change
  const std::unique_ptr<eng::Engine> engine = start_engine(o.boot, &lock);
  if (!engine) return 1;
  eng::Engine& e = *engine;
  SceneRegistry::define_all(e.scenes());

  std::uint64_t seen_loads = 0;
  LogFollower log;
  std::size_t seen_links = 0;
  int consent_panel = 0;
  const auto report = [&] {
    if (e.scenes().load_count() != seen_loads) {
      seen_loads = e.scenes().load_count();
      std::printf("scene: %s\n", e.scenes().active_name().c_str());
    }
    print_consent_panel(consent_panel);
    // The opener takes only web links without blanks or control characters, so each is one line.
    for (const auto& links = e.app().opened_urls(); seen_links < links.size(); ++seen_links)
      std::printf("link: %s\n", links[seen_links].c_str());
    log.print_new(e.log(), stdout);
    std::fflush(stdout);
  };

  for (const PrefAssignment& p : o.prefs) apply_pref(p);  // developers' settings, before the first scene
  e.scenes().load_now(SceneRegistry::first_scene());  // the first scene brings up the carried managers
  bool player_shown = false;
  bool clock_shown = false;
  report();
  const float dt = static_cast<float>(o.dt);
  const RunEnd end = run_frames(
      e, dt, window.get(), o.window.on_display,
      [&](std::uint64_t frame) {
        return (o.frames && frame >= *o.frames) ||
               (o.seconds && e.time().now() >= *o.seconds - eng::Time::kTolerance);
      },
      [&] { return stop.raised(); },
      [&] {
        report();
        print_player_once(player_shown);
        print_clock_once(clock_shown);
      });
  int code = 0;
  if (o.window.shot && end == RunEnd::Limit) {
    if (const std::string problem = take_screenshot(*window, e, *o.window.shot); !problem.empty()) {
      std::fprintf(stderr, "rividudo: the screenshot can't be written: %s\n", problem.c_str());
      code = 1;
    }
  } else if (o.window.shot) {
    std::fprintf(stderr, "rividudo: no screenshot: the run ended before frame %llu\n",
                 static_cast<unsigned long long>(*o.window.shot_frame));
  }
  print_clock_once(clock_shown, /*run_ended=*/true);
  e.quit();
  report();
  if (e.prefs().dirty()) {
    std::fprintf(stderr, "rividudo: error: the store could not be written (%s); the last changes are lost\n",
                 e.prefs_flusher().reason().c_str());
    return 1;
  }
  return code;
}

}  // namespace rvd::app
