/*
 * Checks number conversions and number texts at their edges: cutting float and double to whole
 * numbers, clamping 64-bit products back to int, and formatting with or without grouping. The
 * tests are independent and share just the limit and special-value constants. Conversions turn NaN
 * into 0 and out-of-range input into the nearest limit, while the text functions answer NaN with
 * "0", an empty text or "0.00". Separators follow a culture argument, with comma groups and a
 * decimal point when it is left out.
 */
#include "rules/Numbers.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace rvd {
namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();
constexpr float kNanF = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfF = std::numeric_limits<float>::infinity();

TEST(TruncToInt, FloatCutsTowardZeroAndSaturates) {
  struct Case {
    float in;
    int out;
  };
  // Floats just below 2^31 are 128 apart, so 2147483520 is the largest one that fits an int, and
  // the next, 2147483648, must clamp.
  const Case cases[] = {
      {1.9f, 1},
      {-1.9f, -1},
      {0.0f, 0},
      {-0.0f, 0},
      {kNanF, 0},
      {kInfF, kMax},
      {-kInfF, kMin},
      {2147483648.0f, kMax},
      {-2147483648.0f, kMin},
      {2147483520.0f, 2147483520},
      {-2147483520.0f, -2147483520},
      {60.0f / 0.0f, kMax},
      {1e10f, kMax},
      {-1e10f, kMin},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(trunc_to_int(c.in), c.out);
  }
}

TEST(TruncToInt, DoubleKeepsTheWholeIntRange) {
  struct Case {
    double in;
    int out;
  };
  // A double can hold a fraction beside the int limits, so 2147483647.9 and -2147483648.9 reach
  // them by cutting, while 2147483648.0 and -2147483649.0 have to be clamped.
  const Case cases[] = {
      {2147483647.9, kMax}, {2147483648.0, kMax}, {-2147483648.9, kMin}, {-2147483649.0, kMin},
      {-7.99, -7},          {1e300, kMax},        {-1e300, kMin},        {std::nan(""), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(trunc_to_int(c.in), c.out);
  }
  EXPECT_EQ(trunc_to_int64(1e19), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(trunc_to_int64(-1e19), std::numeric_limits<int64_t>::min());
  // A double still holds the half exactly at this size, so the fraction really is cut here.
  EXPECT_EQ(trunc_to_int64(1e15 + 0.5), int64_t{1000000000000000});
  EXPECT_EQ(trunc_to_int64(std::nan("")), 0);
}

TEST(WideProducts, PricesPastTwoToTheThirtyFirstSaturateInsteadOfWrapping) {
  // 1000 * L^3 at level 200 is 8e9: an int product would wrap negative.
  EXPECT_EQ(mul64(mul64(1000, 200), 200 * 200), int64_t{8000000000});
  EXPECT_EQ(saturate_to_int(mul64(mul64(1000, 200), 200 * 200)), kMax);
  EXPECT_EQ(saturate_to_int(-mul64(kMax, 3)), kMin);
  EXPECT_EQ(saturate_to_int(mul64(1000, 1000)), 1000000);
}

TEST(FloatText, ShortestTextThatReadsBackAsTheSameFloat) {
  struct Case {
    float in;
    const char* out;
  };
  // Size alone doesn't choose the exponent form: 16777216 stays plain although it is larger than
  // 1e7, which prints as 1E+07. For small values the switch lies between 0.0001 and 0.00001.
  // Negative zero loses its sign.
  const Case cases[] = {
      {0.1f, "0.1"},
      {12.7f, "12.7"},
      {100.0f, "100"},
      {-3.5f, "-3.5"},
      {1.0f / 3.0f, "0.33333334"},
      {1234567.0f, "1234567"},
      {16777216.0f, "16777216"},
      {1e7f, "1E+07"},
      {0.0001f, "0.0001"},
      {0.00001f, "1E-05"},
      {1e-10f, "1E-10"},
      {3.4028235e38f, "3.4028235E+38"},
      {0.0f, "0"},
      {-0.0f, "0"},
      {kNanF, "0"},
      {kInfF, "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.out);
    EXPECT_EQ(float_text(c.in), c.out);
  }
  EXPECT_EQ(float_text(12.7f, kRussianCulture), "12,7");
  EXPECT_EQ(float_text(1.5e-7f, kRussianCulture), "1,5E-07");
}

TEST(GroupedWhole, RoundsHalfAwayFromZeroAndGroupsByThree) {
  struct Case {
    double in;
    const char* out;
  };
  // A value that rounds to zero gives an empty text, not "0". Rounding comes before grouping, so
  // 999.6 becomes 1,000.
  const Case cases[] = {
      {0.3, ""},
      {-0.3, ""},
      {0.5, "1"},
      {2.5, "3"},
      {999.6, "1,000"},
      {1234567, "1,234,567"},
      {-1234.5, "-1,235"},
      {100, "100"},
      {1000, "1,000"},
      {1e20, "100,000,000,000,000,000,000"},
      // A double is read to 15 significant digits, the rest shows as zeros.
      {12345678901234567890.0, "12,345,678,901,234,600,000"},
      {std::nan(""), ""},
      {std::numeric_limits<double>::infinity(), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.out);
    EXPECT_EQ(format_grouped_whole(c.in), c.out);
  }
  EXPECT_EQ(format_grouped_whole(1234567, kRussianCulture), "1\u00A0234\u00A0567");
}

TEST(FixedTwoDecimals, GroupsTheWholePartAndRoundsTheSeventhDigit) {
  struct Case {
    float in;
    const char* out;
    const char* ru;
  };
  // The float nearest 1234.565 is about 1234.56494, which would round straight to .56. Taking
  // seven digits first gives 1234.565, and the half then rounds to .57. A negative value that
  // rounds to zero shows no minus.
  const Case cases[] = {
      {100.0f / 3.0f, "33.33", "33,33"},
      {1234.567f, "1,234.57", "1\u00A0234,57"},
      {-1234.565f, "-1,234.57", "-1\u00A0234,57"},
      {99.995f, "100.00", "100,00"},
      {0.005f, "0.01", "0,01"},
      {-0.001f, "0.00", "0,00"},
      {0.0f, "0.00", "0,00"},
      {kNanF, "0.00", "0,00"},
      {1e10f, "10,000,000,000.00", "10\u00A0000\u00A0000\u00A0000,00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.out);
    EXPECT_EQ(format_n2(c.in), c.out);
    EXPECT_EQ(format_n2(c.in, kRussianCulture), c.ru);
  }
}

TEST(NumberCulture, OnlyTheRussianNamesSwitchTheSeparators) {
  for (const char* ru : {"RU", "ru", "ru-RU"}) {
    SCOPED_TRACE(ru);
    EXPECT_EQ(number_culture_for(ru).group, kRussianCulture.group);
    EXPECT_EQ(number_culture_for(ru).decimal, ",");
  }
  // "RUS" and "run" begin with the same two letters, so a bare prefix test would wrongly accept
  // them.
  for (const char* other : {"", "en-US", "de-DE", "RUS", "run"}) {
    SCOPED_TRACE(other);
    EXPECT_EQ(number_culture_for(other).group, ",");
    EXPECT_EQ(number_culture_for(other).decimal, ".");
  }
}

}  // namespace
}  // namespace rvd
