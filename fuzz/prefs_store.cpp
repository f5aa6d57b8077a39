// Fuzzes reading the preference file: rows of any kind, key and value type (as a damaged or
// hand-edited file may hold) are written straight into a fresh database, which the preference store
// then loads and writes back. Input: records of [kind byte][value type byte][key len][key][value len][value].
#include <sqlite3.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string>

#include "engine/io/Prefs.hpp"
#include "engine/io/SqlitePrefs.hpp"

namespace {

/// Reads one length-prefixed field; false when the input ends.
bool take(const uint8_t*& p, const uint8_t* end, std::string& out) {
  if (p >= end) return false;
  const std::size_t n = *p++;
  const std::size_t avail = static_cast<std::size_t>(end - p);
  const std::size_t len = n < avail ? n : avail;
  out.assign(reinterpret_cast<const char*>(p), len);
  p += len;
  return true;
}

void bind_value(sqlite3_stmt* st, int type, const std::string& v) {
  switch (type % 5) {
    case 0: {
      std::int64_t i = 0;
      std::memcpy(&i, v.data(), v.size() < sizeof i ? v.size() : sizeof i);
      sqlite3_bind_int64(st, 3, i);
      break;
    }
    case 1: {
      double d = 0;
      std::memcpy(&d, v.data(), v.size() < sizeof d ? v.size() : sizeof d);
      sqlite3_bind_double(st, 3, d);
      break;
    }
    case 2: sqlite3_bind_blob(st, 3, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT); break;
    case 3: sqlite3_bind_text(st, 3, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT); break;
    default: sqlite3_bind_null(st, 3); break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("rvd_fuzz_prefs_" + std::to_string(::getpid()) + ".sqlite3");
  std::filesystem::remove(file);
  try {
    { eng::SqlitePrefs create(file); }
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) == SQLITE_OK) {
      sqlite3_stmt* st = nullptr;
      sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)", -1, &st, nullptr);
      const uint8_t* p = data;
      const uint8_t* end = data + size;
      while (st && end - p >= 2) {
        const int kind = static_cast<int8_t>(*p++);
        const int type = *p++;
        std::string key, value;
        if (!take(p, end, key)) break;
        take(p, end, value);
        sqlite3_bind_blob(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(st, 2, kind % 4);
        bind_value(st, type, value);
        sqlite3_step(st);
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
      }
      sqlite3_finalize(st);
    }
    sqlite3_close(db);
    eng::Prefs prefs(eng::Prefs::sqlite(file));
    prefs.set_int("fuzz", 1);
    prefs.flush();
  } catch (const std::exception&) {
  }
  std::filesystem::remove(file);
  std::filesystem::remove(file.string() + "-wal");
  std::filesystem::remove(file.string() + "-shm");
  // A file the rows made unsound is moved aside by the store; it goes too.
  for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
    if (entry.path().filename().string().starts_with(file.filename().string() + ".damaged-"))
      std::filesystem::remove(entry.path());
  return 0;
}
