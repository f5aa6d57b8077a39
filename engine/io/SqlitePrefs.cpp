/*
 * Keeps the entries in one SQLite table and each beside text in a file of its own next to the
 * database. Opening includes an integrity check: a damaged file is moved away and a fresh one
 * opened, leaving a notice, while read-only access throws instead. After that, load reads the
 * table in one pass and commit writes a batch in one transaction. SQLite failures travel as
 * exceptions with their result code, which decides whether a failed opening counts as damage.
 */
#include "engine/io/SqlitePrefs.hpp"

#include <sqlite3.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

#include "engine/io/Files.hpp"

namespace eng {

namespace {

/// Most "<file>.damaged-<n>" names tried before giving up.
constexpr int kMaxAsideNames = 1000;

/// An SQLite failure with its result code, so a damaged file can be told from a busy or full one.
class DbError : public std::runtime_error {
 public:
  DbError(const std::string& what, int code) : std::runtime_error(what), code_(code) {}
  /// SQLite calls the file damaged (its contents, not its access).
  bool damage() const { return (code_ & 0xff) == SQLITE_CORRUPT || (code_ & 0xff) == SQLITE_NOTADB; }

 private:
  // The extended result code. Its low byte is the primary code, so SQLITE_CORRUPT_INDEX masks down
  // to SQLITE_CORRUPT.
  int code_;
};

// Call this before anything else uses the connection, since the message and code describe its
// latest call. A null handle means that SQLite could not allocate a connection.
DbError failure(sqlite3* db, const std::string& what) {
  return DbError("prefs database: " + what + ": " + (db ? sqlite3_errmsg(db) : "out of memory"),
                 db ? sqlite3_extended_errcode(db) : SQLITE_NOMEM);
}

/// A prepared statement that finalizes itself.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) : db_(db) {
    // The destructor does not run when this throws, but a failed prepare leaves no statement to
    // finalize.
    if (sqlite3_prepare_v2(db, sql, -1, &st_, nullptr) != SQLITE_OK) throw failure(db, "prepare");
  }
  ~Statement() { sqlite3_finalize(st_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  sqlite3_stmt* get() const { return st_; }
  void bind_blob(int i, const std::string& bytes) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the string need not outlive the call. The
    // explicit length keeps embedded NULs.
    if (sqlite3_bind_blob64(st_, i, bytes.data(), bytes.size(), SQLITE_TRANSIENT) != SQLITE_OK)
      throw failure(db_, "bind");
  }
  void run() {
    // Meant for statements that return no rows, so a result other than SQLITE_DONE is a failure.
    if (sqlite3_step(st_) != SQLITE_DONE) throw failure(db_, "write");
    // A reset makes the statement ready for the next change but keeps its bindings, so they are
    // cleared separately.
    sqlite3_reset(st_);
    sqlite3_clear_bindings(st_);
  }

 private:
  // Borrowed. The statement must be finalized before the connection closes, or sqlite3_close
  // refuses with SQLITE_BUSY.
  sqlite3* db_;
  sqlite3_stmt* st_ = nullptr;
};

std::string column_bytes(sqlite3_stmt* st, int col) {
  const void* p = sqlite3_column_blob(st, col);
  const int n = sqlite3_column_bytes(st, col);
  // SQLite returns a null pointer for a zero-length blob as well as for NULL; both become an empty
  // string.
  if (!p || n <= 0) return {};
  return std::string(static_cast<const char*>(p), static_cast<std::size_t>(n));
}

std::filesystem::path with_suffix(std::filesystem::path p, const std::string& suffix) {
  // Appends without a separator, so "prefs.db" and "-wal" give "prefs.db-wal".
  p += suffix;
  return p;
}

}  // namespace

SqlitePrefs::SqlitePrefs(const std::filesystem::path& file, Access access)
    // An absolute path never begins with "file:" and is never ":memory:", so SQLite takes it as a
    // file name whatever its URI setting.
    : file_(std::filesystem::absolute(file)), read_only_(access == Access::ReadOnly) {
  std::error_code ec;
  const std::filesystem::file_status st = std::filesystem::status(file_, ec);
  if (std::filesystem::exists(st) && !std::filesystem::is_regular_file(st))
    throw std::runtime_error("prefs database: " + file_.string() + " is not a regular file");
  if (read_only_ && !std::filesystem::exists(st))
    throw std::runtime_error("prefs database: no file " + file_.string());

  std::string problem;
  // False means damage only. A locked or full database has already thrown, so it is not moved
  // aside.
  if (open_checked(problem)) return;
  if (read_only_) throw std::runtime_error("prefs database " + file_.string() + " is damaged: " + problem);
  // The failed open_checked has closed the connection, so the file is renamed with no handle of
  // ours on it.
  const std::filesystem::path aside = move_aside();
  notices_.push_back("prefs database " + file_.string() + " failed its integrity check (" + problem +
                     "); moved aside to " + aside.string() + "; starting a fresh store");
  // A second damaged result throws, so the recovery runs at most once.
  if (!open_checked(problem))
    throw std::runtime_error("prefs database: a fresh " + file_.string() + " is damaged too: " + problem);
}

