/*
 * Pins the cipher under the preference store to fixed answers, so that text stored earlier stays
 * readable. A pass phrase goes through MD5 to become the key, and the tests then check the exact
 * output, the padding at several lengths and the errors for input that cannot be decrypted.
 */
#include "data/store/PlayerPrefsPro2Cipher.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "data/store/Base64.hpp"

namespace rvd {
namespace {

std::string hex(const PlayerPrefsPro2Cipher::Digest& d) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string s;
  for (auto b : d) {
    // The high half of the byte goes first, as md5sum prints it: 0x78 becomes "78".
    s += kHex[b >> 4];
    s += kHex[b & 15];
  }
  return s;
}

// Known answers computed with independent tools (md5sum and the openssl command line).
TEST(PlayerPrefsPro2Cipher, KnownAnswers) {
  const auto key = PlayerPrefsPro2Cipher::Md5("TESTPHRASE");
  EXPECT_EQ(hex(key), "dd785f052f18d61cf8bb49db18c39926");
  EXPECT_EQ(hex(PlayerPrefsPro2Cipher::Md5("gameData")), "3e40c24f654b5db313544900af53b5f7");
  EXPECT_EQ(Base64::encode(PlayerPrefsPro2Cipher::encrypt(key, R"({"a":1})")), "a7K884XNOmk=");
  EXPECT_EQ(Base64::encode(PlayerPrefsPro2Cipher::encrypt(key, "")), "+7Fn8XW4T6w=");  // one padding block
  EXPECT_EQ(PlayerPrefsPro2Cipher::decrypt(key, Base64::decode("a7K884XNOmk=")), R"({"a":1})");
}

TEST(PlayerPrefsPro2Cipher, PaddingFillsTheLastBlock) {
  const auto key = PlayerPrefsPro2Cipher::Md5("TESTPHRASE");
  // The lengths sit around the 8-byte block edge. Padding is added even to a full block, so 7
  // bytes give 8 and 8 bytes give 16.
  for (std::size_t n : {0u, 1u, 7u, 8u, 9u, 100u}) {
    SCOPED_TRACE(n);
    const std::string plain(n, 'x');
    const std::string c = PlayerPrefsPro2Cipher::encrypt(key, plain);
    EXPECT_EQ(c.size(), (n / 8 + 1) * 8);
    EXPECT_EQ(PlayerPrefsPro2Cipher::decrypt(key, c), plain);
  }
}

TEST(PlayerPrefsPro2Cipher, UndecryptableInputIsAnError) {
  const auto key = PlayerPrefsPro2Cipher::Md5("TESTPHRASE");
  const std::string good = PlayerPrefsPro2Cipher::encrypt(key, R"({"a":1})");
  EXPECT_THROW(PlayerPrefsPro2Cipher::decrypt(key, ""), std::runtime_error);
  // Seven bytes are one short of a whole block.
  EXPECT_THROW(PlayerPrefsPro2Cipher::decrypt(key, good.substr(0, 7)), std::runtime_error);
  EXPECT_THROW(PlayerPrefsPro2Cipher::decrypt(PlayerPrefsPro2Cipher::Md5("OTHERPHRAS"), good),
               std::runtime_error);
}

}  // namespace
}  // namespace rvd
