#include "data/store/Utf8Text.hpp"

#include <gtest/gtest.h>

#include <string>

namespace rvd {
namespace {

TEST(Utf8Text, EachMaximalBadSubsequenceBecomesOneReplacement) {
  struct Case {
    std::string in;
    std::string out;
  };
  const std::string r = "\xEF\xBF\xBD";
  const Case cases[] = {
      {"plain", "plain"},
      {std::string("a\0b", 3), std::string("a\0b", 3)},  // NUL is a character like any other
      {"\xF0\x9F\x98\x80 \xED\x95\x9C", "\xF0\x9F\x98\x80 \xED\x95\x9C"},
      {"\xC0\x80", r + r},                  // overlong lead bytes are never valid
      {"\xE0\x80\x80", r + r + r},          // overlong three-byte form
      {"\xED\xA0\x80", r + r + r},          // a surrogate
      {"\xF4\x90\x80\x80", r + r + r + r},  // past U+10FFFF
      {"\xE2\x82", r},                      // cut short at the end
      {"\xE2\x82"
       "A",
       r + "A"},  // cut short by an ASCII byte
      {"\xF1\x80\x80\xC2", r + r},
      {"\xFF\xFE", r + r},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(utf8_text::repaired(c.in), c.out);
    EXPECT_EQ(utf8_text::valid(c.in), c.in == c.out);
    EXPECT_TRUE(utf8_text::valid(utf8_text::repaired(c.in)));
  }
}

}  // namespace
}  // namespace rvd
