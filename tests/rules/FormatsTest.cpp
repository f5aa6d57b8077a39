// Number, percent and time formats of the screens, their culture switch, and their independence
// from the machine's locale.
#include <gtest/gtest.h>

#include <clocale>
#include <limits>
#include <locale>
#include <string>
#include <tuple>
#include <vector>

#include "RulesScene.hpp"
#include "engine/io/App.hpp"

namespace rvd {
namespace {

using testing::RulesScene;

// NaN serves only as an input in these tests. It compares unequal even to itself, so EXPECT_EQ
// against an expected NaN would fail whatever the formatter returned.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr int kIntMax = std::numeric_limits<int>::max();

TEST_F(RulesScene, GoldAmountsGroupThousandsAndRoundToWholeNumbers) {
  struct Case {
    double gold;
    const char* text;
  };
  // Halves round away from zero, so 0.5 gives 1 and -2.5 gives -3, where rounding to even would
  // give 0 and -2. Grouping follows rounding: 999.6 becomes 1000 and then gains its comma. A
  // nonzero amount that rounds to zero, such as 0.3, yields an empty text, while zero of either
  // sign yields "0".
  const Case cases[] = {
      {0.0, "0"},
      {-0.0, "0"},
      {0.3, ""},
      {-0.3, ""},
      {0.5, "1"},
      {999.6, "1,000"},
      {1234567, "1,234,567"},
      {-1234567.4, "-1,234,567"},
      {-2.5, "-3"},
      {1000, "1,000"},
      {999, "999"},
      {4.2e12, "4,200,000,000,000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gold);
    EXPECT_EQ(db->Get_String_Number_Gold(c.gold), c.text);
  }
}

TEST_F(RulesScene, PercentagesArePlainWhenWholeElseTwoDecimals) {
  struct Exp {
    float fraction;
    const char* text;
  };
  // The fraction is scaled by 100 before formatting: 0.003333 becomes 0.33, and 123.4567 becomes
  // 12,345.67 with grouping and no upper limit. Negative fractions keep their sign, and NaN reads
  // as "0".
  const Exp exps[] = {{0.0f, "0"},         {1.0f, "100"},       {0.5f, "50"},
                      {0.003333f, "0.33"}, {0.12345f, "12.35"}, {123.4567f, "12,345.67"},
                      {-0.25f, "-25"},     {kNaN, "0"}};
  for (const Exp& e : exps) {
    SCOPED_TRACE(e.fraction);
    EXPECT_EQ(db->View_Persent_Exp_String(e.fraction), e.text);
  }
  struct Ratio {
    float now, max;
    const char* text;
  };
  // Unlike the experience text, a ratio is held between 0 and 100 percent: 7 of 5 would be 140 and
  // shows 100, -3 of 10 shows 0. A zero maximum is accepted too, giving 100 for a positive amount
  // and 0 for a zero or negative one.
  const Ratio ratios[] = {{1, 3, "33.33"}, {5, 0, "100"}, {-3, 0, "0"}, {-3, 10, "0"},
                          {0, 0, "0"},     {7, 5, "100"}, {1, 4, "25"}, {2, 3, "66.67"}};
  for (const Ratio& r : ratios) {
    SCOPED_TRACE(std::to_string(r.now) + " of " + std::to_string(r.max));
    EXPECT_EQ(db->View_Persent_String(r.now, r.max), r.text);
  }
}

TEST_F(RulesScene, PercentNumbersAndSpeedsCutTowardZero) {
  // 0.123456 is cut to 1234 hundredths of a percent and then scaled back. The expected value is
  // spelled as the same float product because the comparison is exact, and a literal 12.34f could
  // differ in its last bit.
  EXPECT_EQ(db->View_Persent_Exp(0.123456f), 1234.0f * 0.01f);
  EXPECT_EQ(db->View_Persent_Exp(-0.123456f), -1234.0f * 0.01f);
  EXPECT_EQ(db->View_Persent_Exp(kNaN), 0.0f);
  EXPECT_EQ(db->Persent_10000_to_100(2550), 2550.0f * 0.01f);
  EXPECT_EQ(db->Get_Persent_Int_To_Float(7), 7.0f * 0.01f);
  EXPECT_EQ(db->Get_Persent_Float_To_Int(0.129f), 12);
  EXPECT_EQ(db->Get_Persent_Float_To_Int(-0.129f), -12);
  // A value beyond the int range saturates at the limit; a bare C++ cast of it would be undefined.
  EXPECT_EQ(db->Get_Persent_Float_To_Int(1e30f), kIntMax);
  struct Speed {
    float interval;
    int per_minute;
  };
  // The result is 60 divided by the interval, cut to an int: 60 / 0.7 is 85.7 and gives 85. The
  // sign of a zero interval picks the int limit, as the quotient is plus or minus infinity, and
  // NaN gives 0.
  const Speed speeds[] = {
      {2.0f, 30}, {0.7f, 85}, {0.0f, kIntMax}, {-0.0f, std::numeric_limits<int>::min()}, {kNaN, 0}};
  for (const Speed& s : speeds) {
    SCOPED_TRACE(s.interval);
    EXPECT_EQ(db->View_Number_Attackspeed(s.interval), s.per_minute);
  }
  EXPECT_EQ(db->View_Number_Movespeed(1.239f), 123);
  EXPECT_EQ(db->View_Number_Movespeed(kNaN), 0);
}

// The sign of the amount picks the colour: zero and below are red, above zero is green. With the
// flag off, the text carries no colour tags.
TEST_F(RulesScene, AmountAgainstAMaximumColoursTheAmount) {
  EXPECT_EQ(db->Get_String_Number_Now_Max(0, 10, true), "[FF0000]0[-] / 10");
  EXPECT_EQ(db->Get_String_Number_Now_Max(-2, 10, true), "[FF0000]-2[-] / 10");
  EXPECT_EQ(db->Get_String_Number_Now_Max(3, 10, true), "[99FF66]3[-] / 10");
  EXPECT_EQ(db->Get_String_Number_Now_Max(3, 10, false), "3 / 10");
}

TEST_F(RulesScene, ClockTexts) {
  struct Case {
    int seconds;
    const char* min_sec;
    const char* h_m_s;
    const char* h_m;
  };
  // The minute text drops whole hours, so 3725 seconds (1 h 2 min 5 s) reads 02:05 and 36000 reads
  // 00:00. Hours are padded to two digits but may grow wider, as in 100:00:00. Zero and negative
  // times take a fixed text, which in the hour and minute form lacks the M that 59 seconds still
  // gets.
  const Case cases[] = {
      {3725, "02:05", "01:02:05", "01:02M"},  {40000, "06:40", "11:06:40", "11:06M"},
      {59, "00:59", "00:00:59", "00:00M"},    {35999, "59:59", "09:59:59", "09:59M"},
      {36000, "00:00", "10:00:00", "10:00M"}, {360000, "00:00", "100:00:00", "100:00M"},
      {0, "0:00", "0:00", "00:00"},           {-5, "0:00", "0:00", "00:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(db->SecondToTime(c.seconds), c.min_sec);
    EXPECT_EQ(db->SecondToTime_2_Min_Sec(c.seconds), c.min_sec);
    EXPECT_EQ(db->SecondToTime_3(c.seconds), c.h_m_s);
    EXPECT_EQ(db->SecondToTime_Min(c.seconds), c.h_m);
    EXPECT_EQ(db->SecondToTime_Min_View(c.seconds), c.h_m);
  }
  // The largest int is 596523 hours plus 847 seconds, which is 14:07, so the split into hours must
  // not overflow on the way.
  EXPECT_EQ(db->SecondToTime_3(kIntMax), "596523:14:07");
}

TEST_F(RulesScene, TheRussianCultureSwitchesGroupAndDecimalSeparators) {
  engine.app().set_culture("RU");
  // The group separator is a no-break space, so an ordinary space in the expected text would not
  // match.
  EXPECT_EQ(db->Get_String_Number_Gold(1234567), "1\u00A0234\u00A0567");
  EXPECT_EQ(db->Get_String_Number_Gold(0), "0");
  EXPECT_EQ(db->View_Persent_String(1, 3), "33,33");
  EXPECT_EQ(db->View_Persent_Exp_String(123.4567f), "12\u00A0345,67");
  EXPECT_EQ(db->View_Persent_Exp_String(0.5f), "50");
  // An empty culture name brings back the comma grouping and the decimal point.
  engine.app().set_culture("");
  EXPECT_EQ(db->Get_String_Number_Gold(1234567), "1,234,567");
}

/// Separators of a process locale, for machines without the named locales installed.
class Separators : public std::numpunct<char> {
 public:
  Separators(char decimal, char group) : decimal_(decimal), group_(group) {}

 protected:
  char do_decimal_point() const override { return decimal_; }
  char do_thousands_sep() const override { return group_; }
  // The grouping string holds sizes as character values, not digits: \3 means groups of three, and
  // the last size repeats for all higher groups.
  std::string do_grouping() const override { return "\3"; }

 private:
  char decimal_, group_;
};

/// The process locale `name`, or the classic locale with those separators when it is not installed.
std::locale process_locale(const char* name, char decimal, char group) {
  // The constructor throws std::runtime_error when the machine does not know the name.
  try {
    return std::locale(name);
  } catch (const std::runtime_error&) {
    // The facet is built with the default reference count of zero, so the locale owns it and
    // deletes it with its last copy.
    return std::locale(std::locale::classic(), new Separators(decimal, group));
  }
}

TEST_F(RulesScene, FormatsDoNotFollowTheProcessLocale) {
  // Formats the same five values anew on each call, so the texts can be compared before and after
  // a locale switch.
  auto texts = [this] {
    return std::vector<std::string>{db->Get_String_Number_Gold(1234567.6), db->View_Persent_String(1, 3),
                                    db->View_Persent_Exp_String(123.4567f), db->SecondToTime_3(3725),
                                    db->Get_String_Number_Now_Max(1234, 5678, true)};
  };
  const std::vector<std::string> plain = texts();
  EXPECT_EQ(plain[0], "1,234,568");
  // global() returns the locale it replaces, so this line both installs the classic locale and
  // keeps the earlier one for the end of the test.
  const std::locale before = std::locale::global(std::locale::classic());
  // Copied into a string because a later setlocale call may overwrite the buffer behind the
  // returned pointer.
  const std::string c_before = std::setlocale(LC_ALL, nullptr);
  for (auto [name, decimal, group] :
       {std::tuple{"de_DE.UTF-8", ',', '.'}, std::tuple{"ru_RU.UTF-8", ',', ' '}}) {
    SCOPED_TRACE(name);
    std::locale::global(process_locale(name, decimal, group));
    std::setlocale(LC_ALL, name);  // the C locale too, where it is installed
    EXPECT_EQ(texts(), plain);
  }
  // Both locales belong to the whole process and would leak into later tests. The loop uses
  // EXPECT, not ASSERT, so a mismatch does not return before this point.
  std::setlocale(LC_ALL, c_before.c_str());
  std::locale::global(before);
}

}  // namespace
}  // namespace rvd
