/*
 * Converts floating-point values to saturated integers and to display text with culture
 * separators. The two rounding formatters share one path: decimal_of gets scientific text from
 * std::to_chars, split_scientific turns it into digits and an exponent, round_scaled rounds those
 * digits as a string, and group_thousands inserts the separators. float_text skips the rounding
 * and lays out the shortest digits itself. Nothing here keeps state between calls.
 */
#include "rules/Numbers.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace rvd {
namespace {

/// Significant digits a double keeps when the "#,###" pattern reads it.
constexpr int kDoublePatternDigits = 15;
/// Significant digits a float keeps when "N2" reads it.
constexpr int kFloatFixedDigits = 7;
/// The shortest float text switches to the exponent form from this many integer digits on.
constexpr int kFloatPlainDigits = 7;
/// ... and below this decimal exponent.
constexpr int kSmallestPlainExponent = -4;

/// Digits and decimal exponent of a value written as d.ddd x 10^exp.
struct Decimal {
  std::string digits;
  int exp = 0;
};

/// Splits the scientific text of std::to_chars ("1.2345e+03") into digits and exponent.
Decimal split_scientific(std::string_view text) {
  Decimal d;
  size_t e = text.find('e');
  // Keeping only digit characters drops the point, so "1.2345e+03" gives digits "12345" and exp 3.
  for (size_t i = 0; i < e && i < text.size(); ++i)
    if (text[i] >= '0' && text[i] <= '9') d.digits.push_back(text[i]);
  if (e != std::string_view::npos) {
    std::string_view ex = text.substr(e + 1);
    // std::from_chars accepts a minus sign but not a plus; with the plus left in, exp would stay
    // 0.
    if (!ex.empty() && ex.front() == '+') ex.remove_prefix(1);
    std::from_chars(ex.data(), ex.data() + ex.size(), d.exp);
  }
  return d;
}

/// |v| with the given number of significant digits (correctly rounded), or the shortest
/// round-trip digits when significant is 0.
template <class F>
Decimal decimal_of(F v, int significant) {
  char buf[64];
  // The precision counts digits after the point, hence significant - 1. The sign is dropped here,
  // so callers must add it back.
  std::to_chars_result r =
      significant > 0
          ? std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, significant - 1)
          : std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific);
  return split_scientific(std::string_view(buf, static_cast<size_t>(r.ptr - buf)));
}

/// The digits of round(value x 10^decimals), halves away from zero, without leading zeros ("0"
/// for zero).
std::string round_scaled(const Decimal& d, int decimals) {
  const int len = static_cast<int>(d.digits.size());
  // For 1234.5 with 2 decimals, digits "12345" and exp 3 give keep 6, one more than there are
  // digits, so a zero is appended: "123450".
  const int keep = d.exp + 1 + decimals;  // digits before the rounding point
  // A negative keep means the value is under a tenth of the last place. With keep 0 the first
  // digit still decides: 0.5 to a whole number becomes "1".
  if (keep < 0) return "0";
  std::string out = d.digits.substr(0, static_cast<size_t>(std::min(keep, len)));
  if (keep > len) out.append(static_cast<size_t>(keep - len), '0');
  if (keep < len && d.digits[static_cast<size_t>(keep)] >= '5') {
    int i = static_cast<int>(out.size()) - 1;
    // The carry runs left through nines: 999.5 keeps "999", turns it into "000", then gains a
    // leading 1 for "1000".
    for (; i >= 0 && out[static_cast<size_t>(i)] == '9'; --i) out[static_cast<size_t>(i)] = '0';
    if (i < 0)
      out.insert(out.begin(), '1');
    else
      ++out[static_cast<size_t>(i)];
  }
  size_t nz = out.find_first_not_of('0');
  return nz == std::string::npos ? std::string("0") : out.substr(nz);
}

bool all_zero(std::string_view s) { return s.find_first_not_of('0') == std::string_view::npos; }

}  // namespace

