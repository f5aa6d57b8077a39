/*
 * Answers game-service requests from files that are read afresh for each request; beyond the
 * settings, memory holds just the sign-in state, the session number and the screens shown. Calls
 * build on each other: the run time is started, a sign-in then finishes on a later frame, and only
 * after that do requests pass refusal. A request with an answer does its file work at once and
 * posts the result, refused or not. Changes go through load first, because load decides whether
 * the present file may be replaced.
 */
#include "shell/services/LocalGameServices.hpp"

#include <algorithm>
#include <chrono>
#include <exception>
#include <memory>
#include <utility>

#include "engine/core/Engine.hpp"
#include "engine/io/Clock.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/io/Prefs.hpp"

namespace rvd {
namespace {

using Files = LocalServicesFiles;

constexpr const char* kNotRunning = "the game services are not running";
constexpr const char* kNotSignedIn = "not signed in";
constexpr const char* kNotOpen = "the saved game is not open";
constexpr const char* kRefusedName = "the name is refused: only letters, digits, '-', '_' and '.' are allowed";

void log_info(const std::string& text) { eng::log().info("game services: " + text); }
void log_warning(const std::string& text) { eng::log().warning("game services: " + text); }
void log_error(const std::string& text) { eng::log().error("game services: " + text); }

}  // namespace

LocalGameServices::LocalGameServices() = default;

LocalGameServices::LocalGameServices(Settings settings) : settings_(std::move(settings)) {}

void LocalGameServices::initialise_runtime() {
  if (runtime_) return;
  runtime_ = true;
  log_info("run time started");
}

void LocalGameServices::start_sign_in() {
  // signing_in_ stays set until finish_sign_in runs, so a second call in between posts no second
  // completion.
  if (signed_in_ || signing_in_) return;
  if (!runtime_) {
    log_warning("sign-in refused: the run time is not started");
    return;
  }
  signing_in_ = true;
  log_info("signing in");
  // The posted call holds a weak handle, so a pending sign-in does not keep the services alive; if
  // they are gone by then, lock gives null and nothing happens.
  std::weak_ptr<GameServices> weak = weak_from_this();
  post_on_later_frame([weak] {
    if (const std::shared_ptr<GameServices> self = weak.lock()) static_cast<LocalGameServices&>(*self).finish_sign_in();
  });
}

void LocalGameServices::finish_sign_in() {
  // Cleared before either early return, so that a failed sign-in can be tried again.
  signing_in_ = false;
  if (!settings_.sign_in_succeeds) {
    log_info("sign-in failed");
    return;
  }
  // The id goes into the leaderboard files, so one that could break them never signs in.
  if (!Files::is_unreserved(settings_.user_id)) {
    log_warning("sign-in failed: the player id setting is not made of unreserved characters");
    return;
  }
  signed_in_ = true;
  log_info("signed in");
}

void LocalGameServices::sign_out() {
  if (!signed_in_) return;
  signed_in_ = false;
  ++session_;  // closes every saved game opened so far
  log_info("signed out");
}

std::string LocalGameServices::user_name() const { return signed_in_ ? settings_.user_name : std::string(); }

std::string LocalGameServices::user_id() const { return signed_in_ ? settings_.user_id : std::string(); }

// The first reason found wins, in the order run time, sign-in, name. The name check matters for
// what follows, since callers put a name that passed into file names.
std::string LocalGameServices::refusal(const std::string& name) const {
  if (!runtime_) return kNotRunning;
  if (!signed_in_) return kNotSignedIn;
  if (!Files::is_unreserved(name)) return kRefusedName;
  return {};
}

// ---- saved games ---------------------------------------------------------------------------------

void LocalGameServices::open_saved_game(const std::string& name, OpenAnswer answer) {
  SavedGameOpened out;
  out.error = refusal(name);
  if (out.error.empty()) {
    const Loaded<Files::SavedGameFile> kept = load(Files::saved_game_file(name), &Files::read_saved_game);
    out.error = kept.problem;
    // A saved game never written opens as a new one, made now; it holds no data until written.
    out.game = {name, kept.value ? kept.value->modified : now_seconds(), session_};
  }
  // The handle was filled in even when load reported a problem; a failed answer must not carry one
  // that is_open would accept.
  if (!out.error.empty()) out.game = {};
  post([answer = std::move(answer), out = std::move(out)] { answer(out); });
}

// A handle counts only within the sign-in that made it. With session_ at 1, a game opened then
// carries 1; a sign-out moves session_ to 2, and the handle stays closed even after signing in
// again. A default SavedGame has session 0 and an empty name, so it is never open.
bool LocalGameServices::is_open(const SavedGame& game) const {
  return signed_in_ && game.session == session_ && !game.name.empty();
}

void LocalGameServices::write_saved_game(const SavedGame& game, std::vector<std::uint8_t> data, WriteAnswer answer) {
  SavedGameWritten out;
  out.error = refusal(game.name);
  if (out.error.empty() && !is_open(game)) out.error = kNotOpen;
  if (out.error.empty()) {
    const std::string file = Files::saved_game_file(game.name);
    // Read first: a kept file that does not read goes aside before the new content replaces it.
    const Loaded<Files::SavedGameFile> kept = load(file, &Files::read_saved_game);
    // With a problem the present file is still in its place and must not be overwritten, so the
    // write is skipped.
    out.error = kept.problem;
    if (out.error.empty()) {
      const Files::SavedGameFile written{now_seconds(), std::string(data.begin(), data.end())};
      try {
        eng::prefs().write_beside(file, Files::write_saved_game(written));
        // Reached only when write_beside did not throw, so a failed write answers with an empty
        // handle and no new time.
        out.game = game;
        out.game.modified = written.modified;
      } catch (const std::exception& e) {
        out.error = std::string("the saved game could not be written: ") + e.what();
      }
    }
  }
  post([answer = std::move(answer), out = std::move(out)] { answer(out); });
}

void LocalGameServices::read_saved_game(const SavedGame& game, ReadAnswer answer) {
  SavedGameRead out;
  out.error = refusal(game.name);
  if (out.error.empty() && !is_open(game)) out.error = kNotOpen;
  if (out.error.empty()) {
    const Loaded<Files::SavedGameFile> kept = load(Files::saved_game_file(game.name), &Files::read_saved_game);
    out.error = kept.problem;
    out.game = game;
    // With no value, data stays nullopt and the time stays that of the handle, which is how a game
    // opened but never written answers; a written empty content gives an empty vector instead.
    if (kept.value) {
      out.data = std::vector<std::uint8_t>(kept.value->content.begin(), kept.value->content.end());
      out.game.modified = kept.value->modified;
    }
  }
  post([answer = std::move(answer), out = std::move(out)] { answer(out); });
}

// ---- leaderboards and achievements ---------------------------------------------------------------

bool LocalGameServices::keep_best(const std::string& board, const std::string& user, std::int64_t value) {
  const std::string file = Files::board_file(board);
  Loaded<std::vector<Files::BoardEntry>> kept = load(file, &Files::read_board);
  if (!kept.problem.empty()) {
    log_error("a score for leaderboard " + board + " is not kept: " + kept.problem);
    return false;
  }
  std::vector<Files::BoardEntry> entries = kept.value ? std::move(*kept.value) : std::vector<Files::BoardEntry>{};
  const auto it = std::find_if(entries.begin(), entries.end(), [&](const Files::BoardEntry& e) { return e.user_id == user; });
  // Equal scores stay too, so nothing is written unless the score rises. With 500 kept, a report
  // of 400 or 500 returns true without touching the file, and 600 replaces it. True therefore
  // means the board holds this value or a better one.
  if (it != entries.end() && it->score >= value) return true;  // the best stays
  if (it != entries.end()) {
    it->score = value;
  } else {
    entries.push_back({user, value});
  }
  return store(file, Files::write_board(std::move(entries)), "a score for leaderboard " + board);
}

void LocalGameServices::report_score(const std::string& board, std::int64_t value) {
  if (const std::string why = refusal(board); !why.empty()) {
    log_warning("score not reported: " + why);
    return;
  }
  // A passed refusal means signed in, and finish_sign_in let only an unreserved id through, so the
  // id needs no check here.
  keep_best(board, settings_.user_id, value);
}

bool LocalGameServices::seed_score(const std::string& board, const std::string& user_id, std::int64_t value) {
  if (!Files::is_unreserved(board) || !Files::is_unreserved(user_id)) {
    log_warning("seeded score refused: " + std::string(kRefusedName));
    return false;
  }
  return keep_best(board, user_id, value);
}

void LocalGameServices::unlock_achievement(const std::string& id) {
  if (const std::string why = refusal(id); !why.empty()) {
    log_warning("achievement not unlocked: " + why);
    return;
  }
  const std::string file = Files::achievements_file();
  Loaded<std::set<std::string>> kept = load(file, &Files::read_achievements);
  if (!kept.problem.empty()) {
    log_error("achievement " + id + " is not kept: " + kept.problem);
    return;
  }
  std::set<std::string> unlocked = kept.value ? std::move(*kept.value) : std::set<std::string>{};
  // insert reports false for an id already in the set, so a repeated unlock writes and logs
  // nothing.
  if (!unlocked.insert(id).second) return;
  if (store(file, Files::write_achievements(unlocked), "achievement " + id)) log_info("achievement " + id + " unlocked");
}

void LocalGameServices::load_player_score(const std::string& board, ScoreAnswer answer) {
  std::optional<LeaderboardScore> out;
  if (refusal(board).empty()) {
    const Loaded<std::vector<Files::BoardEntry>> kept = load(Files::board_file(board), &Files::read_board);
    if (kept.value) {
      for (std::size_t i = 0; i < kept.value->size(); ++i) {
        const Files::BoardEntry& e = (*kept.value)[i];
        // The rank is the position in the best-first list: index 0 gives rank 1, index 4 gives
        // rank 5. Equal scores therefore get different ranks.
        if (e.user_id == settings_.user_id) out = LeaderboardScore{static_cast<int>(i) + 1, e.user_id, e.score};
      }
    }
  }
  post([answer = std::move(answer), out = std::move(out)] { answer(out); });
}

void LocalGameServices::load_top_scores(const std::string& board, int count, TopAnswer answer) {
  std::optional<std::vector<LeaderboardScore>> out;
  if (refusal(board).empty()) {
    const Loaded<std::vector<Files::BoardEntry>> kept = load(Files::board_file(board), &Files::read_board);
    out.emplace();
    if (kept.value) {
      // A negative count becomes 0 before the cast, which would otherwise turn it into a huge
      // number and let the whole board through. A count of 10 on a board of 3 gives 3.
      const std::size_t n = std::min(kept.value->size(), static_cast<std::size_t>(std::max(count, 0)));
      for (std::size_t i = 0; i < n; ++i)
        out->push_back({static_cast<int>(i) + 1, (*kept.value)[i].user_id, (*kept.value)[i].score});
    }
  }
  post([answer = std::move(answer), out = std::move(out)] { answer(out); });
}

void LocalGameServices::screen(std::string what) {
  log_info("the " + what + " screen would open here");
  screens_.push_back(std::move(what));
}

void LocalGameServices::show_all_leaderboards() { screen("leaderboards"); }

void LocalGameServices::show_leaderboard(const std::string& board) { screen("leaderboard " + board); }

void LocalGameServices::show_achievements() { screen("achievements"); }

// ---- the files -----------------------------------------------------------------------------------

template <class T>
LocalGameServices::Loaded<T> LocalGameServices::load(const std::string& file,
                                                     std::optional<T> (*read)(std::string_view)) const {
  // Three outcomes reach the caller. A value means the file reads; neither value nor problem means
  // no file stands in its place, so writing is free; a problem means the file is still there and
  // must not be written over.
  std::optional<std::string> bytes;
  try {
    bytes = eng::prefs().read_beside(file);
  } catch (const std::exception& e) {
    const std::string why = file + " cannot be read and stays as it is (" + e.what() + ")";
    log_error(why);
    return {std::nullopt, why};
  }
  if (!bytes) return {};
  if (std::optional<T> value = read(*bytes)) return {std::move(value), {}};
  if (!keep_aside(file, *bytes)) return {std::nullopt, file + " does not read and could not be kept aside"};
  return {};
}

template <class T>
LocalGameServices::Kept<T> LocalGameServices::peek(const std::string& file,
                                                   std::optional<T> (*read)(std::string_view)) const {
  // The look-only counterpart of load: a file that does not read stays where it is and nothing is
  // logged, so looking never changes what a later load finds.
  try {
    const std::optional<std::string> bytes = eng::prefs().read_beside(file);
    if (!bytes) return {};
    if (std::optional<T> value = read(*bytes)) return {std::move(value), {}};
    return {std::nullopt, "not as the writer writes it"};
  } catch (const std::exception& e) {
    return {std::nullopt, e.what()};
  }
}

bool LocalGameServices::keep_aside(const std::string& file, const std::string& bytes) const {
  eng::Prefs& prefs = eng::prefs();
  for (int n = 1; n <= kAsideSlots; ++n) {
    const std::string aside = Files::aside_file(file, n);
    try {
      // A taken slot is skipped, so an earlier copy is not overwritten: with slots 1 and 2 in use,
      // this one goes to 3.
      if (prefs.read_beside(aside)) continue;
    } catch (const std::exception&) {
      continue;  // something that is not a file holds the slot: leave it
    }
    try {
      // The copy is written before the original is removed, so a failure in between leaves the
      // content in both places rather than in neither.
      prefs.write_beside(aside, bytes);
      prefs.remove_beside(file);
    } catch (const std::exception& e) {
      log_error(file + " does not read and could not be kept aside (" + e.what() + "); it stays as it is");
      return false;
    }
    log_warning(file + " does not read; kept aside as " + aside + ", and its store starts empty");
    return true;
  }
  log_error(file + " does not read and every place to keep it aside is taken; it stays as it is");
  return false;
}

bool LocalGameServices::store(const std::string& file, const std::string& text, const std::string& what) const {
  try {
    eng::prefs().write_beside(file, text);
    return true;
  } catch (const std::exception& e) {
    log_error(what + " is not kept: " + e.what());
    return false;
  }
}

LocalGameServices::Kept<LocalServicesFiles::SavedGameFile> LocalGameServices::kept_saved_game(const std::string& name) const {
  if (!Files::is_unreserved(name)) return {std::nullopt, kRefusedName};
  return peek(Files::saved_game_file(name), &Files::read_saved_game);
}

LocalGameServices::Kept<std::vector<LocalServicesFiles::BoardEntry>> LocalGameServices::kept_board(
    const std::string& board) const {
  if (!Files::is_unreserved(board)) return {std::nullopt, kRefusedName};
  return peek(Files::board_file(board), &Files::read_board);
}

LocalGameServices::Kept<std::set<std::string>> LocalGameServices::kept_achievements() const {
  return peek(Files::achievements_file(), &Files::read_achievements);
}

std::int64_t LocalGameServices::now_seconds() {
  // floor drops the fraction: 12.9 seconds after the epoch gives 12. Two writes within the same
  // second therefore carry the same modification time.
  const auto since_epoch = eng::current().clock().now_utc().time_since_epoch();
  return std::chrono::floor<std::chrono::seconds>(since_epoch).count();
}

}  // namespace rvd
