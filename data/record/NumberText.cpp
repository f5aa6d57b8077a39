/*
 * Turns floats, doubles and 64-bit integers into stored text and back with std::to_chars and
 * std::from_chars. The float and double entry points share two templates, so both widths follow
 * the same rules for special values. Integers take another path: append_int64 asks
 * int64_survives_double whether to write the number bare or in quotes, and parse_int64 expects the
 * digits without quotes.
 */
#include "data/record/NumberText.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <system_error>

namespace rvd::number_text {
namespace {

/// Significant digits a double carries through every decimal round trip.
constexpr int kDoubleDigits = 15;

template <class F>
char* write_real(char* p, F v) {
  // Copies four characters and no terminator; callers rely on the returned end pointer.
  if (!std::isfinite(v)) return std::copy_n("null", 4, p);
  if (v == 0 && std::signbit(v)) return std::copy_n("-0.0", 4, p);  // "-0" would read back as the integer 0
  return std::to_chars(p, p + kMaxRealChars, v).ptr;
}

template <class F>
std::optional<F> parse_real(std::string_view s) {
  F v{};
  auto r = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
  // The end check refuses trailing characters, as in "12x", and the finite check refuses "inf" and
  // "nan", which from_chars itself accepts.
  if (r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

/// The decimal digits of a magnitude without trailing zeros, and the power of ten of its first digit.
struct Decimal {
  std::string digits;
  int exponent = 0;
};

// Puts both sides of the comparison in one form: 120 becomes digits "12" with exponent 2. The size
// test keeps a lone "0" from becoming empty.
Decimal normalise(std::string digits, int exponent) {
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  return {std::move(digits), exponent};
}

}  // namespace

char* write_float(char* p, float v) { return write_real(p, v); }
char* write_double(char* p, double v) { return write_real(p, v); }

void append_float(std::string& out, float v) {
  char buf[kMaxRealChars];
  out.append(buf, write_real(buf, v));
}
void append_double(std::string& out, double v) {
  char buf[kMaxRealChars];
  out.append(buf, write_real(buf, v));
}

// Compares decimal digits, not binary values. 1234567890123456 rounds to 1.23456789012346e+15 and
// loses a digit, so it fails; 1000000000000000000 reduces to "1" with exponent 18 on both sides
// and passes.
bool int64_survives_double(std::int64_t v) {
  if (v == 0) return true;
  // The value as a double, written with 15 significant digits: "d.dddddddddddddde+XX".
  const double d = static_cast<double>(v);
  char buf[40];
  auto r =
      std::to_chars(buf, buf + sizeof buf, std::fabs(d), std::chars_format::scientific, kDoubleDigits - 1);
  std::string_view text(buf, r.ptr - buf);
  const std::size_t e = text.find('e');
  std::string mantissa;
  for (char c : text.substr(0, e)) {
    if (c != '.') mantissa += c;
  }
  int exponent = 0;
  // from_chars does not accept a leading '+', so the start moves past it.
  std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size(), exponent);
  const Decimal through_double = normalise(mantissa, exponent);

  // The value itself, exactly.
  const std::uint64_t magnitude = v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
  // The magnitude was negated as unsigned because that of the lowest int64, 9223372036854775808,
  // does not fit a signed one.
  char digits[24];
  auto m = std::to_chars(digits, digits + sizeof digits, magnitude);
  const int length = static_cast<int>(m.ptr - digits);
  const Decimal exact = normalise(std::string(digits, m.ptr), length - 1);

  return through_double.digits == exact.digits && through_double.exponent == exact.exponent;
}

void append_int64(std::string& out, std::int64_t v) {
  char buf[24];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  const bool bare = int64_survives_double(v);
  if (!bare) out += '"';
  out.append(buf, r.ptr);
  if (!bare) out += '"';
}

std::optional<float> parse_float(std::string_view s) { return parse_real<float>(s); }
std::optional<double> parse_double(std::string_view s) { return parse_real<double>(s); }

std::optional<std::int64_t> parse_int64(std::string_view s) {
  std::int64_t v = 0;
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
  return v;
}

}  // namespace rvd::number_text
