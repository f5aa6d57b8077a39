#pragma once
// SqlitePrefs: the preference store on disk, one SQLite database with the table
// prefs(key BLOB PRIMARY KEY, kind INTEGER, value BLOB). Keys are length-counted bytes, so a key
// holding NUL or U+FFFD survives unchanged. WAL journal with synchronous=FULL, and one transaction
// per commit: a crash loses at most the last commit and never leaves a half-written entry.
#include <filesystem>

#include "engine/io/PrefsBackend.hpp"

struct sqlite3;

namespace eng {

class SqlitePrefs : public PrefsBackend {
 public:
  /// Opens (or creates) the database file; throws std::runtime_error when it cannot.
  explicit SqlitePrefs(const std::filesystem::path& file);
  ~SqlitePrefs() override;
  SqlitePrefs(const SqlitePrefs&) = delete;
  SqlitePrefs& operator=(const SqlitePrefs&) = delete;

  std::vector<std::pair<std::string, PrefsValue>> load() override;
  void commit(const std::vector<PrefsChange>& changes) override;
  void erase_all() override;

 private:
  void exec(const char* sql);
  sqlite3* db_ = nullptr;
};

}  // namespace eng
