#include "engine/io/SqlitePrefs.hpp"

#include <sqlite3.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

namespace eng {

namespace {

std::runtime_error failure(sqlite3* db, const std::string& what) {
  return std::runtime_error("prefs database: " + what + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
}

/// A prepared statement that finalizes itself.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) : db_(db) {
    if (sqlite3_prepare_v2(db, sql, -1, &st_, nullptr) != SQLITE_OK) throw failure(db, "prepare");
  }
  ~Statement() { sqlite3_finalize(st_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  sqlite3_stmt* get() const { return st_; }
  void bind_blob(int i, const std::string& bytes) {
    if (sqlite3_bind_blob64(st_, i, bytes.data(), bytes.size(), SQLITE_TRANSIENT) != SQLITE_OK)
      throw failure(db_, "bind");
  }
  void run() {
    if (sqlite3_step(st_) != SQLITE_DONE) throw failure(db_, "write");
    sqlite3_reset(st_);
    sqlite3_clear_bindings(st_);
  }

 private:
  sqlite3* db_;
  sqlite3_stmt* st_ = nullptr;
};

std::string column_bytes(sqlite3_stmt* st, int col) {
  const void* p = sqlite3_column_blob(st, col);
  const int n = sqlite3_column_bytes(st, col);
  if (!p || n <= 0) return {};
  return std::string(static_cast<const char*>(p), static_cast<std::size_t>(n));
}

}  // namespace

SqlitePrefs::SqlitePrefs(const std::filesystem::path& file) {
  if (sqlite3_open_v2(file.string().c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    const std::runtime_error e = failure(db_, "open " + file.string());
    sqlite3_close(db_);
    db_ = nullptr;
    throw e;
  }
  try {
    exec("PRAGMA journal_mode=WAL");
    exec("PRAGMA synchronous=FULL");
    exec("CREATE TABLE IF NOT EXISTS prefs(key BLOB PRIMARY KEY, kind INTEGER, value BLOB)");
  } catch (...) {
    sqlite3_close(db_);
    db_ = nullptr;
    throw;
  }
}

SqlitePrefs::~SqlitePrefs() { sqlite3_close(db_); }

void SqlitePrefs::exec(const char* sql) {
  char* msg = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &msg) != SQLITE_OK) {
    std::string text = msg ? msg : "unknown error";
    sqlite3_free(msg);
    throw std::runtime_error(std::string("prefs database: ") + sql + ": " + text);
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
      if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) continue;
      v.i = static_cast<int>(i);
    } else if (kind == static_cast<int>(PrefsValue::Kind::Float)) {
      v.kind = PrefsValue::Kind::Float;
      const double d = sqlite3_column_double(st.get(), 2);
      // A finite value outside float's range cannot have been written by us.
      if (std::isfinite(d) && std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) continue;
      v.f = static_cast<float>(d);
    } else if (kind == static_cast<int>(PrefsValue::Kind::String)) {
      v.kind = PrefsValue::Kind::String;
      v.s = column_bytes(st.get(), 2);
    } else {
      continue;
    }
    out.emplace_back(column_bytes(st.get(), 0), std::move(v));
  }
  if (rc != SQLITE_DONE) throw failure(db_, "read");
  return out;
}

void SqlitePrefs::commit(const std::vector<PrefsChange>& changes) {
  if (changes.empty()) return;
  exec("BEGIN IMMEDIATE");
  try {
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
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void SqlitePrefs::erase_all() { exec("DELETE FROM prefs"); }

}  // namespace eng
