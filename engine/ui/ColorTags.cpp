/*
 * Scans label text once from left to right, keeping a stack of open colours and the start of the
 * text not yet emitted. Each recognised tag first flushes that text in the current colour, then
 * pushes or pops. "a[FF0000]b[-]c" thus yields a in the base colour, b in red and c in the base
 * colour again.
 */
#include "engine/ui/ColorTags.hpp"

#include <optional>

namespace eng::ui {
namespace {

constexpr std::size_t kColorTagLength = 8;  // "[RRGGBB]"
constexpr std::string_view kCloseTag = "[-]";
constexpr float kChannelMax = 255.0f;

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The colour of a "[RRGGBB]" tag at the start of `s`, if there is one.
std::optional<Color> color_tag_at(std::string_view s, float alpha) {
  if (s.size() < kColorTagLength || s[0] != '[' || s[kColorTagLength - 1] != ']') return std::nullopt;
  int channel[3];
  for (int i = 0; i < 3; ++i) {
    const int hi = hex_digit(s[1 + 2 * i]), lo = hex_digit(s[2 + 2 * i]);
    if (hi < 0 || lo < 0) return std::nullopt;
    // Two hex digits make one channel: "1F" is 1 * 16 + 15 = 31.
    channel[i] = hi * 16 + lo;
  }
  return Color{channel[0] / kChannelMax, channel[1] / kChannelMax, channel[2] / kChannelMax, alpha};
}

void add_text(std::vector<TextRun>& runs, std::string_view text, Color color) {
  if (text.empty()) return;
  if (!runs.empty() && runs.back().color == color) {
    runs.back().text.append(text);
  } else {
    runs.push_back({std::string(text), color});
  }
}

}  // namespace

std::vector<TextRun> parse_color_tags(std::string_view raw, Color base) {
  std::vector<TextRun> runs;
  // The base colour sits at the bottom and is never popped, so open.back() is valid throughout.
  std::vector<Color> open{base};
  std::size_t text_start = 0;
  std::size_t i = 0;
  while (i < raw.size()) {
    if (raw[i] != '[') {
      ++i;
      continue;
    }
    const std::string_view rest = raw.substr(i);
    std::size_t tag_length = 0;
    if (rest.starts_with(kCloseTag)) {
      tag_length = kCloseTag.size();
    } else if (color_tag_at(rest, base.a)) {
      tag_length = kColorTagLength;
    } else {
      // Only the bracket is stepped over; it stays in the pending text, and a real tag may start
      // right after it.
      ++i;
      continue;
    }
    add_text(runs, raw.substr(text_start, i - text_start), open.back());
    if (tag_length == kCloseTag.size()) {
      if (open.size() > 1) open.pop_back();
    } else {
      open.push_back(*color_tag_at(rest, base.a));
    }
    i += tag_length;
    text_start = i;
  }
  // After a closing tag at the very end text_start equals raw.size(), which substr allows, and the
  // empty piece is dropped.
  add_text(runs, raw.substr(text_start), open.back());
  return runs;
}

std::string strip_color_tags(std::string_view raw) {
  std::string out;
  for (const TextRun& r : parse_color_tags(raw)) out += r.text;
  return out;
}

}  // namespace eng::ui
