/*
 * Stores texts under hashed entry names and encrypts or decrypts them with a key derived from a
 * secret. Sealing encrypts and then encodes as Base64; opening runs the same steps backwards. The
 * two halves are separate: get_string and set_string move text as given, so callers seal before
 * storing and open after reading. Init must come before seal or open, while the entry functions
 * work without it.
 */
#include "data/store/PlayerPrefsPro2.hpp"

#include <stdexcept>

#include "data/store/Base64.hpp"
#include "data/store/Utf8Text.hpp"
#include "engine/core/Current.hpp"
#include "engine/io/Prefs.hpp"

namespace rvd {

namespace {

const PlayerPrefsPro2Cipher::Digest& key_in_use() {
  // A record sealed with an unset key could never be read back with the real one.
  if (!PlayerPrefsPro2::initialised()) throw std::logic_error("PlayerPrefsPro2 used before Init");
  return PlayerPrefsPro2::secret();
}

}  // namespace

PlayerPrefsPro2::State& PlayerPrefsPro2::state() { return eng::local<State>(); }

const PlayerPrefsPro2Cipher::Digest& PlayerPrefsPro2::secret() { return state().secret; }

bool PlayerPrefsPro2::initialised() { return state().initialised; }

// The secret's MD5 digest is the key, so a text sealed under one secret needs the same secret to
// open. A second call replaces the key.
void PlayerPrefsPro2::Init(std::string_view secretKey) {
  State& s = state();
  s.secret = PlayerPrefsPro2Cipher::Md5(secretKey);
  s.initialised = true;
}

// Raw digest bytes are seldom valid UTF-8, so they are repaired to serve as a text name. Changing
// either step would leave existing entries unreachable.
std::string PlayerPrefsPro2::entry_name(std::string_view key) {
  const auto digest = PlayerPrefsPro2Cipher::Md5(key);
  return utf8_text::repaired(std::string_view(reinterpret_cast<const char*>(digest.data()), digest.size()));
}

bool PlayerPrefsPro2::HasKey(std::string_view key) { return eng::prefs().has(entry_name(key)); }
void PlayerPrefsPro2::DeleteKey(std::string_view key) { eng::prefs().erase(entry_name(key)); }
void PlayerPrefsPro2::DeleteAll() { eng::prefs().erase_all(); }

std::string PlayerPrefsPro2::get_string(std::string_view key) {
  return eng::prefs().get_string(entry_name(key));
}
void PlayerPrefsPro2::set_string(std::string_view key, std::string text) {
  eng::prefs().set_string(entry_name(key), std::move(text));
}

std::string PlayerPrefsPro2::seal(std::string_view json) {
  return Base64::encode(PlayerPrefsPro2Cipher::encrypt(key_in_use(), json));
}

std::string PlayerPrefsPro2::open(std::string_view text) {
  std::string plain = PlayerPrefsPro2Cipher::decrypt(key_in_use(), Base64::decode(text));
  if (!utf8_text::valid(plain)) plain = utf8_text::repaired(plain);
  return plain;
}

}  // namespace rvd
