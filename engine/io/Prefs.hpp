#pragma once
// Prefs: the key-value preference store. Typed entries (int, float, string) under arbitrary byte
// keys, case-sensitive. A read of a missing key, or of a key holding another kind, gives the
// default (0, 0.0f, ""). Changes collect in memory and are written in one atomic commit by flush(),
// which the engine calls at the end of every frame with changes, on pause and on quit. A few whole
// texts can be kept beside the entries (a last good copy of one), each replaced atomically.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/PrefsBackend.hpp"

namespace eng {

class Prefs {
 public:
  /// Loads every entry of `backend`; throws std::runtime_error when it cannot be read.
  explicit Prefs(std::unique_ptr<PrefsBackend> backend);

  /// The int under `key`; 0 if absent or of another kind.
  int get_int(std::string_view key) const;
  /// The float under `key`; 0.0f if absent or of another kind.
  float get_float(std::string_view key) const;
  /// The string under `key`; "" if absent or of another kind.
  std::string get_string(std::string_view key) const;
  /// Sets `key`, replacing any entry of another kind.
  void set_int(std::string_view key, int value);
  void set_float(std::string_view key, float value);
  void set_string(std::string_view key, std::string value);
  bool has(std::string_view key) const;
  void erase(std::string_view key);
  /// Removes every entry and commits at once.
  void erase_all();
  /// Writes pending changes in one commit; nothing when there are none. On failure the changes
  /// stay pending and std::runtime_error propagates.
  void flush();
  /// True when changes wait for flush().
  bool dirty() const { return !pending_.empty(); }

  /// Replaces the text kept beside the store under `name` (a plain file name) at once, outside the
  /// entries' commits; throws std::runtime_error when it cannot.
  void write_beside(std::string_view name, std::string_view text) { backend_->write_beside(name, text); }
  /// The text kept under `name`; empty when there is none. Throws std::runtime_error when it
  /// cannot be read.
  std::optional<std::string> read_beside(std::string_view name) const { return backend_->read_beside(name); }
  /// Removes the text kept under `name`, if any.
  void remove_beside(std::string_view name) { backend_->remove_beside(name); }
  /// Where the text under `name` is kept (a file path), for messages.
  std::string beside_location(std::string_view name) const { return backend_->beside_location(name); }
  /// What opening the store had to repair, once (the engine logs it as warnings).
  std::vector<std::string> take_notices() { return backend_->take_notices(); }

  /// A backend on an SQLite file (created if missing; a damaged one is moved aside).
  static std::unique_ptr<PrefsBackend> sqlite(std::filesystem::path file);
  /// A backend that only reads an existing SQLite file and creates nothing.
  static std::unique_ptr<PrefsBackend> sqlite_read_only(std::filesystem::path file);
  /// A backend kept in memory (tests).
  static std::unique_ptr<PrefsBackend> memory();

 private:
  void put(std::string_view key, PrefsValue v);
  const PrefsValue* find(std::string_view key) const;

  std::unique_ptr<PrefsBackend> backend_;
  std::map<std::string, PrefsValue, std::less<>> entries_;
  std::map<std::string, std::optional<PrefsValue>, std::less<>> pending_;
};

}  // namespace eng
