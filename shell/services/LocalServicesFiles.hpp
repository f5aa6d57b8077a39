#pragma once
// LocalServicesFiles: the formats of the files in which the local game services keep their state
// beside the preference store, and the names of those files. The readers take any bytes (a damaged
// disk, a hand edit) and either give back exactly what a writer wrote or nothing.
//
//   saved game   "RVD saved game 1\nmodified <seconds since 1970 UTC>\nsize <n>\n" and n bytes
//   leaderboard  "RVD leaderboard 1\n", then "<user id> <score>\n" per player, best first
//   achievements "RVD achievements 1\n", then "<id>\n" per unlocked achievement, in id order
//
// Numbers are plain decimal as std::to_chars writes them: no sign but a leading '-', no leading
// zeros, so each value has one text and a file reads back byte for byte.
#include <chrono>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace rvd {

class LocalServicesFiles {
 public:
  /// Longest name or id that may go into a file name or a file's lines.
  static constexpr std::size_t kMaxNameLength = 100;

  /// The modification times a saved game may have: the whole seconds a system clock time point
  /// holds (with nanosecond ticks, about the years 1678 to 2262), so every time read from a file converts to one safely.
  static constexpr std::int64_t kLatestModified =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::duration::max()).count();
  static constexpr std::int64_t kEarliestModified =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::duration::min()).count();

  /// A saved game as it is kept.
  struct SavedGameFile {
    std::int64_t modified = 0;  ///< seconds since 1970-01-01 00:00:00 UTC, kEarliestModified .. kLatestModified
    std::string content;        ///< the bytes the game wrote
    friend bool operator==(const SavedGameFile&, const SavedGameFile&) = default;
  };
  /// One player's best score on a board.
  struct BoardEntry {
    std::string user_id;
    std::int64_t score = 0;
    friend bool operator==(const BoardEntry&, const BoardEntry&) = default;
  };

  /// Whether `name` may name a saved game, a board, an achievement or a player here: 1 to
  /// kMaxNameLength unreserved characters, that is letters, digits, '-', '_' and '.', and neither
  /// "." nor "..". Anything else is refused, so no name can climb out of the profile or break a line.
  static constexpr bool is_unreserved(std::string_view name) {
    if (name.empty() || name.size() > kMaxNameLength || name == "." || name == "..") return false;
    for (const char c : name) {
      const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                      c == '_' || c == '.';
      if (!ok) return false;
    }
    return true;
  }

  /// The file of saved game `name` (an unreserved name).
  static std::string saved_game_file(std::string_view name);
  /// The file of leaderboard `board` (an unreserved id).
  static std::string board_file(std::string_view board);
  /// The file of the unlocked achievements.
  static std::string achievements_file();
  /// The name under which a file that does not read is kept aside, `n` from 1 on.
  static std::string aside_file(std::string_view file, int n);

  static std::string write_saved_game(const SavedGameFile& game);
  /// Nothing when `bytes` is not exactly what write_saved_game writes, or when the modification
  /// time lies outside kEarliestModified .. kLatestModified.
  static std::optional<SavedGameFile> read_saved_game(std::string_view bytes);

  /// Writes the entries best first (ties by user id), whatever their order.
  static std::string write_board(std::vector<BoardEntry> entries);
  /// The entries best first; nothing when `bytes` is not a board (a bad id or number, a player
  /// twice, a line without its end).
  static std::optional<std::vector<BoardEntry>> read_board(std::string_view bytes);
  /// The entries ordered as the board ranks them: best first, ties by user id.
  static void rank(std::vector<BoardEntry>& entries);

  static std::string write_achievements(const std::set<std::string>& unlocked);
  /// Nothing when `bytes` is not such a list (a bad id, an id twice, a line without its end).
  static std::optional<std::set<std::string>> read_achievements(std::string_view bytes);
};

}  // namespace rvd
