// rividudo battle: plays one battle headless (BattleRun). It brings up the carried managers, writes
// "MODE", "STAGE_NUMB" and the --pref settings, loads "Gameplay_Qel" and runs 1/60 s frames, closing
// the battle tutorial as a player would (next page, then the closing button). It prints one line per
// scene state, per unit brought onto the field (with its numbers), per later battle event (deaths,
// units leaving, conditions taken and lost, damage-over-time ticks, heals, skill casts), for the
// result (stars, gold and bonus, the items and materials, the experience) and per save of the
// record, and ends with the battle's state hash. The record is the profile's, or a new game kept in
// memory when no profile is given, past its first-partner choice (area 1, or --partner's). The run
// ends when the result's work is over (after a clear, with the refill's save 2 s after the
// result's); with --pref REPEAT_NUM=N it follows the repeat series through each reload ("scene ..."
// lines) to the result of its last run. Reaching the frame cap first exits 1.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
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
#include "app/pref_option.hpp"
#include "engine/core/Current.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/io/Prefs.hpp"
#include "engine/io/PrefsFlusher.hpp"
#include "scenes/battle/BattleRun.hpp"

namespace rvd::app {

namespace {

constexpr const char* kUsage =
    "rividudo battle --mode M --stage S --seed N [--profile DIR | --partner AREA] [--pref KEY=VALUE ...] [--frames N] "
    "[--log FILE]";
/// The frame cap: ten minutes of play at the runner's 1/60 s frames.
constexpr std::uint64_t kDefaultFrames = 36000;
constexpr int kModes = 12;
/// The first partner's element area of the new game kept in memory, unless --partner names another.
constexpr int kDefaultPartnerArea = 1;
constexpr int kPartnerAreas = 5;

struct BattleOptions {
  std::optional<int> mode;
  std::optional<int> stage;
  std::optional<std::uint64_t> seed;
  std::filesystem::path profile;
  std::optional<int> partner;
  std::vector<PrefAssignment> prefs;
  std::uint64_t frames = kDefaultFrames;
  std::filesystem::path log;
};

constexpr const char* kOptions[] = {"--mode",    "--stage", "--seed",   "--profile",
                                    "--partner", "--pref",  "--frames", "--log"};

std::string parse(const Args& args, BattleOptions& o) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& opt = args[i];
    if (std::find(std::begin(kOptions), std::end(kOptions), opt) == std::end(kOptions))
      return "unknown option " + opt;
    if (i + 1 >= args.size()) return "option " + opt + " needs a value";
    const std::string& val = args[++i];
    int n = 0;
    std::uint64_t u = 0;
    if (opt == "--mode") {
      if (!parse_int(val, n) || n < 1 || n > kModes) return "--mode needs a mode from 1 to 12, not '" + val + "'";
      o.mode = n;
    } else if (opt == "--stage") {
      if (!parse_int(val, n)) return "--stage needs a whole number, not '" + val + "'";
      o.stage = n;
    } else if (opt == "--seed") {
      if (!parse_u64(val, u)) return "--seed needs a whole number from 0 to 2^64-1, not '" + val + "'";
      o.seed = u;
    } else if (opt == "--profile") {
      if (val.empty()) return "--profile needs a directory";
      o.profile = val;
    } else if (opt == "--partner") {
      if (!parse_int(val, n) || n < 1 || n > kPartnerAreas)
        return "--partner needs an element area from 1 to 5, not '" + val + "'";
      o.partner = n;
    } else if (opt == "--pref") {
      PrefAssignment p;
      if (std::string problem = parse_pref(val, p); !problem.empty()) return problem;
      o.prefs.push_back(std::move(p));
    } else if (opt == "--frames") {
      if (!parse_u64(val, u) || u == 0) return "--frames needs a whole number above 0, not '" + val + "'";
      o.frames = u;
    } else if (opt == "--log") {
      if (val.empty()) return "--log needs a file";
      o.log = val;
    }
  }
  if (!o.mode || !o.stage || !o.seed) return "--mode, --stage and --seed are needed";
  if (o.partner && !o.profile.empty()) return "--partner chooses the partner of a new game, not of a profile's record";
  return {};
}

