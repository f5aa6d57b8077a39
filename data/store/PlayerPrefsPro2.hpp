#pragma once
#include <string>
#include <string_view>

#include "data/store/PlayerPrefsPro2Cipher.hpp"

namespace rvd {

/// The encrypted preference store: an object kept as its JSON text, encrypted with two-key Triple
/// DES (ECB, PKCS#7) under the MD5 of a pass phrase, Base64-encoded, under an entry whose name is
/// the MD5 of the logical key read as UTF-8 (so names are byte strings that may hold NUL). The save
/// record under "gameData" is its one use. Main thread only; nothing is cached but `secret`, which
/// belongs to the running engine (a second engine in the same process starts without a key).
///
/// A type T is stored through two functions found by argument-dependent lookup:
/// `std::string to_json_text(const T&)` and `void from_json_text(std::string_view, T&)`.
/// Decoding errors are thrown as std::runtime_error and never caught here.
class PlayerPrefsPro2 {
 public:
  /// The cipher key of the running engine: MD5 of the pass phrase given to Init (zeros before).
  static const PlayerPrefsPro2Cipher::Digest& secret();

  /// Sets `secret` from the pass phrase (10 upper-case letters) for the running engine; must come
  /// before any other call.
  static void Init(std::string_view secretKey);
  /// Whether Init has been called in the running engine.
  static bool initialised();

  /// Stores `value` under `key`, replacing any earlier value.
  template <class T>
  static void SetClass(std::string_view key, const T& value) {
    set_string(key, GetStringData(key, value));
  }
  /// The Base64 text that SetClass would store for `value`; stores nothing. `key` is not used.
  template <class T>
  static std::string GetStringData(std::string_view /*key*/, const T& value) {
    return seal(to_json_text(value));
  }
  /// Reads the object stored under `key`; ask HasKey first (an absent entry does not decrypt).
  template <class T>
  static T GetClass(std::string_view key) {
    return GetClass_String<T>(key, get_string(key));
  }
  /// Reads an object from a Base64 text such as a cloud copy; `key` is not used.
  template <class T>
  static T GetClass_String(std::string_view /*key*/, std::string_view IntoStringData_) {
    T value{};
    from_json_text(open(IntoStringData_), value);
    return value;
  }

  /// Whether an entry exists under the entry name of `key` (a plain setting of that name does not count).
  static bool HasKey(std::string_view key);
  /// Removes the entry of `key`.
  static void DeleteKey(std::string_view key);
  /// Removes every entry of the preference store: the encrypted record and every plain setting.
  static void DeleteAll();

  /// The entry name of a logical key: its MD5 digest decoded as UTF-8, each ill-formed part
  /// replaced by U+FFFD. "gameData" gives a 26-byte name that holds a NUL.
  static std::string entry_name(std::string_view key);
  /// The raw stored text under the entry name of `key` (empty when absent), without decoding.
  static std::string get_string(std::string_view key);
  /// Stores a raw text under the entry name of `key`.
  static void set_string(std::string_view key, std::string text);
  /// JSON text to stored text: UTF-8 bytes, encrypted with `secret`, Base64.
  static std::string seal(std::string_view json);
  /// Stored text to JSON text: Base64 decoded, decrypted with `secret`, read as UTF-8.
  static std::string open(std::string_view text);

 private:
  /// What Init sets, held by the running engine.
  struct State {
    PlayerPrefsPro2Cipher::Digest secret{};
    bool initialised = false;
  };
  static State& state();
};

}  // namespace rvd
