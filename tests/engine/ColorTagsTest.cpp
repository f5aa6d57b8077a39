// Colour tags in label texts split into coloured runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/ColorTags.hpp"

namespace {

using eng::Color;
using eng::ui::parse_color_tags;
using eng::ui::TextRun;

Color hex(int r, int g, int b, float a = 1) { return {r / 255.0f, g / 255.0f, b / 255.0f, a}; }

TEST(ColorTags, RawTextSplitsIntoRuns) {
  const Color white{};
  struct Case {
    const char* raw;
    std::vector<TextRun> runs;
  };
  const Case cases[] = {
      {"plain", {{"plain", white}}},
      {"", {}},
      {"Gold [99FF66]+500[-] now", {{"Gold ", white}, {"+500", hex(0x99, 0xFF, 0x66)}, {" now", white}}},
      {"[ff0000]lower case[-]", {{"lower case", hex(255, 0, 0)}}},
      // Tags nest: closing the inner one returns to the outer colour.
      {"[FF0000]a[00FF00]b[-]c[-]d", {{"a", hex(255, 0, 0)}, {"b", hex(0, 255, 0)}, {"c", hex(255, 0, 0)}, {"d", white}}},
      // An unclosed tag colours to the end; a stray close is dropped.
      {"x[0000FF]y", {{"x", white}, {"y", hex(0, 0, 255)}}},
      {"[-]a[-]b", {{"ab", white}}},
      // Bracket text that is no tag stays text, also right before a real tag.
      {"[Lv.10] [12345] [GGGGGG][", {{"[Lv.10] [12345] [GGGGGG][", white}}},
      {"[[FF0000]x[-]]", {{"[", white}, {"x", hex(255, 0, 0)}, {"]", white}}},
      // Runs of one colour merge; empty runs vanish.
      {"[FFFFFF]a[-]b[00FF00][-]", {{"ab", white}}},
      // Multi-byte text passes through untouched.
      {"[FFCC00]쿠폰[-] 성공", {{"쿠폰", hex(0xFF, 0xCC, 0x00)}, {" 성공", white}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.raw);
    const auto runs = parse_color_tags(c.raw);
    ASSERT_EQ(runs.size(), c.runs.size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
      EXPECT_EQ(runs[i].text, c.runs[i].text) << i;
      EXPECT_EQ(runs[i].color, c.runs[i].color) << i;
    }
  }
}

TEST(ColorTags, TagColoursKeepTheLabelsAlpha) {
  const Color base{0.5f, 0.5f, 0.5f, 0.25f};
  const auto runs = parse_color_tags("a[FF0000]b", base);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].color, base);
  EXPECT_EQ(runs[1].color, hex(255, 0, 0, 0.25f));
}

TEST(ColorTags, StrippedTextIsWhatTheReaderSees) {
  EXPECT_EQ(eng::ui::strip_color_tags("Lv [FF0000]99[-] ([00FF00]+1[-])"), "Lv 99 (+1)");
}

}  // namespace
