/*
 * Pins the text form of stored numbers: what is appended for a float, a double or a 64-bit
 * integer, and what the parsers accept back. Floating-point values are written under a hostile
 * global locale and parsed again to the same value and sign. Integers are also sent through a
 * whole record, since their quoted form is undone by the JSON reader. The last test lists near
 * misses that the parsers must turn down.
 */
#include "data/record/NumberText.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <locale>

#include "data/record/GameDataJson.hpp"

namespace rvd {
namespace {

/// A global C++ locale whose decimal separator is a comma, restored when the test ends.
class CommaLocale {
 public:
  // std::locale::global returns the locale it replaces, which is kept for the destructor. The new
  // locale owns the Comma facet and deletes it, so there is no delete here.
  CommaLocale() : old_(std::locale::global(std::locale(std::locale::classic(), new Comma))) {}
  // Being a destructor, this also runs when a failed ASSERT leaves the test early, so later tests
  // in the process do not inherit the comma.
  ~CommaLocale() { std::locale::global(old_); }

 private:
  struct Comma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The character code 3 means groups of three digits: a stream using this locale would print
    // 123456792 as 123.456.792.
    std::string do_grouping() const override { return "\3"; }
  };
  std::locale old_;
};

TEST(NumberText, FloatsAndDoublesWriteTheirShortestExactText) {
  struct Case {
    double value;
    bool as_float;
    const char* text;
  };
  const float fmax = std::numeric_limits<float>::max();
  const float fden = std::numeric_limits<float>::denorm_min();
  const double inf = std::numeric_limits<double>::infinity();
  // Float cases pass through the double member unchanged, since a double holds each float exactly.
  // The cast back matters for the text: 0.1f written as a double would show the digits of its
  // rounding error instead of 0.1.
  const Case cases[] = {
      {0.1f, true, "0.1"},
      {600.0f, true, "600"},
      {0.35f, true, "0.35"},
      {123456792.0f, true, "123456792"},
      {fmax, true, "3.4028235e+38"},
      {fden, true, "1e-45"},
      {-0.0, true, "-0.0"},
      {std::nan(""), true, "null"},
      {inf, true, "null"},
      {-inf, true, "null"},
      {0.1 + 0.2, false, "0.30000000000000004"},
      {1e20, false, "1e+20"},
      {5e-324, false, "5e-324"},
      {std::numeric_limits<double>::max(), false, "1.7976931348623157e+308"},
      {-1.5, false, "-1.5"},
      {-0.0, false, "-0.0"},
      {std::nan(""), false, "null"},
      {inf, false, "null"},
      {-inf, false, "null"},
  };
  CommaLocale comma;  // storage texts never follow the device's language
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string out;
    if (c.as_float)
      number_text::append_float(out, static_cast<float>(c.value));
    else
      number_text::append_double(out, c.value);
    EXPECT_EQ(out, c.text);
    // NaN and the infinities are written as null, which is no number text, so there is nothing to
    // parse back.
    if (out == "null") continue;
    if (c.as_float) {
      const auto back = number_text::parse_float(out);
      ASSERT_TRUE(back);
      // Equality alone would accept 0.0 for -0.0.
      EXPECT_EQ(std::signbit(*back), std::signbit(c.value));
      EXPECT_EQ(*back, static_cast<float>(c.value));
    } else {
      const auto back = number_text::parse_double(out);
      ASSERT_TRUE(back);
      EXPECT_EQ(std::signbit(*back), std::signbit(c.value));
      EXPECT_EQ(*back, c.value);
    }
  }
}

TEST(NumberText, Int64IsBareOnlyWhenADoubleCarriesIt) {
  struct Case {
    std::int64_t value;
    const char* text;
  };
  // Trailing zeros do not count as significant: 638123456789010000 loses four and has 14 digits
  // left, so it stays bare. Up to 15 significant digits survive a trip through a double. The rule
  // goes by digits, so 1234567890123456 is quoted although it lies below 2^53. The minimum is
  // listed because its magnitude does not fit in an int64.
  const Case cases[] = {
      {0, "0"},
      {-5, "-5"},
      {123456789012345, "123456789012345"},            // 15 significant digits
      {1234567890123456, "\"1234567890123456\""},      // 16
      {638123456789012345, "\"638123456789012345\""},  // a present-day tick count
      {638123456789010000, "638123456789010000"},      // 14 significant digits, 18 long
      {9007199254740993, "\"9007199254740993\""},      // 2^53 + 1: not even a double holds it
      {std::numeric_limits<std::int64_t>::max(), "\"9223372036854775807\""},
      {std::numeric_limits<std::int64_t>::min(), "\"-9223372036854775808\""},
      {-1000000000000000000, "-1000000000000000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string out;
    number_text::append_int64(out, c.value);
    EXPECT_EQ(out, c.text);
    // Both forms read back exactly through the record.
    GameData g;
    g.Saved_Time_Offline = c.value;
    EXPECT_EQ(game_data_from_json(to_json_text(g)).Saved_Time_Offline, c.value);
  }
}

TEST(NumberText, ParsersTakeOnlyWholeStoredNumbers) {
  EXPECT_EQ(number_text::parse_int64("-12"), -12);
  EXPECT_FALSE(number_text::parse_int64("+12"));
  EXPECT_FALSE(number_text::parse_int64(" 12"));
  EXPECT_FALSE(number_text::parse_int64("12 "));
  EXPECT_FALSE(number_text::parse_int64(""));
  EXPECT_FALSE(number_text::parse_int64("9223372036854775808"));
  // Above the largest float, about 3.4e38, so it is refused rather than turned into infinity.
  EXPECT_FALSE(number_text::parse_float("1e39"));
  EXPECT_FALSE(number_text::parse_float("inf"));
  EXPECT_FALSE(number_text::parse_double("nan"));
  // Stopping at the comma and returning 1 would be wrong; the whole text has to be a number.
  EXPECT_FALSE(number_text::parse_double("1,5"));
  EXPECT_EQ(number_text::parse_double("1.5e3"), 1500.0);
}

}  // namespace
}  // namespace rvd