/// An engine on the profile (its store and record), or on a store in memory with a new game.
std::unique_ptr<eng::Engine> make_engine(const BattleOptions& o, ProfileLock& lock) {
  if (!o.profile.empty()) {
    BootOptions boot;
    boot.profile = o.profile;
    boot.seed = o.seed;
    return start_engine(boot, &lock);
  }
  return std::make_unique<eng::Engine>(BattleRun::memory_config(*o.seed));
}

/// Follows the debug log into the --log file.
class LogFile {
 public:
  explicit LogFile(const std::filesystem::path& path) {
    if (!path.empty()) out_.open(path, std::ios::trunc);
  }
  bool failed() const { return out_.is_open() ? !out_.good() : false; }
  bool opened_or_unused(const std::filesystem::path& path) const { return path.empty() || out_.is_open(); }
  void follow(const eng::DebugLog& log) {
    if (!out_.is_open()) return;
    const auto& lines = log.lines();
    const std::uint64_t fresh = log.written() - seen_;
    seen_ = log.written();
    const std::size_t from = fresh < lines.size() ? lines.size() - static_cast<std::size_t>(fresh) : 0;
    for (std::size_t i = from; i < lines.size(); ++i) out_ << lines[i].text << '\n';
    out_.flush();
  }

 private:
  std::ofstream out_;
  std::uint64_t seen_ = 0;
};

}  // namespace

int cmd_battle(const Args& args) {
  BattleOptions o;
  if (const std::string problem = parse(args, o); !problem.empty()) return usage_error(kUsage, problem);
  LogFile log(o.log);
  if (!log.opened_or_unused(o.log)) {
    std::fprintf(stderr, "rividudo: cannot write %s\n", o.log.string().c_str());
    return 1;
  }
  const StopSignals stop;  // from here on a signal ends the run cleanly
  ProfileLock lock;
  const std::unique_ptr<eng::Engine> engine = make_engine(o, lock);
  if (!engine) return 1;
  eng::Engine& e = *engine;
  // The carried managers wake and start (the record loads, or a new game is made) before the battle.
  BattleRun run(e);
  if (std::string why; !run.has_stage(*o.mode, *o.stage, why))
    return usage_error(kUsage, "mode " + std::to_string(*o.mode) + " has no stage " + std::to_string(*o.stage) +
                                   " (" + why + ")");
  // A new game as a player has it once past the first-partner choice, the first thing it asks.
  if (o.profile.empty()) run.choose_first_partner(o.partner.value_or(kDefaultPartnerArea));
  for (const PrefAssignment& p : o.prefs) apply_pref(p);
  run.open(*o.mode, *o.stage);
  log.follow(e.log());

  std::uint64_t frames = 0;
  while (frames < o.frames && !run.finished() && !stop.raised() && run.start_failure().empty()) {
    const std::vector<std::string> lines = run.step();
    for (const std::string& line : lines) std::printf("%s\n", line.c_str());
    if (!lines.empty()) std::fflush(stdout);  // a reader of the pipe sees each event as it happens
    ++frames;
    log.follow(e.log());
  }
  const bool ended = run.finished();
  const bool failed_start = !run.start_failure().empty();
  if (failed_start) {
    std::fprintf(stderr, "rividudo: the battle could not start: %s\n", run.start_failure().c_str());
  } else {
    if (stop.raised()) e.pause_app();  // the game goes to the background, and the system ends it there
    std::printf("%s\n", run.hash_line().c_str());
  }
  std::fflush(stdout);
  e.quit();
  log.follow(e.log());
  int status = 0;
  if (log.failed()) {
    std::fprintf(stderr, "rividudo: the log file %s could not be written\n", o.log.string().c_str());
    status = 1;
  }
  if (e.prefs().dirty()) {
    std::fprintf(stderr, "rividudo: error: the store could not be written (%s); the last changes are lost\n",
                 e.prefs_flusher().reason().c_str());
    status = 1;
  }
  if (failed_start) return 1;
  if (!ended && !stop.raised()) {
    std::fprintf(stderr, "rividudo: the battle did not end within %llu frames\n",
                 static_cast<unsigned long long>(o.frames));
    return 1;
  }
  return status;
}

}  // namespace rvd::app
