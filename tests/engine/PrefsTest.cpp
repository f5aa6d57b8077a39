// The preference store: typed entries, defaults for wrong kinds, and the SQLite file surviving reopen.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/eng.hpp"
#include "engine/io/MemoryPrefs.hpp"
#include "engine/io/PrefsFlusher.hpp"
#include "engine/io/SqlitePrefs.hpp"
#include "engine/testing/Frame.hpp"
#include "engine/testing/TestConfig.hpp"

namespace {

using namespace std::string_literals;

/// A key like the save record's entry name: binary digest bytes decoded with U+FFFD and a NUL.
const std::string kOddKey = "\xEF\xBF\xBD\x00k\xEF\xBF\xBD"s + "\x01"s;

// Each instance owns one directory and removes it with everything in it on destruction, including
// files that a store puts next to its database. The process id keeps parallel test processes
// apart, and the counter keeps instances within one process apart.
class TempDir {
 public:
  TempDir() {
    path_ = std::filesystem::temp_directory_path() / ("rvd_prefs_" + std::to_string(::getpid()) + "_" +
                                                      std::to_string(counter_++));
    // A directory left behind under a reused process id would be accepted silently by
    // create_directories, so its old files are cleared first.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempDir() { std::filesystem::remove_all(path_); }
  // This only builds the path. The file does not exist until a store creates it, which the
  // read-only test relies on.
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
  // Each row is read through all three getters, so numbers must not be converted: "f" holds 2.5f,
  // yet get_int has to give 0 and not 2.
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
    // The s suffix keeps all three characters. A plain literal would be measured up to its NUL and
    // store just "v".
    p.set_string(kOddKey, "v\0w"s);
    p.set_int("MODE", -7);
    p.set_float("GAMESPEED", 1.25f);
    p.set_int("gone", 1);
    // This first commit puts "gone" and MODE = -7 into the file, so the second flush has to delete
    // one stored row and overwrite another, not merely merge pending changes.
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
  // A separate plain connection inspects the file. WAL mode is recorded in the database itself, so
  // it is still reported after the store that set it has closed.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(dir.file().c_str(), &db), SQLITE_OK);
  sqlite3_stmt* st = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &st, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
  // The returned text belongs to the statement, so it has to be compared before sqlite3_finalize.
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "wal");
  sqlite3_finalize(st);
  // Preparing is enough here, since SQLite resolves the table and column names at that point and
  // fails if one is absent.
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &st, nullptr), SQLITE_OK);
  sqlite3_finalize(st);
  sqlite3_close(db);
}

// One key is already committed and the other is only pending. No flush follows erase_all, yet
// neither may be there after reopening.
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
  // The raw pointer is taken before ownership moves into the config, and is used only while the
  // engine lives.
  eng::MemoryPrefs* mem = backend.get();
  eng::Config c = eng::testing::config();
  c.prefs = std::move(backend);
  eng::Engine e(std::move(c));
  e.prefs().set_int("x", 1);
  e.prefs().set_int("y", 2);
  e.step(eng::testing::kFrame);
  EXPECT_EQ(mem->commits(), 1);
  e.step(eng::testing::kFrame);
  EXPECT_EQ(mem->commits(), 1);  // nothing changed
  e.prefs().set_int("x", 3);
  // Pausing commits the pending change without waiting for another step.
  e.pause_app();
  EXPECT_EQ(mem->commits(), 2);
}

TEST(Prefs, AnUnopenableFileIsAnError) {
  TempDir dir;
  // SQLite can create a missing database file but not the missing directories above it.
  EXPECT_THROW(eng::SqlitePrefs(dir.file().parent_path() / "no" / "such" / "dir" / "p.sqlite3"), std::runtime_error);
}

