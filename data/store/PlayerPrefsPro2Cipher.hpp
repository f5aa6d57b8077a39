#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace rvd {

/// The cryptography under the encrypted preference store: MD5 digests for the cipher key and the
/// entry names, and two-key Triple DES in ECB mode with PKCS#7 padding, through OpenSSL's EVP.
/// Every call makes its own cipher context; nothing is kept between calls.
class PlayerPrefsPro2Cipher {
 public:
  /// A 16-byte MD5 digest; also the two-key Triple DES key (keys 1, 2, 1).
  using Digest = std::array<std::uint8_t, 16>;

  /// MD5 of `bytes`.
  static Digest Md5(std::string_view bytes);
  /// `plain` encrypted with two-key Triple DES ECB and PKCS#7 padding (8-byte blocks, so the
  /// result is 1 to 8 bytes longer than the input).
  static std::string encrypt(const Digest& key, std::string_view plain);
  /// The reverse of Encrypt; throws std::runtime_error for an empty input, a length that is not a
  /// multiple of 8 or invalid padding (which is how a wrong key shows).
  static std::string decrypt(const Digest& key, std::string_view cipher);
};

}  // namespace rvd