SqlitePrefs::~SqlitePrefs() { close(); }

void SqlitePrefs::close() {
  // SQLite accepts a null handle here, so closing twice does nothing more.
  sqlite3_close(db_);
  db_ = nullptr;
}

// Returns true with the connection open, or false with it closed and the damage described in
// problem. Each throwing path closes it too, because the destructor does not run when the
// constructor throws.
bool SqlitePrefs::open_checked(std::string& problem) {
  const int flags = read_only_ ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  if (sqlite3_open_v2(file_.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
    // Built before close, because the message belongs to the handle, which SQLite usually supplies
    // even when opening fails.
    const DbError e = failure(db_, "open " + file_.string());
    close();
    throw e;
  }
  sqlite3_extended_result_codes(db_, 1);
  // A locked database is retried for this long before SQLITE_BUSY is reported.
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);
  try {
    if (read_only_) {
      exec("PRAGMA query_only=1");
    } else {
      exec("PRAGMA journal_mode=WAL");
      // In WAL mode, FULL syncs the log at each commit, so a finished commit survives a power
      // loss.
      exec("PRAGMA synchronous=FULL");
    }
    problem = integrity_problem();
    if (!problem.empty()) {
      close();
      return false;
    }
    // BLOB keys compare byte by byte, which keeps them case-sensitive and lets them hold any
    // bytes.
    if (!read_only_) exec("CREATE TABLE IF NOT EXISTS prefs(key BLOB PRIMARY KEY, kind INTEGER, value BLOB)");
  } catch (const DbError& e) {
    close();
    // Damage may also surface as an error from one of the statements above, such as SQLITE_NOTADB
    // for a file that is no database. It then counts as a failed check, and other errors go on to
    // the caller.
    if (!e.damage()) throw;
    problem = e.what();
    return false;
  } catch (...) {
    close();
    throw;
  }
  return true;
}

std::string SqlitePrefs::integrity_problem() {
  Statement st(db_, "PRAGMA integrity_check");
  const int rc = sqlite3_step(st.get());
  if (rc != SQLITE_ROW) throw failure(db_, "integrity check");
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0));
  const std::string first = text ? text : "no answer";
  return first == "ok" ? std::string() : first;
}

std::filesystem::path SqlitePrefs::move_aside() {
  for (int n = 1; n <= kMaxAsideNames; ++n) {
    const std::filesystem::path aside = with_suffix(file_, ".damaged-" + std::to_string(n));
    std::error_code ec;
    // A name that cannot be looked up is passed over like a taken one. With ".damaged-1" taken,
    // the file becomes ".damaged-2" and its log ".damaged-2-wal", where SQLite looks for it.
    if (std::filesystem::exists(aside, ec) || ec) continue;
    std::filesystem::rename(file_, aside);
    // The WAL may hold committed pages of the damaged file: it goes along under the matching name.
    // The shared-memory index is rebuilt from the WAL, so it is only dropped.
    if (std::filesystem::exists(with_suffix(file_, "-wal"), ec))
      std::filesystem::rename(with_suffix(file_, "-wal"), with_suffix(aside, "-wal"));
    std::filesystem::remove(with_suffix(file_, "-shm"), ec);
    return aside;
  }
  throw std::runtime_error("prefs database: no free name to move the damaged " + file_.string() + " aside");
}

void SqlitePrefs::exec(const char* sql) {
  char* msg = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &msg) != SQLITE_OK) {
    const int code = sqlite3_extended_errcode(db_);
    // Copied before the free, since SQLite allocated the message and the caller has to release it.
    std::string text = msg ? msg : sqlite3_errmsg(db_);
    sqlite3_free(msg);
    throw DbError(std::string("prefs database: ") + sql + ": " + text, code);
  }
}

