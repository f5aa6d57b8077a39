/*
 * Supplies the string steps that name builders chain: `agree` picks the form for a noun's gender,
 * `fill` puts the noun into it, and the case helpers adjust the first letter. Case changes decode
 * one UTF-8 character, map it and encode it again, leaving the rest of the bytes alone.
 */
#include "tools/content/Localised.hpp"

#include <stdexcept>
#include <vector>

namespace rvd::content {

Localised Term::localised() const {
  Localised out;
  // Each pointer must be non-null, as a string is built from it.
  for (std::size_t l = 0; l < kLanguages; ++l) out[l] = text[l];
  return out;
}

std::string agree(std::string_view forms, Gender gender) {
  std::vector<std::string_view> split;
  for (std::size_t start = 0;;) {
    const std::size_t end = forms.find('/', start);
    split.push_back(forms.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  if (split.size() == 1) return std::string(split[0]);
  // With "m/f", FP takes the second form, while N and MP take the first.
  if (split.size() == 2) return std::string(split[gender == F || gender == FP ? 1 : 0]);
  // The forms stand in the order of `Gender`, whose value is the index: MP is 3, the fourth form.
  if (split.size() == 5) return std::string(split[gender]);
  throw std::logic_error("\"" + std::string(forms) + "\" has neither one, two nor five forms");
}

std::string fill(std::string_view pattern, std::string_view slot) {
  // Only the first "{}" is replaced.
  const std::size_t at = pattern.find("{}");
  if (at == std::string_view::npos) return std::string(pattern);
  return std::string(pattern.substr(0, at)) + std::string(slot) + std::string(pattern.substr(at + 2));
}

namespace {

/// The code point that starts `text` and its length in bytes (0 for an empty or broken text).
std::pair<char32_t, std::size_t> first_code_point(std::string_view text) {
  if (text.empty()) return {0, 0};
  const auto b0 = static_cast<unsigned char>(text[0]);
  if (b0 < 0x80) return {b0, 1};
  // For "é", bytes C3 A9 give 0xE9; `upper` makes it 0xC9, "É".
  if ((b0 & 0xE0) == 0xC0 && text.size() >= 2)
    return {static_cast<char32_t>(((b0 & 0x1F) << 6) | (static_cast<unsigned char>(text[1]) & 0x3F)), 2};
  return {0, 0};  // three-byte letters (CJK) have no case
}

// Two bytes reach up to 0x7FF, which is enough because `first_code_point` decodes nothing longer.
std::string utf8(char32_t c) {
  if (c < 0x80) return std::string(1, static_cast<char>(c));
  return {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
}

/// Upper case of a lower-case letter of the Latin-1 or basic Cyrillic blocks, or `c`.
char32_t upper(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 0x20;
  // 0xF7 is the division sign, which sits among the letters; `lower` likewise skips the
  // multiplication sign, 0xD7.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
  if (c >= 0x430 && c <= 0x44F) return c - 0x20;
  if (c == 0x451) return 0x401;  // ё
  return c;
}

char32_t lower(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + 0x20;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
  if (c >= 0x410 && c <= 0x42F) return c + 0x20;
  if (c == 0x401) return 0x451;
  return c;
}

template <class Map>
std::string with_first(std::string_view text, Map map) {
  const auto [c, length] = first_code_point(text);
  // Empty text and text starting with a longer sequence, such as Korean, come back unchanged.
  if (length == 0) return std::string(text);
  return utf8(map(c)) + std::string(text.substr(length));
}

}  // namespace

std::string capitalised(std::string_view text) { return with_first(text, upper); }

std::string decapitalised(std::string_view text) { return with_first(text, lower); }

}  // namespace rvd::content