TEST(Prefs, AStoreThatCannotBeWrittenIsLoggedOncePerReasonAndTriedAtMostOnceASecond) {
  auto backend = std::make_unique<eng::MemoryPrefs>();
  eng::MemoryPrefs* mem = backend.get();
  eng::Config c = eng::testing::config();
  c.prefs = std::move(backend);
  auto clock = std::make_unique<eng::FakeClock>();
  eng::FakeClock* clock_ptr = clock.get();
  c.clock = std::move(clock);
  eng::Engine e(std::move(c));
  // Every frame gets a change before its step, so each step has something to flush and only the
  // retry interval can hold an attempt back.
  const auto frames_with_changes = [&e](int n) {
    for (int i = 0; i < n; ++i) {
      e.prefs().set_int("frame", i);
      e.step(eng::testing::kFrame);
    }
  };

  mem->fail_commits_with = "attempt to write a readonly database";
  frames_with_changes(600);  // the clock stands: one try
  EXPECT_EQ(e.log().count(eng::Level::Error), 1u);
  EXPECT_TRUE(e.log().contains("prefs flush failed: attempt to write a readonly database (changes kept"));
  EXPECT_EQ(e.prefs_flusher().failures(), 1);
  struct Step {
    double seconds;  // the clock moves on by this much, then one frame with a change
    int failures;
  };
  // Time since the last try decides. After the first failure, 0.5 s is too early and 0.5 s more
  // makes 1.0, giving failure 2. Then 0.25 s is too early, and 1.0 more makes 1.25, giving failure
  // 3.
  for (const Step& s : {Step{0.5, 1}, Step{0.5, 2}, Step{0.25, 2}, Step{1.0, 3}}) {
    SCOPED_TRACE(s.seconds);
    clock_ptr->advance(s.seconds);
    frames_with_changes(1);
    EXPECT_EQ(e.prefs_flusher().failures(), s.failures);
  }
  e.pause_app();  // a pause tries at once
  EXPECT_EQ(e.prefs_flusher().failures(), 4);
  EXPECT_EQ(e.log().count(eng::Level::Error), 1u);

  // The change of reason adds two errors to the one already logged: a summary of the four earlier
  // failures and the first report of the new reason.
  mem->fail_commits_with = "database or disk is full";  // another reason: the count of the first
  clock_ptr->advance(1.0);
  frames_with_changes(1);
  EXPECT_TRUE(e.log().contains("prefs flush failed 4 times: attempt to write a readonly database"));
  EXPECT_TRUE(e.log().contains("prefs flush failed: database or disk is full"));
  EXPECT_EQ(e.log().count(eng::Level::Error), 3u);

  mem->fail_commits_with.clear();
  clock_ptr->advance(1.0);
  frames_with_changes(1);
  EXPECT_FALSE(e.prefs_flusher().failing());
  EXPECT_FALSE(e.prefs().dirty());
  EXPECT_TRUE(e.log().contains("prefs written again after the flush failed once: database or disk is full"));
  // All the frames wrote the same key, so the retained changes end up as a single entry.
  EXPECT_EQ(mem->load().size(), 1u);

  // Still failing at the end: said once more, and the changes stay unwritten.
  mem->fail_commits_with = "disk I/O error";
  e.prefs().set_int("last", 1);
  e.quit();
  EXPECT_TRUE(e.prefs().dirty());
  EXPECT_TRUE(e.log().contains("prefs not stored: the flush failed once: disk I/O error"));
}

