#pragma once
// ScriptedGameServices: the game services as a test scripts them. The test sets the state (signed
// in, the saved game's content, the player's score, the top list), chooses how the next answers
// go (held until released, failing, without data, an empty list, a conflict between two versions)
// and reads back everything the game asked for.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "shell/services/GameServices.hpp"

namespace rvd {

class ScriptedGameServices : public GameServices {
 public:
  // ---- state and script ----
  bool runtime = false;            ///< the run time has been started
  bool signed_in = false;          ///< the player is signed in now
  bool sign_in_succeeds = false;   ///< a started sign-in succeeds (answered in the next routine phase)
  std::string name = "Tester";     ///< the signed-in player's name
  std::string id = "tester-0001";  ///< the signed-in player's id
  /// Answers wait until release() instead of being posted at once.
  bool hold = false;
  /// When set, opens, writes and reads answer with this error.
  std::string fail;
  /// Reads answer without any data (a saved game never written).
  bool no_data = false;
  /// The saved game's content and modification time (seconds since 1970 UTC); writes replace them.
  std::vector<std::uint8_t> content;
  std::int64_t modified = 0;
  /// Seconds since 1970 UTC that the next write stamps (then one more for each later write).
  std::int64_t write_time = 1'700'000'000;
  /// The answer to the player's score, and to the top list (nothing: no scores at all).
  std::optional<LeaderboardScore> player_score;
  std::optional<std::vector<LeaderboardScore>> top_scores;

  /// The next open finds a second version of the saved game besides `content`; the newer one wins,
  /// as automatic resolution settles it, and becomes the content.
  void force_conflict(std::vector<std::uint8_t> other, std::int64_t other_modified);
  /// Posts every held answer, in the order they were asked.
  void release();
  /// Number of answers held now.
  std::size_t held() const { return held_.size(); }

  // ---- what the game asked ----
  int sign_ins_started = 0;
  int opens_started = 0;
  int reads_started = 0;
  int conflicts_resolved = 0;
  std::vector<std::vector<std::uint8_t>> writes;
  std::vector<std::pair<std::string, std::int64_t>> scores;  ///< (board, value) reported
  std::vector<std::string> achievements;                     ///< ids unlocked
  std::vector<std::string> score_requests;                   ///< boards asked for the player's score
  std::vector<std::string> top_requests;                     ///< boards asked for the top list
  std::vector<std::string> screens;  ///< "leaderboards", "leaderboard <id>", "achievements"

  bool runtime_initialised() const override { return runtime; }
  void initialise_runtime() override { runtime = true; }
  bool is_signed_in() const override { return signed_in; }
  void start_sign_in() override;
  void sign_out() override;
  std::string user_name() const override { return signed_in ? name : std::string(); }
  std::string user_id() const override { return signed_in ? id : std::string(); }
  void open_saved_game(const std::string& game_name, OpenAnswer answer) override;
  bool is_open(const SavedGame& game) const override { return signed_in && game.session == session_; }
  void write_saved_game(const SavedGame& game, std::vector<std::uint8_t> data, WriteAnswer answer) override;
  void read_saved_game(const SavedGame& game, ReadAnswer answer) override;
  void report_score(const std::string& board, std::int64_t value) override { scores.emplace_back(board, value); }
  void unlock_achievement(const std::string& achievement) override { achievements.push_back(achievement); }
  void load_player_score(const std::string& board, ScoreAnswer answer) override;
  void load_top_scores(const std::string& board, int count, TopAnswer answer) override;
  void show_all_leaderboards() override { screens.emplace_back("leaderboards"); }
  void show_leaderboard(const std::string& board) override { screens.push_back("leaderboard " + board); }
  void show_achievements() override { screens.emplace_back("achievements"); }

 private:
  void answer(std::function<void()> fn);

  std::vector<std::function<void()>> held_;
  std::optional<std::pair<std::vector<std::uint8_t>, std::int64_t>> conflict_;
  std::uint64_t session_ = 1;
};

}  // namespace rvd