int trunc_to_int(float v) {
  if (std::isnan(v)) return 0;
  // INT_MAX has no exact float, so the test uses 2^31, the first value that no longer fits.
  if (v >= 2147483648.0f) return std::numeric_limits<int>::max();
  if (v <= -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

int trunc_to_int(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 2147483648.0) return std::numeric_limits<int>::max();
  // The bound is one below INT_MIN because -2147483648.5 still truncates to a valid int.
  if (v <= -2147483649.0) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

int64_t trunc_to_int64(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 9223372036854775808.0) return std::numeric_limits<int64_t>::max();
  if (v < -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(v);
}

NumberCulture number_culture_for(std::string_view name) {
  auto lower = [](char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; };
  // The third character must end the language part, so "RU" and "ru-RU" match but "rum" does not.
  if (name.size() >= 2 && lower(name[0]) == 'r' && lower(name[1]) == 'u' &&
      (name.size() == 2 || name[2] == '-' || name[2] == '_'))
    return kRussianCulture;
  return kDefaultCulture;
}

std::string group_thousands(std::string_view digits, std::string_view separator) {
  std::string out;
  const size_t n = digits.size();
  for (size_t i = 0; i < n; ++i) {
    // n - i digits are still to be written; "1234567" gets separators before indexes 1 and 4.
    if (i > 0 && (n - i) % 3 == 0) out.append(separator);
    out.push_back(digits[i]);
  }
  return out;
}

std::string format_grouped_whole(double v, const NumberCulture& c) {
  if (!std::isfinite(v) || v == 0.0) return "";
  std::string whole = round_scaled(decimal_of(v, kDoublePatternDigits), 0);
  // Returning before the sign is added keeps -0.4 from showing a lone "-".
  if (whole == "0") return "";
  std::string out = v < 0 ? "-" : "";
  return out + group_thousands(whole, c.group);
}

std::string format_n2(float v, const NumberCulture& c) {
  std::string scaled = "0";
  // Rounding happens twice: 1.005f lies just below 1.005, but its 7 digits are "1005000", so the
  // result is 1.01.
  if (std::isfinite(v) && v != 0.0f) scaled = round_scaled(decimal_of(v, kFloatFixedDigits), 2);
  // At least one whole digit must precede the two decimals: 0.05 scales to "5", is padded to "005"
  // and prints "0.05".
  if (scaled.size() < 3) scaled.insert(0, 3 - scaled.size(), '0');
  std::string_view whole(scaled.data(), scaled.size() - 2);
  std::string_view frac(scaled.data() + scaled.size() - 2, 2);
  std::string out = std::isfinite(v) && v < 0 && !all_zero(scaled) ? "-" : "";
  out += group_thousands(whole, c.group);
  out.append(c.decimal);
  out.append(frac);
  return out;
}

std::string float_text(float v, const NumberCulture& c) {
  if (!std::isfinite(v) || v == 0.0f) return "0";
  Decimal d = decimal_of(v, 0);
  const int len = static_cast<int>(d.digits.size());
  std::string out = v < 0 ? "-" : "";
  // The digit count can raise the limit: 16777216 needs 8 digits at exponent 7 and stays plain,
  // while 10000000 has one digit and becomes "1E+07".
  if (d.exp >= kSmallestPlainExponent && d.exp < std::max(kFloatPlainDigits, len)) {
    if (d.exp >= 0) {
      const int whole = d.exp + 1;
      out += d.digits.substr(0, static_cast<size_t>(std::min(whole, len)));
      if (whole > len) out.append(static_cast<size_t>(whole - len), '0');
      if (whole < len) {
        out.append(c.decimal);
        out += d.digits.substr(static_cast<size_t>(whole));
      }
    } else {
      out += "0";
      out.append(c.decimal);
      // An exponent of -2 needs one zero after the separator: 0.05 is "0." + "0" + "5".
      out.append(static_cast<size_t>(-d.exp - 1), '0');
      out += d.digits;
    }
    return out;
  }
  out.push_back(d.digits[0]);
  if (len > 1) {
    out.append(c.decimal);
    out += d.digits.substr(1);
  }
  out += d.exp < 0 ? "E-" : "E+";
  const int mag = std::abs(d.exp);
  if (mag < 10) out.push_back('0');
  out += int_text(mag);
  return out;
}

std::string int_text(int v) {
  char buf[16];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

}  // namespace rvd
