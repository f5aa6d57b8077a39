#pragma once
#include <string>
#include <string_view>

namespace rvd {

/// Standard Base64 (alphabet A-Z a-z 0-9 + /, "=" padding, no line breaks) for the encrypted save
/// text. The decoder is strict: it accepts only the exact text that the encoder writes for some
/// bytes, so a changed character never decodes to the same bytes.
class Base64 {
 public:
  /// The Base64 text of `bytes`; 4 characters per 3 bytes, the last group padded with "=".
  static std::string encode(std::string_view bytes);
  /// The bytes of `text`; throws std::runtime_error on a length that is not a multiple of 4, a
  /// character outside the alphabet, misplaced padding or non-zero bits under the padding.
  static std::string decode(std::string_view text);
};

}  // namespace rvd
