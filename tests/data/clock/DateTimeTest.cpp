/*
 * Checks DateTime's conversions between calendar fields, tick counts, UTC instants and text, using
 * fixed values so that the results do not depend on the machine's clock or time zone. Factories
 * that can refuse their input are tested for a value before it is read, and from_ticks_clamped is
 * checked as the variant that always yields one.
 */
#include "data/clock/DateTime.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace rvd {
namespace {

struct CivilCase {
  int y, mo, d, h, mi, s, ms;
  int64_t ticks;
};

// The rows include both ends of the calendar, year 1 at tick 0 and the last millisecond of year
// 9999. From the second row to the third is one day and 500 ms: 864000000000 + 5000000 ticks, at
// 10000 ticks per millisecond.
TEST(DateTime, CalendarFieldsAndTicksAgreeBothWays) {
  // Tick counts as the save record stores them for known instants.
  const CivilCase cases[] = {
      {1, 1, 1, 0, 0, 0, 0, 0},
      {1900, 1, 1, 0, 0, 0, 0, 599266080000000000},
      {1900, 1, 2, 0, 0, 0, 500, 599266944005000000},
      {1970, 1, 1, 0, 0, 0, 0, 621355968000000000},
      {2000, 2, 29, 12, 34, 56, 789, 630874244967890000},
      {2024, 12, 31, 23, 59, 59, 0, 638712863990000000},
      {9999, 12, 31, 23, 59, 59, 999, 3155378975999990000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ticks);
    const auto made = DateTime::from_civil(c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms);
    // ASSERT ends the test here, because the next line dereferences the result.
    ASSERT_TRUE(made);
    EXPECT_EQ(made->ticks(), c.ticks);
    const auto back = DateTime::from_ticks(c.ticks);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->year(), c.y);
    EXPECT_EQ(back->month(), c.mo);
    EXPECT_EQ(back->day(), c.d);
    EXPECT_EQ(back->hour(), c.h);
    EXPECT_EQ(back->minute(), c.mi);
    EXPECT_EQ(back->second(), c.s);
    EXPECT_EQ(back->millisecond(), c.ms);
  }
}

TEST(DateTime, RejectsImpossibleDatesAndTicksOutOfRange) {
  struct Bad {
    int y, mo, d, h, mi, s;
  };
  // Each row breaks one field. 1900 is no leap year, being divisible by 100 but not by 400,
  // whereas 29 February 2000 is accepted in the test above.
  const Bad bad[] = {{2023, 2, 29, 0, 0, 0}, {1900, 2, 29, 0, 0, 0}, {2024, 4, 31, 0, 0, 0},
                     {2024, 13, 1, 0, 0, 0}, {2024, 0, 1, 0, 0, 0},  {2024, 1, 0, 0, 0, 0},
                     {2024, 1, 1, 24, 0, 0}, {2024, 1, 1, 0, 60, 0}, {2024, 1, 1, 0, 0, 60},
                     {0, 12, 31, 0, 0, 0},   {10000, 1, 1, 0, 0, 0}};
  for (const auto& b : bad) {
    SCOPED_TRACE(std::to_string(b.y) + "-" + std::to_string(b.mo) + "-" + std::to_string(b.d));
    EXPECT_FALSE(DateTime::from_civil(b.y, b.mo, b.d, b.h, b.mi, b.s));
  }
  EXPECT_TRUE(DateTime::from_civil(2024, 2, 29));
  EXPECT_FALSE(DateTime::from_ticks(-1));
  // kMaxTicks is itself valid, so one more is the first count refused. The clamped form below
  // moves such input to the nearer bound instead.
  EXPECT_FALSE(DateTime::from_ticks(DateTime::kMaxTicks + 1));
  EXPECT_EQ(DateTime::from_ticks_clamped(-5).ticks(), 0);
  EXPECT_EQ(DateTime::from_ticks_clamped(INT64_MAX).ticks(), DateTime::kMaxTicks);
}

TEST(DateTime, UtcInstantIsShownOnTheLocalWallClock) {
  using namespace std::chrono;
  const system_clock::time_point epoch{};
  EXPECT_EQ(DateTime::from_utc(epoch, 0).to_text(), "1970-01-01 00:00:00");
  EXPECT_EQ(DateTime::from_utc(epoch, 9 * 60).to_text(), "1970-01-01 09:00:00");
  // The offset is in minutes and may be negative. 1.5 s after the epoch less 30 minutes falls in
  // the previous year, and the fraction must still read as 500 ms counted forwards from second 01.
  EXPECT_EQ(DateTime::from_utc(epoch + milliseconds(1500), -30).to_text(), "1969-12-31 23:30:01");
  EXPECT_EQ(DateTime::from_utc(epoch + milliseconds(1500), -30).millisecond(), 500);
}

TEST(DateTime, TextFormRoundTripsAndRejectsEverythingElse) {
  const auto t = DateTime::from_civil(2031, 7, 4, 5, 6, 7, 890);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->to_text(), "2031-07-04 05:06:07");
  const auto back = DateTime::parse(t->to_text());
  ASSERT_TRUE(back);
  // The text carries no fraction, so parsing it back loses the 890 ms, which is 8900000 ticks.
  EXPECT_EQ(back->ticks(), t->ticks() - 890 * DateTime::kTicksPerMillisecond);  // whole seconds only
  EXPECT_EQ(DateTime::from_civil(1, 1, 1)->to_text(), "0001-01-01 00:00:00");

  // Near misses of the one accepted form: stray spaces, missing zero padding, other separators and
  // impossible values. "+031" and "-7" keep the right length, so they catch a parser that lets a
  // number carry a sign.
  const char* rejected[] = {"",
                            "2031-07-04",
                            "2031-07-04 05:06:07 ",
                            " 2031-07-04 05:06:07",
                            "2031-7-04 05:06:07",
                            "2031/07/04 05:06:07",
                            "2031-07-04T05:06:07",
                            "2031-02-30 05:06:07",
                            "2031-07-04 25:06:07",
                            "+031-07-04 05:06:07",
                            "2031-07-04 05:06:-7",
                            "0000-01-01 00:00:00",
                            "7/4/2031 5:06:07 AM"};
  for (const char* text : rejected) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(DateTime::parse(text));
  }
}

}  // namespace
}  // namespace rvd
