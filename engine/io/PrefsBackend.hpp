#pragma once
// PrefsBackend: where the preference store keeps its entries between runs, and the few whole texts
// kept beside them (a last good copy of something stored in the entries).
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

/// One typed preference value.
struct PrefsValue {
  /// Stored kind numbers; part of the file format.
  enum class Kind : int { Int = 0, Float = 1, String = 2 };
  Kind kind = Kind::Int;
  int i = 0;
  float f = 0.0f;
  std::string s;
  friend bool operator==(const PrefsValue&, const PrefsValue&) = default;
};

/// A change to write: a new value, or an erased key (no value).
struct PrefsChange {
  std::string key;  ///< Arbitrary bytes (NUL and invalid UTF-8 included).
  std::optional<PrefsValue> value;
};

class PrefsBackend {
 public:
  virtual ~PrefsBackend() = default;
  /// Every stored entry (entries of unknown kind are skipped).
  virtual std::vector<std::pair<std::string, PrefsValue>> load() = 0;
  /// Writes all changes atomically (all or none); throws std::runtime_error on failure.
  virtual void commit(const std::vector<PrefsChange>& changes) = 0;
  /// Removes every entry at once; throws std::runtime_error on failure.
  virtual void erase_all() = 0;

  /// Replaces the text kept beside the store under `name` (letters, digits, '-', '_' and '.') as
  /// one step: a reader sees the old text or the new one, never a part. Throws std::runtime_error.
  virtual void write_beside(std::string_view name, std::string_view text) = 0;
  /// The text kept beside the store under `name`; empty when there is none.
  virtual std::optional<std::string> read_beside(std::string_view name) const = 0;
  /// Removes the text kept under `name`, if any; throws std::runtime_error when it cannot.
  virtual void remove_beside(std::string_view name) = 0;
  /// Where the text under `name` is kept, for messages (a file path).
  virtual std::string beside_location(std::string_view name) const = 0;

  /// What opening the store had to repair (a damaged file moved aside), once, for the log.
  virtual std::vector<std::string> take_notices() { return {}; }
};

/// Whether `name` may name a text kept beside the store (a plain file name, never a path).
bool valid_beside_name(std::string_view name);

}  // namespace eng
