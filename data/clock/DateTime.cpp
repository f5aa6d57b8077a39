/*
 * Converts between a single tick count and calendar fields, in both directions, and reads and
 * writes the fixed text form. Dates become day numbers relative to 1970 through days_from_civil,
 * and civil() undoes the same arithmetic, so the two must change together. The factories either
 * reject or clamp what lies outside the calendar, so ticks_ is never negative and the plain
 * remainders in hour() to millisecond() stay in range. Text goes through the same gate: parse
 * checks the shape, then leaves the ranges to from_civil.
 */
#include "data/clock/DateTime.hpp"

#include <algorithm>
#include <array>
#include <charconv>

namespace rvd {
namespace {

constexpr int kFirstYear = 1;
constexpr int kLastYear = 9999;
constexpr int64_t kTicksPerMinute = 60 * DateTime::kTicksPerSecond;
constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
// Days from 0001-01-01 to 1970-01-01, the origin of the civil-date arithmetic below.
constexpr int64_t kDaysTo1970 = DateTime::kTicks1970 / DateTime::kTicksPerDay;

// Century years are leap only when divisible by 400: 2000 is, 1900 is not.
bool leap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int days_in_month(int y, int m) {
  static constexpr std::array<int, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && leap(y) ? 29 : kDays[static_cast<std::size_t>(m - 1)];
}

// Days since 1970-01-01 of a proleptic Gregorian date (eras of 400 years, years starting in March).
int64_t days_from_civil(int64_t y, int m, int d) {
  // January and February count as the end of the previous year, which puts the leap day last,
  // where it cannot shift any later month.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  // Day of the March-based year, from 0: 1 March gives 0, and 1 January (month index 10) gives
  // 1532 / 5 = 306.
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

int64_t floor_div(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Reads exactly `width` decimal digits at `at`.
std::optional<int> digits(std::string_view s, std::size_t at, std::size_t width) {
  if (at + width > s.size()) return std::nullopt;
  // from_chars would accept a minus sign, so every character is checked first; the widths used
  // here, 2 and 4, cannot overflow an int.
  for (std::size_t i = at; i < at + width; ++i)
    if (s[i] < '0' || s[i] > '9') return std::nullopt;
  int v = 0;
  std::from_chars(s.data() + at, s.data() + at + width, v);
  return v;
}

// Pads with zeros on the left, so 7 at width 2 becomes "07"; a longer value is written whole, not
// cut.
void put(std::string& out, int v, int width) {
  char buf[8];
  auto [end, ec] = std::to_chars(buf, buf + sizeof(buf), v);
  for (int pad = width - static_cast<int>(end - buf); pad > 0; --pad) out.push_back('0');
  out.append(buf, end);
}

}  // namespace

std::optional<DateTime> DateTime::from_ticks(int64_t ticks) {
  if (ticks < 0 || ticks > kMaxTicks) return std::nullopt;
  return DateTime(ticks);
}

DateTime DateTime::from_ticks_clamped(int64_t ticks) {
  return DateTime(std::clamp<int64_t>(ticks, 0, kMaxTicks));
}

DateTime DateTime::from_utc(std::chrono::system_clock::time_point utc, int utc_offset_minutes) {
  using namespace std::chrono;
  // 100 ns units since 1970 fit an int64 for ±29000 years, so nothing here overflows.
  const int64_t since_1970 =
      duration_cast<duration<int64_t, std::ratio<1, kTicksPerSecond>>>(utc.time_since_epoch()).count();
  return from_ticks_clamped(kTicks1970 + since_1970 + int64_t{utc_offset_minutes} * kTicksPerMinute);
}

std::optional<DateTime> DateTime::from_civil(int year, int month, int day, int hour, int minute, int second,
                                             int millisecond) {
  // The month must be checked before days_in_month uses it as an index.
  if (year < kFirstYear || year > kLastYear || month < 1 || month > 12) return std::nullopt;
  if (day < 1 || day > days_in_month(year, month)) return std::nullopt;
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
  if (millisecond < 0 || millisecond > 999) return std::nullopt;
  const int64_t days = days_from_civil(year, month, day) + kDaysTo1970;
  return DateTime(days * kTicksPerDay + hour * kTicksPerHour + minute * kTicksPerMinute +
                  second * kTicksPerSecond + millisecond * kTicksPerMillisecond);
}

DateTime::Civil DateTime::civil() const {
  // Inverse of days_from_civil.
  const int64_t z = floor_div(ticks_, kTicksPerDay) - kDaysTo1970 + 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  // The corrections take out the leap days before dividing by 365. For doe 1460, the leap day
  // closing the fourth year, (1460 - 1) / 365 gives 3; without them it would spill into year 4.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  // Moves January and February back to their calendar year. Tick 0 has z = 306, hence yoe 0, mp
  // 10, month 1, day 1 and year 0 + 1.
  const int y = static_cast<int>(yoe + era * 400 + (m <= 2));
  return {y, m, d};
}

int DateTime::year() const { return civil().year; }
int DateTime::month() const { return civil().month; }
int DateTime::day() const { return civil().day; }
int DateTime::hour() const { return static_cast<int>(ticks_ % kTicksPerDay / kTicksPerHour); }
int DateTime::minute() const { return static_cast<int>(ticks_ % kTicksPerHour / kTicksPerMinute); }
int DateTime::second() const { return static_cast<int>(ticks_ % kTicksPerMinute / kTicksPerSecond); }
int DateTime::millisecond() const {
  return static_cast<int>(ticks_ % kTicksPerSecond / kTicksPerMillisecond);
}

std::string DateTime::to_text() const {
  const Civil c = civil();
  std::string out;
  out.reserve(19);
  put(out, c.year, 4);
  out.push_back('-');
  put(out, c.month, 2);
  out.push_back('-');
  put(out, c.day, 2);
  out.push_back(' ');
  put(out, hour(), 2);
  out.push_back(':');
  put(out, minute(), 2);
  out.push_back(':');
  put(out, second(), 2);
  return out;
}

std::optional<DateTime> DateTime::parse(std::string_view text) {
  constexpr std::size_t kLength = 19;  // "yyyy-MM-dd HH:mm:ss"
  // The length is tested first, so the separator indexes after it stay inside the text.
  if (text.size() != kLength || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
      text[16] != ':')
    return std::nullopt;
  const auto y = digits(text, 0, 4), mo = digits(text, 5, 2), d = digits(text, 8, 2);
  const auto h = digits(text, 11, 2), mi = digits(text, 14, 2), s = digits(text, 17, 2);
  if (!y || !mo || !d || !h || !mi || !s) return std::nullopt;
  // Rejects well-formed but impossible dates, such as 29 February 2023.
  return from_civil(*y, *mo, *d, *h, *mi, *s);
}

}  // namespace rvd
