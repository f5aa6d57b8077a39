// rividudo services: prints what the local game services keep in a profile: whether a sign-in
// succeeds and as whom (by the masked id only), the cloud saved game's time and size, the player's
// best score and rank on each leaderboard, and each achievement. It only looks: the store is
// opened read-only, nothing is created, and a file that does not read is reported, not moved.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/Boot.hpp"
#include "app/Commands.hpp"
#include "app/ProfileLock.hpp"
#include "app/cmd_record.hpp"
#include "app/log_lines.hpp"
#include "data/clock/DateTime.hpp"
#include "scenes/kit/EditorValues.hpp"
#include "shell/services/GPC_SaveLoad.hpp"
#include "shell/services/LocalGameServices.hpp"

namespace rvd::app {

namespace {

// Starts an engine on the profile and lets the local services sign in over a few frames, then
// reads what they keep through the same services object. Each kept item comes back as a problem
// text and an optional value, and the print functions turn these into "does not read", a plain
// "none" or "no score", or the details. A failed sign-in does not stop the later lines, and the
// exit code stays 0 even when a kept item does not read.
constexpr const char* kUsage = "rividudo services [--profile DIR]";
/// Frames after which a started sign-in has been answered.
constexpr int kSignInFrames = 2;

// The order matters: the runtime is initialised, the sign-in started, and only after two frames of
// 1/64 s (0.03125 s of game time) is the result asked for, since the answer arrives while frames
// run.
void print_sign_in(eng::Engine& e, LocalGameServices& services) {
  services.initialise_runtime();
  services.start_sign_in();
  e.run_frames(kSignInFrames, 1.0f / 64.0f);
  if (services.is_signed_in()) {
    std::printf("sign-in: signed in as %s (%s)\n", printable(services.user_name()).c_str(),
                GPC_SaveLoad::Get_String_Fake_Name(services.user_id()).c_str());
  } else {
    std::printf("sign-in: fails\n");
  }
}

void print_saved_game(const LocalGameServices& services) {
  const std::string name(editor::String_Name);
  const auto kept = services.kept_saved_game(name);
  // The problem is tested before the value, so a saved game that does not read is not reported as
  // "none".
  if (!kept.problem.empty()) {
    std::printf("saved game %s: does not read (%s)\n", name.c_str(), kept.problem.c_str());
  } else if (!kept.value) {
    std::printf("saved game %s: none\n", name.c_str());
  } else {
    // The stored time counts seconds from the system clock's epoch: 86400 is the start of 2
    // January 1970 UTC.
    const DateTime time = DateTime::from_utc(std::chrono::system_clock::time_point(std::chrono::seconds(kept.value->modified)), 0);
    std::printf("saved game %s: %s UTC, %zu bytes\n", name.c_str(), time.to_text().c_str(), kept.value->content.size());
  }
}

void print_scores(const LocalGameServices& services, const std::string& player) {
  for (std::size_t slot = 0; slot < editor::A_Rank.size(); ++slot) {
    const std::string board(editor::A_Rank[slot]);
    const auto kept = services.kept_board(board);
    std::string state = "no score";
    if (!kept.problem.empty()) state = "does not read (" + kept.problem + ")";
    if (kept.value) {
      // The rank is the entry's position plus one, so it relies on the board being kept best
      // first: index 2 of 5 entries prints "rank 3 of 5". An empty board leaves "no score".
      for (std::size_t i = 0; i < kept.value->size(); ++i) {
        if ((*kept.value)[i].user_id != player) continue;
        state = std::to_string((*kept.value)[i].score) + " (rank " + std::to_string(i + 1) + " of " +
                std::to_string(kept.value->size()) + ")";
      }
    }
    std::printf("leaderboard %zu %s: %s\n", slot, board.c_str(), state.c_str());
  }
}

void print_achievements(const LocalGameServices& services) {
  const auto kept = services.kept_achievements();
  // Unlike a leaderboard's problem, this one gets a line of its own; the list still follows, with
  // every achievement shown as locked when there is no value.
  if (!kept.problem.empty()) std::printf("achievements: do not read (%s)\n", kept.problem.c_str());
  for (std::size_t slot = 0; slot < editor::A_Achieve.size(); ++slot) {
    const std::string id(editor::A_Achieve[slot]);
    const bool unlocked = kept.value && kept.value->contains(id);
    std::printf("achievement %zu %s: %s\n", slot, id.c_str(), unlocked ? "unlocked" : "locked");
  }
}

}  // namespace

int cmd_services(const Args& args) {
  BootOptions boot;
  boot.read_only = true;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] != "--profile") return usage_error(kUsage, "unknown option " + args[i]);
    if (i + 1 >= args.size() || args[i + 1].empty()) return usage_error(kUsage, args[i] + " needs a value");
    boot.profile = args[++i];
  }
  const std::optional<std::filesystem::path> profile = profile_to_look_at(boot, "store");
  if (!profile) return 1;
  // Declared before the engine, so it is destroyed after it and spans the whole time the store is
  // open.
  const ReadTraces traces(*profile, prefs_file(*profile));
  // Asked before the engine opens the store, so a profile whose first start never made the table
  // gets this short message.
  if (store_has_no_table(prefs_file(*profile))) {
    std::fprintf(stderr, "rividudo: no save record in %s\n", profile->string().c_str());
    return 1;
  }
  const std::unique_ptr<eng::Engine> engine = start_engine(boot);
  if (!engine) return 1;
  const std::shared_ptr<LocalGameServices> services = editor::local_services();
  print_sign_in(*engine, *services);
  print_saved_game(*services);
  // The scores are looked up by the fixed local user id, not the signed-in one, so they print even
  // when the sign-in fails.
  print_scores(*services, std::string(editor::kServicesUserId));
  print_achievements(*services);
  return 0;
}

}  // namespace rvd::app
