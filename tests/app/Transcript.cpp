/*
 * Starts the program with the autoplay command, cuts its output into lines that can be searched,
 * and opens a profile's stored record from outside a run. The searches build on one another:
 * lines_with goes through lines_of, and line_index through has. Reading and editing a record both
 * set up a temporary engine on the profile's prefs file, initialise the store and decode the
 * record; editing then writes the changed record back and flushes it.
 */
#include "app/Transcript.hpp"

#include <fstream>
#include <iterator>
#include <utility>

#include "data/record/DataManager.hpp"
#include "data/record/GameDataJson.hpp"
#include "data/record/RecordKeeper.hpp"
#include "data/store/PlayerPrefsPro2.hpp"
#include "engine/core/Engine.hpp"
#include "engine/io/Prefs.hpp"
#include "engine/testing/TestConfig.hpp"

namespace rvd::testing {

namespace fs = std::filesystem;

RunResult autoplay(const std::vector<std::string>& args, double limit_seconds) {
  std::vector<std::string> all{"autoplay"};
  all.insert(all.end(), args.begin(), args.end());
  RunOptions options;
  options.limit_seconds = limit_seconds;
  return run(RVD_RIVIDUDO, all, options);
}

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

int count_of(const std::string& text, const std::string& part) {
  int n = 0;
  // The search goes on one character after the last match, so overlapping matches count: "aa"
  // occurs twice in "aaa".
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

std::vector<std::string> lines_of(const std::string& out) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  while (from < out.size()) {
    const std::size_t end = out.find('\n', from);
    lines.push_back(out.substr(from, end == std::string::npos ? std::string::npos : end - from));
    if (end == std::string::npos) break;
    // A closing line break adds no empty line, because from then equals the size: "a\n" gives one
    // line, "a\n\nb" three.
    from = end + 1;
  }
  return lines;
}

std::vector<std::string> lines_with(const std::string& out, const std::string& part) {
  std::vector<std::string> found;
  for (const std::string& line : lines_of(out))
    if (const std::size_t at = line.find(part); at != std::string::npos) found.push_back(line.substr(at));
  return found;
}

std::size_t line_index(const std::vector<std::string>& lines, const std::string& part, std::size_t from) {
  for (std::size_t i = from; i < lines.size(); ++i)
    if (has(lines[i], part)) return i;
  return std::string::npos;
}

std::string bytes_of(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

GameData stored_record(const fs::path& profile) {
  eng::Config c = eng::testing::config();
  c.prefs = eng::Prefs::sqlite_read_only(profile / "prefs.sqlite3");
  eng::Engine e(std::move(c));
  DataManager::init_store();
  // The text is taken out of its optional unchecked, so the profile must already hold a record.
  return RecordKeeper::decode(*RecordKeeper::text_of(RecordKeeper::kRecord));
}

void edit_record(const fs::path& profile, const std::function<void(GameData&)>& change) {
  eng::Config c = eng::testing::config();
  c.prefs = eng::Prefs::sqlite(profile / "prefs.sqlite3");
  eng::Engine e(std::move(c));
  DataManager::init_store();
  GameData g = RecordKeeper::decode(*RecordKeeper::text_of(RecordKeeper::kRecord));
  change(g);
  PlayerPrefsPro2::SetClass(DataManager::kRecordKey, g);
  // Flushed while the engine still lives, so that a run started next, a separate process, finds
  // the change in the file.
  e.prefs().flush();
}

}  // namespace rvd::testing
