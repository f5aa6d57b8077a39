/*
 * Accepts an address by its scheme and the first character after it; the rest is not parsed.
 */
#include "shell/web_address.hpp"

#include <array>
#include <cstddef>

namespace rvd {

namespace {

// `prefix` must be given in lower case, since only the letters of `text` are folded.
bool starts_with_no_case(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

}  // namespace

bool is_web_address(std::string_view url) {
  constexpr std::array<std::string_view, 2> kSchemes{"http://", "https://"};
  for (const std::string_view scheme : kSchemes)
    if (starts_with_no_case(url, scheme)) {
      const std::string_view rest = url.substr(scheme.size());
      return !rest.empty() && rest.front() != '/';
    }
  return false;
}

}  // namespace rvd
