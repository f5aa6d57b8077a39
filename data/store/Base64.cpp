/*
 * Converts bytes to Base64 text and back, three bytes to four characters at a time through a
 * 24-bit number. Encoding reads the alphabet by index; decoding uses a reverse table built from
 * that alphabet at compile time. Both treat the last, incomplete group apart from the full ones.
 */
#include "data/store/Base64.hpp"

#include <array>
#include <cstdint>
#include <stdexcept>

namespace rvd {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::uint8_t kInvalid = 0xFF;

constexpr std::array<std::uint8_t, 256> make_values() {
  std::array<std::uint8_t, 256> v{};
  for (auto& x : v) x = kInvalid;
  // Stops at 64 because the array also holds the string's terminating zero, which must stay
  // invalid.
  for (std::uint8_t i = 0; i < 64; ++i) v[static_cast<std::uint8_t>(kAlphabet[i])] = i;
  return v;
}
constexpr std::array<std::uint8_t, 256> kValues = make_values();

[[noreturn]] void fail(const char* what) { throw std::runtime_error(std::string("Base64: ") + what); }

std::uint32_t value_of(char c) {
  // The unsigned cast keeps bytes above 127 from becoming negative indexes.
  const std::uint8_t v = kValues[static_cast<std::uint8_t>(c)];
  if (v == kInvalid) fail(c == '=' ? "misplaced padding" : "character outside the alphabet");
  return v;
}

}  // namespace

std::string Base64::encode(std::string_view bytes) {
  std::string out;
  // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
  out.resize((bytes.size() + 2) / 3 * 4);
  const auto* in = reinterpret_cast<const std::uint8_t*>(bytes.data());
  std::size_t i = 0, o = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const std::uint32_t n = (std::uint32_t{in[i]} << 16) | (std::uint32_t{in[i + 1]} << 8) | in[i + 2];
    out[o++] = kAlphabet[(n >> 18) & 63];
    out[o++] = kAlphabet[(n >> 12) & 63];
    out[o++] = kAlphabet[(n >> 6) & 63];
    out[o++] = kAlphabet[n & 63];
  }
  const std::size_t rest = bytes.size() - i;
  if (rest > 0) {
    // The missing bytes count as zero bits. The single byte "M" (0x4D) gives n = 0x4D0000, indexes
    // 19 and 16, and so "TQ==".
    std::uint32_t n = std::uint32_t{in[i]} << 16;
    if (rest == 2) n |= std::uint32_t{in[i + 1]} << 8;
    out[o++] = kAlphabet[(n >> 18) & 63];
    out[o++] = kAlphabet[(n >> 12) & 63];
    out[o++] = rest == 2 ? kAlphabet[(n >> 6) & 63] : '=';
    out[o++] = '=';
  }
  return out;
}

std::string Base64::decode(std::string_view text) {
  if (text.size() % 4 != 0) fail("length is not a multiple of 4");
  std::size_t padding = 0;
  // The length check above means a non-empty text has at least four characters, so looking at the
  // second last is in range.
  if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
  std::string out;
  out.resize(text.size() / 4 * 3 - padding);
  // The padded group is left out of the main loop, where any '=' is therefore an error.
  const std::size_t full = padding ? text.size() - 4 : text.size();
  std::size_t o = 0;
  for (std::size_t i = 0; i < full; i += 4) {
    const std::uint32_t n = (value_of(text[i]) << 18) | (value_of(text[i + 1]) << 12) |
                            (value_of(text[i + 2]) << 6) | value_of(text[i + 3]);
    out[o++] = static_cast<char>(n >> 16);
    out[o++] = static_cast<char>(n >> 8);
    out[o++] = static_cast<char>(n);
  }
  if (padding) {
    const std::size_t i = full;
    // The first two characters must be real values, so "A===" fails here on its second character.
    std::uint32_t n = (value_of(text[i]) << 18) | (value_of(text[i + 1]) << 12);
    if (padding == 1) n |= value_of(text[i + 2]) << 6;
    // The bits under the padding must be zero, or two texts would decode to the same bytes.
    if ((padding == 2 && (n & 0xFFFF) != 0) || (padding == 1 && (n & 0xFF) != 0)) {
      // "TR==" ends here: it gives n = 0x4D1000, whose low 16 bits are not zero, while "TQ=="
      // passes with the same first byte.
      fail("non-zero bits under the padding");
    }
    out[o++] = static_cast<char>(n >> 16);
    if (padding == 1) out[o++] = static_cast<char>(n >> 8);
  }
  return out;
}

}  // namespace rvd
