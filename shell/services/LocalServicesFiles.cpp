#include "shell/services/LocalServicesFiles.hpp"

#include <algorithm>
#include <charconv>
#include <system_error>

namespace rvd {
namespace {

constexpr std::string_view kSavedGameHeader = "RVD saved game 1\n";
constexpr std::string_view kBoardHeader = "RVD leaderboard 1\n";
constexpr std::string_view kAchievementsHeader = "RVD achievements 1\n";
constexpr std::string_view kModified = "modified ";
constexpr std::string_view kSize = "size ";

/// Every file name ends in its kind, so no name can meet the temporary file of another
/// ("<file>.tmp") or a file kept aside ("<file>.unread-<n>").
constexpr std::string_view kSavedGameSuffix = ".game";
constexpr std::string_view kBoardSuffix = ".scores";

template <class T>
std::string number_text(T v) {
  char buf[24];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, end);
}

/// The whole of `text` as a decimal number, only in the one form number_text gives it: a leading
/// zero or "-0" would read as a value the writer writes differently.
template <class T>
std::optional<T> whole_number(std::string_view text) {
  if (text.empty()) return std::nullopt;
  T v{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size() || number_text(v) != text) return std::nullopt;
  return v;
}

/// Takes the next line of `rest` without its end; nothing when no end of line follows.
std::optional<std::string_view> take_line(std::string_view& rest) {
  const std::size_t end = rest.find('\n');
  if (end == std::string_view::npos) return std::nullopt;
  const std::string_view line = rest.substr(0, end);
  rest.remove_prefix(end + 1);
  return line;
}

}  // namespace

std::string LocalServicesFiles::saved_game_file(std::string_view name) {
  return "services-save-" + std::string(name) + std::string(kSavedGameSuffix);
}

std::string LocalServicesFiles::board_file(std::string_view board) {
  return "services-board-" + std::string(board) + std::string(kBoardSuffix);
}

std::string LocalServicesFiles::achievements_file() { return "services-achievements.set"; }

std::string LocalServicesFiles::aside_file(std::string_view file, int n) {
  return std::string(file) + ".unread-" + std::to_string(n);
}

std::string LocalServicesFiles::write_saved_game(const SavedGameFile& game) {
  std::string out(kSavedGameHeader);
  out += kModified;
  out += number_text(game.modified);
  out += '\n';
  out += kSize;
  out += number_text(game.content.size());
  out += '\n';
  out += game.content;
  return out;
}

std::optional<LocalServicesFiles::SavedGameFile> LocalServicesFiles::read_saved_game(std::string_view bytes) {
  if (!bytes.starts_with(kSavedGameHeader)) return std::nullopt;
  std::string_view rest = bytes.substr(kSavedGameHeader.size());
  const std::optional<std::string_view> modified_line = take_line(rest);
  const std::optional<std::string_view> size_line = take_line(rest);
  if (!modified_line || !size_line || !modified_line->starts_with(kModified) || !size_line->starts_with(kSize))
    return std::nullopt;
  const auto modified = whole_number<std::int64_t>(modified_line->substr(kModified.size()));
  const auto size = whole_number<std::uint64_t>(size_line->substr(kSize.size()));
  // The size is told so that a file cut short reads as damaged instead of as a shorter save.
  if (!modified || !size || *size != rest.size()) return std::nullopt;
  // A time the clock cannot hold is damage too: the game turns it into a time point.
  if (*modified < kEarliestModified || *modified > kLatestModified) return std::nullopt;
  return SavedGameFile{*modified, std::string(rest)};
}

void LocalServicesFiles::rank(std::vector<BoardEntry>& entries) {
  std::sort(entries.begin(), entries.end(), [](const BoardEntry& a, const BoardEntry& b) {
    return a.score != b.score ? a.score > b.score : a.user_id < b.user_id;
  });
}

std::string LocalServicesFiles::write_board(std::vector<BoardEntry> entries) {
  rank(entries);
  std::string out(kBoardHeader);
  for (const BoardEntry& e : entries) out += e.user_id + ' ' + number_text(e.score) + '\n';
  return out;
}

std::optional<std::vector<LocalServicesFiles::BoardEntry>> LocalServicesFiles::read_board(std::string_view bytes) {
  if (!bytes.starts_with(kBoardHeader)) return std::nullopt;
  std::string_view rest = bytes.substr(kBoardHeader.size());
  std::vector<BoardEntry> entries;
  std::set<std::string, std::less<>> seen;
  while (!rest.empty()) {
    const std::optional<std::string_view> line = take_line(rest);
    if (!line) return std::nullopt;
    const std::size_t space = line->find(' ');
    if (space == std::string_view::npos) return std::nullopt;
    const std::string_view id = line->substr(0, space);
    const auto score = whole_number<std::int64_t>(line->substr(space + 1));
    if (!is_unreserved(id) || !score || !seen.emplace(id).second) return std::nullopt;
    entries.push_back({std::string(id), *score});
  }
  rank(entries);
  return entries;
}

std::string LocalServicesFiles::write_achievements(const std::set<std::string>& unlocked) {
  std::string out(kAchievementsHeader);
  for (const std::string& id : unlocked) out += id + '\n';
  return out;
}

std::optional<std::set<std::string>> LocalServicesFiles::read_achievements(std::string_view bytes) {
  if (!bytes.starts_with(kAchievementsHeader)) return std::nullopt;
  std::string_view rest = bytes.substr(kAchievementsHeader.size());
  std::set<std::string> unlocked;
  while (!rest.empty()) {
    const std::optional<std::string_view> line = take_line(rest);
    if (!line || !is_unreserved(*line) || !unlocked.emplace(*line).second) return std::nullopt;
  }
  return unlocked;
}

}  // namespace rvd