TEST(Prefs, ADamagedFileIsMovedAsideWholeAndAFreshStoreStarts) {
  TempDir dir;
  {
    eng::Prefs p(eng::Prefs::sqlite(dir.file()));
    // The value is larger than a 4096-byte page, so the database spans several pages and the cut
    // below really removes data.
    p.set_string("kept", std::string(10000, 'k'));
    p.flush();
  }
  // The store is closed by now, which matters in WAL mode: closing the last connection moves the
  // logged pages into the main file. The cut keeps the first page whole, with its header, plus 100
  // bytes of the next.
  std::filesystem::resize_file(dir.file(), 4096 + 100);  // cut in the middle of a page
  {
    eng::SqlitePrefs s(dir.file());
    const auto notices = s.take_notices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].find("failed its integrity check"), std::string::npos);
    EXPECT_NE(notices[0].find("moved aside to " + dir.file().string() + ".damaged-1"), std::string::npos);
    EXPECT_TRUE(s.load().empty());
    EXPECT_THROW(eng::SqlitePrefs(dir.file().string() + ".damaged-1", eng::SqlitePrefs::Access::ReadOnly),
                 std::runtime_error);  // only looking, a damaged file is an error
  }
  // The size still equals the cut size, so the damaged bytes were kept and not repaired or
  // rewritten.
  EXPECT_EQ(std::filesystem::file_size(dir.file().string() + ".damaged-1"), 4096u + 100u);
  // The replacement opens without a notice, so the damage is reported once and not at every start.
  eng::SqlitePrefs again(dir.file());
  EXPECT_TRUE(again.take_notices().empty());
}

TEST(Prefs, AReadOnlyStoreCreatesNothingAndWritesNothing) {
  TempDir dir;
  EXPECT_THROW(eng::SqlitePrefs(dir.file(), eng::SqlitePrefs::Access::ReadOnly), std::runtime_error);
  EXPECT_FALSE(std::filesystem::exists(dir.file()));
  { eng::Prefs p(eng::Prefs::sqlite(dir.file())); p.set_int("a", 1); p.flush(); }
  eng::Prefs r(eng::Prefs::sqlite_read_only(dir.file()));
  EXPECT_EQ(r.get_int("a"), 1);
  // The set itself is accepted in memory; the refusal comes at the flush.
  r.set_int("a", 2);
  EXPECT_THROW(r.flush(), std::runtime_error);
  EXPECT_THROW(r.write_beside("copy", "x"), std::runtime_error);
}

TEST(Prefs, TextsBesideTheStoreAreReplacedWholeAndMustBePlainNames) {
  TempDir dir;
  eng::Prefs p(eng::Prefs::sqlite(dir.file()));
  EXPECT_FALSE(p.read_beside("last-good"));
  p.write_beside("last-good", "first");
  p.write_beside("last-good", "second");
  EXPECT_EQ(p.read_beside("last-good"), "second");
  EXPECT_EQ(p.beside_location("last-good"), dir.file().string() + ".last-good");
  EXPECT_FALSE(std::filesystem::exists(dir.file().string() + ".last-good.tmp"));
  // The name is appended to the store's path to form a file name, so separators and other
  // unsuitable characters are refused before writing.
  for (const char* bad : {"", "..", "a/b", "../x", "sp ace"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(p.write_beside(bad, "x"), std::runtime_error);
  }
  // Opening a FIFO for reading normally blocks until a writer appears, and none does here, so a
  // careless read would hang the test.
  ASSERT_EQ(::mkfifo((dir.file().string() + ".fifo").c_str(), 0600), 0);
  EXPECT_THROW(p.read_beside("fifo"), std::runtime_error);  // refused, never waited on
  p.remove_beside("last-good");
  EXPECT_FALSE(p.read_beside("last-good"));
}

TEST(Prefs, APathThatLooksLikeAnSqliteUriIsAPlainFile) {
  TempDir dir;
  const std::filesystem::path before = std::filesystem::current_path();
  // The path has to be relative, because an absolute one would not begin with "file:". The working
  // directory belongs to the whole process, so it is restored once the second store is open.
  std::filesystem::current_path(dir.file().parent_path());
  {
    eng::Prefs p(eng::Prefs::sqlite("file:x?mode=memory"));
    p.set_int("kept", 7);
    p.flush();
  }
  eng::Prefs q(eng::Prefs::sqlite("file:x?mode=memory"));
  std::filesystem::current_path(before);
  // Read as a URI, mode=memory would have kept the data in memory, and the second store would give
  // 0 here.
  EXPECT_EQ(q.get_int("kept"), 7);
  EXPECT_TRUE(std::filesystem::exists(dir.file().parent_path() / "file:x?mode=memory"));
}

}  // namespace
