// rividudo autoplay: plays a new game headless at 1/60 s frames from the first scene, as a player
// would, on a fresh temporary profile (removed afterwards) or the one given, and prints one line per
// scene change, per action and per thing it looks at with the game time. With --cloud-load, on the
// profile of an earlier run, it loads the cloud saved game back on the lobby's settings page
// instead of saving to it. It stops back in the lobby after the battle's result (exit 0);
// a run that gets stuck on a scene exits 1, as does a profile that can't be opened or written, and
// a run that SIGINT or SIGTERM ends first (the frame ends, the game is paused and the store written,
// as for a play run, and a temporary profile is still removed).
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
#include "engine/core/Current.hpp"
#include "engine/core/Scenes.hpp"
#include "engine/io/App.hpp"
#include "engine/io/Prefs.hpp"
#include "engine/io/PrefsFlusher.hpp"
#include "scenes/SceneRegistry.hpp"

namespace rvd::app {

namespace {

constexpr const char* kUsage =
    "rividudo autoplay [--seed N] [--profile DIR [--cloud-load]] [--language NAME] [--country CODE]";
/// Frame time of the run in real seconds.
constexpr float kFrame = 1.0f / 60.0f;
/// Game seconds after which a run that has not reached its end ends as stuck.
constexpr double kRunLimit = 600.0;

std::string parse(const Args& args, BootOptions& o, autoplay::Plan& plan) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& opt = args[i];
    if (opt == "--cloud-load") {
      plan.cloud_load = true;
      continue;
    }
    if (opt != "--seed" && opt != "--profile" && opt != "--language" && opt != "--country")
      return "unknown option " + opt;
    if (i + 1 >= args.size()) return "option " + opt + " needs a value";
    const std::string& val = args[++i];
    if (opt == "--seed") {
      std::uint64_t s = 0;
      if (!parse_u64(val, s)) return "--seed needs a whole number from 0 to 2^64-1, not '" + val + "'";
      o.seed = s;
    } else if (opt == "--profile") {
      if (val.empty()) return "--profile needs a directory";
      o.profile = val;
    } else if (opt == "--language") {
      if (val.empty()) return "--language needs a language name";
      o.language = val;
    } else {
      o.country = val;  // as the phone's network gives it; empty for none
    }
  }
  // A temporary profile has no cloud saved game to load.
  if (plan.cloud_load && o.profile.empty()) return "--cloud-load needs the --profile of an earlier run";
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
  if (const std::string problem = parse(args, o, plan); !problem.empty()) return usage_error(kUsage, problem);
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
    const auto report = [&] {
      log.print_new(e.log(), stderr);
      return !stop.raised() && !e.app().quit_requested();
    };
    player.begin();
    report();
    code = player.run(kFrame, kRunLimit, report) == autoplay::Autoplay::State::Reached ? 0 : 1;
    if (stop.raised()) e.pause_app();  // as a phone ends a game in the background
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
