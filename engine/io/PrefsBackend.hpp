#pragma once
// PrefsBackend: where the preference store keeps its entries between runs.
#include <optional>
#include <string>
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
};

}  // namespace eng
