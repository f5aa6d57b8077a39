#include "engine/io/App.hpp"

#include <algorithm>
#include <array>
#include <cstddef>

#include "engine/io/DebugLog.hpp"

namespace eng {

namespace {

constexpr std::array<std::string_view, 2> kWebSchemes = {"http://", "https://"};
/// Characters of a refused link kept in its warning line.
constexpr std::size_t kShownLength = 120;

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool starts_with_lower(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (lower(text[i]) != prefix[i]) return false;
  return true;
}

/// A blank or control character (bytes from 128 up are parts of UTF-8 letters and pass).
bool breaks_line(char c) { return static_cast<unsigned char>(c) <= 0x20 || c == 0x7F; }

/// The link as a warning line may show it: control characters as '?', cut to kShownLength.
std::string shown(std::string_view url) {
  std::string out(url.substr(0, kShownLength));
  std::replace_if(
      out.begin(), out.end(), [](char c) { return breaks_line(c) && c != ' '; }, '?');
  if (url.size() > kShownLength) out += "...";
  return out;
}

}  // namespace

bool App::openable(std::string_view url) {
  if (std::any_of(url.begin(), url.end(), breaks_line)) return false;
  return std::any_of(kWebSchemes.begin(), kWebSchemes.end(), [url](std::string_view scheme) {
    return url.size() > scheme.size() && starts_with_lower(url, scheme);
  });
}

bool App::open_url(std::string url) {
  if (!openable(url)) {
    log_.warning("open_url refused \"" + shown(url) + "\": only http and https links open");
    return false;
  }
  urls_.push_back(std::move(url));
  return true;
}

}  // namespace eng
