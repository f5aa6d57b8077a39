#pragma once
// SqlitePrefs: the preference store on disk, one SQLite database with the table
// prefs(key BLOB PRIMARY KEY, kind INTEGER, value BLOB). Keys are length-counted bytes, so a key
// holding NUL or U+FFFD survives unchanged. WAL journal with synchronous=FULL, and one transaction
// per commit: a crash loses at most the last commit and never leaves a half-written entry.
//
// Opening runs SQLite's integrity check. A file that fails it (a flipped bit, a zeroed page) is
// never written to, since an insert into a damaged index can delete other rows: it is moved aside
// whole to "<file>.damaged-<n>" (its WAL with it), the move is reported through take_notices(), and
// the store starts afresh. The path is always a plain file name, never read as an SQLite URI. A
// statement that meets another connection's lock waits kBusyTimeoutMs before it fails.
//
// Texts kept beside the store live in "<file>.<name>", each replaced atomically.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/PrefsBackend.hpp"

struct sqlite3;

namespace eng {

class SqlitePrefs : public PrefsBackend {
 public:
  enum class Access {
    ReadWrite,  ///< Created when missing; a damaged file is moved aside.
    ReadOnly,   ///< Must exist; nothing is created or written; a damaged file is an error.
  };
  /// How long a statement waits for another connection's lock, in milliseconds.
  static constexpr int kBusyTimeoutMs = 2000;

  /// Opens the database file; throws std::runtime_error when it cannot (or, read-only, when it is
  /// missing or damaged).
  explicit SqlitePrefs(const std::filesystem::path& file, Access access = Access::ReadWrite);
  ~SqlitePrefs() override;
  SqlitePrefs(const SqlitePrefs&) = delete;
  SqlitePrefs& operator=(const SqlitePrefs&) = delete;

  std::vector<std::pair<std::string, PrefsValue>> load() override;
  void commit(const std::vector<PrefsChange>& changes) override;
  void erase_all() override;
  void write_beside(std::string_view name, std::string_view text) override;
  std::optional<std::string> read_beside(std::string_view name) const override;
  void remove_beside(std::string_view name) override;
  std::string beside_location(std::string_view name) const override;
  std::vector<std::string> take_notices() override;

 private:
  /// Opens the file and checks it; false (with what is wrong) when it is damaged.
  bool open_checked(std::string& problem);
  /// The first problem the integrity check reports; empty when the file is sound.
  std::string integrity_problem();
  /// Moves the damaged file and its WAL to the first free "<file>.damaged-<n>"; returns that name.
  std::filesystem::path move_aside();
  std::filesystem::path beside_path(std::string_view name) const;
  void close();
  void exec(const char* sql);

  std::filesystem::path file_;
  bool read_only_ = false;
  sqlite3* db_ = nullptr;
  std::vector<std::string> notices_;
};

}  // namespace eng
