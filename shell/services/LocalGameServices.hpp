#pragma once
// LocalGameServices: the game services of this machine, kept in files beside the preference store
// in the profile (see LocalServicesFiles for the formats). Sign-in completes on a frame after it
// was started and succeeds as its settings say; saved games are one file per name, replaced
// atomically with their modification time; a leaderboard keeps each player's best score; the
// achievements are one set; the platform's screens are only recorded and logged.
//
// A file that does not read is kept aside under another name (logged) and that store starts
// empty; a file that cannot be read at all, or kept aside, stays as it is and nothing replaces
// it, so no score or save is ever lost without a log line. Names and ids that go into files must
// be unreserved (LocalServicesFiles::is_unreserved); anything else is refused.
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "shell/services/GameServices.hpp"
#include "shell/services/LocalServicesFiles.hpp"

namespace rvd {

class LocalGameServices : public GameServices {
 public:
  /// What the platform would decide; set by the scene builder from the editor values.
  struct Settings {
    /// Whether a sign-in succeeds.
    bool sign_in_succeeds = true;
    /// The signed-in player's name.
    std::string user_name = "Player";
    /// The signed-in player's id on the services (unreserved; never logged).
    std::string user_id = "local-player";
  };

  /// What a file holds, read without changing anything.
  template <class T>
  struct Kept {
    std::optional<T> value;  ///< nothing when there is no file or it does not read
    std::string problem;     ///< why it does not read; empty when it reads or is absent
  };

  /// Where files are kept aside: "<file>.unread-1" up to this number.
  static constexpr int kAsideSlots = 20;

  LocalGameServices();
  explicit LocalGameServices(Settings settings);

  bool runtime_initialised() const override { return runtime_; }
  void initialise_runtime() override;
  bool is_signed_in() const override { return signed_in_; }
  void start_sign_in() override;
  void sign_out() override;
  std::string user_name() const override;
  std::string user_id() const override;
  void open_saved_game(const std::string& name, OpenAnswer answer) override;
  bool is_open(const SavedGame& game) const override;
  void write_saved_game(const SavedGame& game, std::vector<std::uint8_t> data, WriteAnswer answer) override;
  void read_saved_game(const SavedGame& game, ReadAnswer answer) override;
  void report_score(const std::string& board, std::int64_t value) override;
  void unlock_achievement(const std::string& id) override;
  void load_player_score(const std::string& board, ScoreAnswer answer) override;
  void load_top_scores(const std::string& board, int count, TopAnswer answer) override;
  void show_all_leaderboards() override;
  void show_leaderboard(const std::string& board) override;
  void show_achievements() override;

  /// Puts another player's score on `board`, kept when better than theirs (tests and tools fill a
  /// board with other players this way). False, with a log line, when it was not kept.
  bool seed_score(const std::string& board, const std::string& user_id, std::int64_t value);

  /// The saved game `name` as it is kept.
  Kept<LocalServicesFiles::SavedGameFile> kept_saved_game(const std::string& name) const;
  /// The entries of `board`, best first.
  Kept<std::vector<LocalServicesFiles::BoardEntry>> kept_board(const std::string& board) const;
  /// The unlocked achievements.
  Kept<std::set<std::string>> kept_achievements() const;

  /// The platform screens opened so far, in order: "leaderboards", "leaderboard <id>", "achievements".
  const std::vector<std::string>& screens() const { return screens_; }

 private:
  /// A store read for a change.
  template <class T>
  struct Loaded {
    std::optional<T> value;  ///< nothing when absent or kept aside (the store starts empty)
    std::string problem;     ///< set when the file can be neither read nor kept aside: leave it
  };
  template <class T>
  Loaded<T> load(const std::string& file, std::optional<T> (*read)(std::string_view)) const;
  template <class T>
  Kept<T> peek(const std::string& file, std::optional<T> (*read)(std::string_view)) const;
  /// Keeps `bytes`, the text of `file` that did not read, aside and removes `file`; false, with a
  /// log line, when that could not be done.
  bool keep_aside(const std::string& file, const std::string& bytes) const;
  /// Writes `text` over `file`; false, with an error line naming `what`, when it could not.
  bool store(const std::string& file, const std::string& text, const std::string& what) const;
  /// Why a request about `name` is refused now, or empty.
  std::string refusal(const std::string& name) const;
  /// Keeps `value` for `user` on `board` when it beats their kept score.
  bool keep_best(const std::string& board, const std::string& user, std::int64_t value);
  void finish_sign_in();
  void screen(std::string what);
  static std::int64_t now_seconds();

  Settings settings_;
  bool runtime_ = false;
  bool signed_in_ = false;
  bool signing_in_ = false;
  std::uint64_t session_ = 1;
  std::vector<std::string> screens_;
};

}  // namespace rvd
