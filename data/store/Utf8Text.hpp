#pragma once
#include <string>
#include <string_view>

// UTF-8 checks for texts that reach the save record from outside (player names, decrypted bytes)
// and for the preference entry names made from digests.
namespace rvd::utf8_text {

/// Whether `bytes` is well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool valid(std::string_view bytes);

/// `bytes` decoded as UTF-8 and encoded again, each maximal ill-formed subsequence replaced by one
/// U+FFFD (the replacement practice of the Unicode standard, also what web browsers do). NUL and
/// every other well-formed character stay as they are.
std::string repaired(std::string_view bytes);

}  // namespace rvd::utf8_text
