// progress_check [--stages MODE:FROM-TO] [--seed N]: plays a player's path through the shipped
// content headless on one new game (see tools/progress/ProgressRun.hpp) and prints one line per
// stage of the range, in order:
//
//   1-10 tries 3 farmed 12 time 41.2 level 11 power 5230
//
// the battles it took to clear the stage, the clears of the stage before it played between them,
// the game time in minutes so far, the hero's level and the team's power after it. A lost try is
// followed by clears of the stage before until the hero gains a level (at most kFarmPerLoss), and a
// stage not cleared in kMaxTries ends the path. Whenever the hero reaches the level at which a mode
// opens, the player tries that mode's first stage at once (`2-1 opens at level 10 tries 1 cleared`,
// or `lost` after kOpeningTries). The last line names the furthest stage of the range cleared
// (`reached 1-30`, or `reached none`). Exit codes: 0 when every stage of the range and every opened
// mode's first stage was cleared, 1 otherwise, 2 for bad usage.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "scenes/kit/EditorValues.hpp"
#include "tools/progress/ProgressRun.hpp"

namespace {

using rvd::progress::ProgressRun;

constexpr const char* kUsage = "usage: progress_check [--stages MODE:FROM-TO] [--seed N]\n";
/// Battles a stage is given before the path ends there.
constexpr int kMaxTries = 20;
/// Clears of the stage before that a lost try is followed by, at most.
constexpr int kFarmPerLoss = 5;
/// Battles a newly opened mode's first stage is given.
constexpr int kOpeningTries = 3;
/// The element area of the first partner (the battle command's default).
constexpr int kPartner = 1;
constexpr int kModes = 12;

struct Options {
  int mode = 1;
  int from = 1;
  int to = 30;
  std::uint64_t seed = 1;
};

template <class T>
bool parse_number(std::string_view text, T& out) {
  const char* end = text.data() + text.size();
  const auto r = std::from_chars(text.data(), end, out);
  return r.ec == std::errc{} && r.ptr == end;
}

/// "MODE:FROM-TO".
bool parse_stages(std::string_view text, Options& o) {
  const std::size_t colon = text.find(':');
  const std::size_t dash = text.find('-', colon == std::string_view::npos ? 0 : colon);
  if (colon == std::string_view::npos || dash == std::string_view::npos) return false;
  return parse_number(text.substr(0, colon), o.mode) && parse_number(text.substr(colon + 1, dash - colon - 1), o.from) &&
         parse_number(text.substr(dash + 1), o.to) && o.mode >= 1 && o.mode <= kModes && o.from >= 1 &&
         o.from <= o.to;
}

bool parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view opt = argv[i];
    if (i + 1 >= argc) return false;
    const std::string_view val = argv[++i];
    if (opt == "--stages") {
      if (!parse_stages(val, o)) return false;
    } else if (opt == "--seed") {
      if (!parse_number(val, o.seed)) return false;
    } else {
      return false;
    }
  }
  return true;
}

std::string stage_name(int mode, int stage) { return std::to_string(mode) + "-" + std::to_string(stage); }

class Path {
 public:
  explicit Path(const Options& o) : o_(o), run_(o.seed, kPartner) {}

  /// Plays the range; true when every stage and every opened mode's first stage was cleared.
  bool play() {
    for (int s = o_.from; s <= o_.to; ++s) {
      if (!run_.has_stage(o_.mode, s)) {
        std::printf("%s is no stage\n", stage_name(o_.mode, s).c_str());
        ok_ = false;
        break;
      }
      if (!clear(s)) {
        ok_ = false;
        break;
      }
      reached_ = s;
    }
    std::printf("reached %s\n", reached_ > 0 ? stage_name(o_.mode, reached_).c_str() : "none");
    return ok_;
  }

 private:
  bool clear(int s) {
    int tries = 0, farmed = 0;
    bool cleared = false;
    while (!cleared && tries < kMaxTries) {
      ++tries;
      cleared = battle(o_.mode, s);
      if (cleared || s <= 1) continue;
      const int level = run_.state().level;
      for (int k = 0; k < kFarmPerLoss && run_.state().level == level; ++k)
        if (battle(o_.mode, s - 1)) ++farmed;
    }
    const rvd::progress::PlayerState st = run_.state();
    std::printf("%s tries %d farmed %d time %.1f level %d power %d%s\n", stage_name(o_.mode, s).c_str(), tries, farmed,
                run_.game_seconds() / 60.0, st.level, st.power, cleared ? "" : " not cleared");
    std::fflush(stdout);
    return cleared;
  }

  /// One battle, then the first stage of every mode the hero's level has opened since.
  bool battle(int mode, int stage) {
    const bool cleared = run_.play(mode, stage).cleared;
    open_modes();
    return cleared;
  }

  void open_modes() {
    for (int m = 2; m <= kModes; ++m) {
      const int level = rvd::editor::LV_UNLOCK_MODE[static_cast<std::size_t>(m)];
      if (opened_[static_cast<std::size_t>(m)] || run_.state().level < level) continue;
      opened_[static_cast<std::size_t>(m)] = true;
      int tries = 0;
      bool cleared = false;
      while (!cleared && tries < kOpeningTries) {
        ++tries;
        cleared = run_.play(m, 1).cleared;
      }
      std::printf("%s opens at level %d tries %d %s\n", stage_name(m, 1).c_str(), level, tries,
                  cleared ? "cleared" : "lost");
      std::fflush(stdout);
      if (!cleared) ok_ = false;
    }
  }

  Options o_;
  ProgressRun run_;
  std::vector<bool> opened_ = std::vector<bool>(kModes + 1, false);
  int reached_ = 0;
  bool ok_ = true;
};

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!parse(argc, argv, o)) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  Path path(o);
  return path.play() ? 0 : 1;
}
