#pragma once
// GameServices: what the game asks of the phone's game services: the run time, sign-in, the one
// cloud saved game, leaderboards, achievements and the platform's own screens. No such service
// exists on this machine, so the game runs on LocalGameServices (files in the profile) and the
// tests on ScriptedGameServices.
//
// Contract of every implementation:
//  - it is held by std::shared_ptr (a delayed answer keeps only a weak handle to it);
//  - every answer is a callback posted to the engine of the calling thread, never a call made
//    before the request returns, so the caller's state is settled when the answer arrives;
//  - requests are not queued against each other: two opens give two answers;
//  - nothing here logs a user id or a saved game's content.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rvd {

/// A saved game as the services handed it out when it was opened.
struct SavedGame {
  std::string name;           ///< the saved game's name ("My_Saved_Game")
  std::int64_t modified = 0;  ///< modification time, seconds since 1970-01-01 00:00:00 UTC
  std::uint64_t session = 0;  ///< the sign-in it was opened in; a sign-out closes it
};

/// The answer to opening a saved game.
struct SavedGameOpened {
  std::string error;  ///< empty on success
  SavedGame game;     ///< the handle, on success
};

/// The answer to writing a saved game's whole content.
struct SavedGameWritten {
  std::string error;  ///< empty on success
  SavedGame game;     ///< with its new modification time, on success
};

/// The answer to reading a saved game's content.
struct SavedGameRead {
  std::string error;  ///< empty on success
  /// The content; nothing when the saved game holds no data at all (never written), which differs
  /// from an empty content.
  std::optional<std::vector<std::uint8_t>> data;
  SavedGame game;  ///< with its modification time, on success
};

/// One score of a leaderboard.
struct LeaderboardScore {
  int rank = 0;             ///< 1 for the best
  std::string user_id;      ///< the service's id of the player who holds it
  std::int64_t value = 0;   ///< the score, a whole number
  friend bool operator==(const LeaderboardScore&, const LeaderboardScore&) = default;
};

class GameServices : public std::enable_shared_from_this<GameServices> {
 public:
  using OpenAnswer = std::function<void(SavedGameOpened)>;
  using WriteAnswer = std::function<void(SavedGameWritten)>;
  using ReadAnswer = std::function<void(SavedGameRead)>;
  /// Nothing when the player has no score on the board.
  using ScoreAnswer = std::function<void(std::optional<LeaderboardScore>)>;
  /// Nothing when the service sent no scores at all; else the list from the top (maybe empty).
  using TopAnswer = std::function<void(std::optional<std::vector<LeaderboardScore>>)>;

  virtual ~GameServices() = default;

  /// Whether the run time has been started (once per run, before anything else is asked).
  virtual bool runtime_initialised() const = 0;
  /// Starts the run time.
  virtual void initialise_runtime() = 0;

  /// Whether the player is signed in.
  virtual bool is_signed_in() const = 0;
  /// Starts a sign-in; it completes on a later frame. Nothing is answered: callers read
  /// is_signed_in when they next need it.
  virtual void start_sign_in() = 0;
  /// Signs out; saved games opened before are closed.
  virtual void sign_out() = 0;
  /// The signed-in player's name; "" when signed out.
  virtual std::string user_name() const = 0;
  /// The signed-in player's id; "" when signed out.
  virtual std::string user_id() const = 0;

  /// Opens the saved game `name`, settling any conflict between versions itself.
  virtual void open_saved_game(const std::string& name, OpenAnswer answer) = 0;
  /// Whether `game` is still open.
  virtual bool is_open(const SavedGame& game) const = 0;
  /// Writes `data` as the whole content of the open `game`.
  virtual void write_saved_game(const SavedGame& game, std::vector<std::uint8_t> data, WriteAnswer answer) = 0;
  /// Reads the whole content of the open `game`.
  virtual void read_saved_game(const SavedGame& game, ReadAnswer answer) = 0;

  /// Reports `value` to leaderboard `board` for the signed-in player; no answer.
  virtual void report_score(const std::string& board, std::int64_t value) = 0;
  /// Unlocks achievement `id` for the signed-in player; no answer.
  virtual void unlock_achievement(const std::string& id) = 0;
  /// Asks for the signed-in player's score on `board`.
  virtual void load_player_score(const std::string& board, ScoreAnswer answer) = 0;
  /// Asks for up to `count` scores from the top of `board`, all time, all players.
  virtual void load_top_scores(const std::string& board, int count, TopAnswer answer) = 0;

  /// Opens the platform's screen of every leaderboard.
  virtual void show_all_leaderboards() = 0;
  /// Opens the platform's screen of leaderboard `board`.
  virtual void show_leaderboard(const std::string& board) = 0;
  /// Opens the platform's achievements screen.
  virtual void show_achievements() = 0;

 protected:
  /// Posts `fn` to the engine of this thread (it runs in the next routine phase).
  static void post(std::function<void()> fn);
  /// Posts `fn` so that it runs in a frame after the current one.
  static void post_on_later_frame(std::function<void()> fn);
};

}  // namespace rvd
