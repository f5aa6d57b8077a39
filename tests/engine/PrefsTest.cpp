// The preference store: typed entries, defaults for wrong kinds, and the SQLite file surviving reopen.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/eng.hpp"
#include "engine/io/MemoryPrefs.hpp"
#include "engine/io/SqlitePrefs.hpp"
#include "engine/testing/TestConfig.hpp"

namespace {

using namespace std::string_literals;

/// A key like the save record's entry name: binary digest bytes decoded with U+FFFD and a NUL.
const std::string kOddKey = "\xEF\xBF\xBD\x00k\xEF\xBF\xBD"s + "\x01"s;

class TempDir {
 public:
  TempDir() {
    path_ = std::filesystem::temp_directory_path() / ("rvd_prefs_" + std::to_string(::getpid()) + "_" +
                                                      std::to_string(counter_++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempDir() { std::filesystem::remove_all(path_); }
  std::filesystem::path file() const { return path_ / "prefs.sqlite3"; }

 private:
  static inline int counter_ = 0;
  std::filesystem::path path_;
};

TEST(Prefs, ReadsGiveTheDefaultForMissingKeysAndOtherKinds) {
  eng::Prefs p(eng::Prefs::memory());
  p.set_int("i", 5);
  p.set_float("f", 2.5f);
  p.set_string("s", "text");
  struct Case { const char* key; int i; float f; const char* s; };
  const Case cases[] = {{"i", 5, 0.0f, ""}, {"f", 0, 2.5f, ""}, {"s", 0, 0.0f, "text"}, {"missing", 0, 0.0f, ""},
                        {"I", 0, 0.0f, ""}};  // keys are case-sensitive
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(p.get_int(c.key), c.i);
    EXPECT_EQ(p.get_float(c.key), c.f);
    EXPECT_EQ(p.get_string(c.key), c.s);
  }
  // A set of another kind replaces the entry.
  p.set_string("i", "now text");
  EXPECT_EQ(p.get_int("i"), 0);
  EXPECT_EQ(p.get_string("i"), "now text");
}

TEST(Prefs, SqliteRoundTripSurvivesReopening) {
  TempDir dir;
  {
    eng::Prefs p(eng::Prefs::sqlite(dir.file()));
    p.set_string(kOddKey, "v\0w"s);
    p.set_int("MODE", -7);
    p.set_float("GAMESPEED", 1.25f);
    p.set_int("gone", 1);
    p.flush();
    p.erase("gone");
    p.set_int("MODE", 3);
    p.flush();
  }
  eng::Prefs q(eng::Prefs::sqlite(dir.file()));
  EXPECT_EQ(q.get_string(kOddKey), "v\0w"s);
  EXPECT_TRUE(q.has(kOddKey));
  EXPECT_FALSE(q.has("\xEF\xBF\xBD"));  // the key is not cut at its NUL
  EXPECT_EQ(q.get_int("MODE"), 3);
  EXPECT_EQ(q.get_float("GAMESPEED"), 1.25f);
  EXPECT_EQ(q.get_int(kOddKey), 0);
  EXPECT_FALSE(q.has("gone"));
}

TEST(Prefs, TheFileUsesWalAndTheDocumentedTable) {
  TempDir dir;
  { eng::SqlitePrefs s(dir.file()); }
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(dir.file().c_str(), &db), SQLITE_OK);
  sqlite3_stmt* st = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &st, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "wal");
  sqlite3_finalize(st);
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &st, nullptr), SQLITE_OK);
  sqlite3_finalize(st);
  sqlite3_close(db);
}

TEST(Prefs, EraseAllCommitsAtOnce) {
  TempDir dir;
  {
    eng::Prefs p(eng::Prefs::sqlite(dir.file()));
    p.set_int("a", 1);
    p.flush();
    p.set_int("b", 2);  // pending, dropped by erase_all
    p.erase_all();
  }
  eng::Prefs q(eng::Prefs::sqlite(dir.file()));
  EXPECT_FALSE(q.has("a"));
  EXPECT_FALSE(q.has("b"));
}

TEST(Prefs, TheEngineWritesOneCommitPerFrameWithChanges) {
  auto backend = std::make_unique<eng::MemoryPrefs>();
  eng::MemoryPrefs* mem = backend.get();
  eng::Config c = eng::testing::config();
  c.prefs = std::move(backend);
  eng::Engine e(std::move(c));
  e.prefs().set_int("x", 1);
  e.prefs().set_int("y", 2);
  e.step(1.0f / 64);
  EXPECT_EQ(mem->commits(), 1);
  e.step(1.0f / 64);
  EXPECT_EQ(mem->commits(), 1);  // nothing changed
  e.prefs().set_int("x", 3);
  e.pause_app();
  EXPECT_EQ(mem->commits(), 2);
}

TEST(Prefs, AnUnopenableFileIsAnError) {
  TempDir dir;
  EXPECT_THROW(eng::SqlitePrefs(dir.file().parent_path() / "no" / "such" / "dir" / "p.sqlite3"), std::runtime_error);
}

}  // namespace