std::vector<std::pair<std::string, PrefsValue>> SqlitePrefs::load() {
  std::vector<std::pair<std::string, PrefsValue>> out;
  Statement st(db_, "SELECT key, kind, value FROM prefs");
  int rc;
  while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {
    PrefsValue v;
    const std::int64_t kind = sqlite3_column_int64(st.get(), 1);
    if (kind == static_cast<int>(PrefsValue::Kind::Int)) {
      v.kind = PrefsValue::Kind::Int;
      const std::int64_t i = sqlite3_column_int64(st.get(), 2);
      // Skipped rather than cut down to 32 bits: a stored 2147483648 makes the key read as
      // missing, not as a wrong number.
      if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) continue;
      v.i = static_cast<int>(i);
    } else if (kind == static_cast<int>(PrefsValue::Kind::Float)) {
      v.kind = PrefsValue::Kind::Float;
      const double d = sqlite3_column_double(st.get(), 2);
      // A finite value outside float's range cannot have been written by us.
      if (std::isfinite(d) && std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) continue;
      // Infinities pass the check above and stay infinite, while a finite value out of range would
      // make this cast undefined.
      v.f = static_cast<float>(d);
    } else if (kind == static_cast<int>(PrefsValue::Kind::String)) {
      v.kind = PrefsValue::Kind::String;
      v.s = column_bytes(st.get(), 2);
    } else {
      continue;
    }
    out.emplace_back(column_bytes(st.get(), 0), std::move(v));
  }
  // The loop stops on any result but a row. Without this test a read broken off halfway would look
  // like a store with fewer entries.
  if (rc != SQLITE_DONE) throw failure(db_, "read");
  return out;
}

void SqlitePrefs::commit(const std::vector<PrefsChange>& changes) {
  if (changes.empty()) return;
  if (read_only_) throw std::runtime_error("prefs database " + file_.string() + " is open read-only");
  // Takes the write lock at the start, so a competing writer shows up before any change is made.
  // It stands outside the try because a failed begin leaves nothing to roll back.
  exec("BEGIN IMMEDIATE");
  try {
    // Both statements are prepared once and reused for the batch; unwinding finalizes them before
    // the handler rolls back.
    Statement put(db_, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)");
    Statement del(db_, "DELETE FROM prefs WHERE key = ?1");
    for (const auto& c : changes) {
      if (!c.value) {
        del.bind_blob(1, c.key);
        del.run();
        continue;
      }
      put.bind_blob(1, c.key);
      sqlite3_bind_int(put.get(), 2, static_cast<int>(c.value->kind));
      switch (c.value->kind) {
        case PrefsValue::Kind::Int: sqlite3_bind_int(put.get(), 3, c.value->i); break;
        case PrefsValue::Kind::Float: sqlite3_bind_double(put.get(), 3, static_cast<double>(c.value->f)); break;
        case PrefsValue::Kind::String: put.bind_blob(3, c.value->s); break;
      }
      put.run();
    }
    exec("COMMIT");
  } catch (...) {
    // Called directly with its result ignored: SQLite may already have rolled back by itself, and
    // a throw from exec would hide the original error.
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void SqlitePrefs::erase_all() {
  if (read_only_) throw std::runtime_error("prefs database " + file_.string() + " is open read-only");
  // A single statement is its own transaction, so either all rows go or none.
  exec("DELETE FROM prefs");
}

std::filesystem::path SqlitePrefs::beside_path(std::string_view name) const {
  // The beside methods all build their path here, so none reaches a file with an unchecked name.
  // For "prefs.db" the name "save" gives "prefs.db.save".
  if (!valid_beside_name(name)) throw std::runtime_error("prefs: not a plain name: " + std::string(name));
  return with_suffix(file_, "." + std::string(name));
}

void SqlitePrefs::write_beside(std::string_view name, std::string_view text) {
  if (read_only_) throw std::runtime_error("prefs database " + file_.string() + " is open read-only");
  files::replace_atomically(beside_path(name), text);
}

std::optional<std::string> SqlitePrefs::read_beside(std::string_view name) const {
  return files::read_regular(beside_path(name));
}

void SqlitePrefs::remove_beside(std::string_view name) {
  if (read_only_) throw std::runtime_error("prefs database " + file_.string() + " is open read-only");
  std::error_code ec;
  std::filesystem::remove(beside_path(name), ec);
  // A missing file does not set the error code, so removing an absent text succeeds.
  if (ec) throw std::runtime_error("cannot remove " + beside_path(name).string() + ": " + ec.message());
}

std::string SqlitePrefs::beside_location(std::string_view name) const { return beside_path(name).string(); }

// The exchange empties the list, so a second call returns nothing.
std::vector<std::string> SqlitePrefs::take_notices() { return std::exchange(notices_, {}); }

}  // namespace eng
