#pragma once
// The numeric ground rules every formula of the game stands on, written once.
//
// - Formulas compute in single-precision float in the order they are written; the build uses
//   -ffp-contract=off (and never fast-math) so no multiply-add is fused behind our back.
// - A float result stored as an int is truncated toward zero through trunc_to_int.
// - Products that can pass 2^31 (prices such as 1000 * L^3, crafting x11 gold) are formed in
//   int64_t and narrowed with saturate_to_int.
// - Hit points are double.
//
// Display texts of numbers (thousands groups, "N2", the shortest float text) are written here by
// our own code and never through the C++ locale, so the machine's locale cannot change a label;
// the game's own formatting culture (NumberCulture) decides the separators.

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace rvd {

/// Casting an out-of-range or NaN float to int is undefined behaviour in C++, and a formula fed
/// by a table or a record can produce one (60 / 0 attack interval, an overflowing price). So every
/// float-to-int store goes through here: truncation toward zero, NaN gives 0, values beyond the
/// int range give INT_MAX or INT_MIN.
int trunc_to_int(float v);
/// Double form of trunc_to_int: toward zero, NaN 0, saturating at the int range.
int trunc_to_int(double v);
/// Toward zero into 64 bits: NaN 0, saturating at the int64_t range.
int64_t trunc_to_int64(double v);

/// Narrows a 64-bit intermediate to int, saturating at INT_MIN / INT_MAX.
constexpr int saturate_to_int(int64_t v) {
  if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

/// a * b formed in 64 bits (never overflows for int arguments).
constexpr int64_t mul64(int a, int b) { return static_cast<int64_t>(a) * static_cast<int64_t>(b); }

/// a x b held to the int64_t range: a level cube or square times a base from a broken record can
/// pass even 64 bits, and a signed overflow would be undefined. Narrow with saturate_to_int.
inline int64_t mul_saturating(int64_t a, int64_t b) {
  int64_t r = 0;
  if (!__builtin_mul_overflow(a, b, &r)) return r;
  return (a < 0) != (b < 0) ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
}

/// a + b held to the int64_t range.
inline int64_t add_saturating(int64_t a, int64_t b) {
  int64_t r = 0;
  if (!__builtin_add_overflow(a, b, &r)) return r;
  return a < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
}

/// a + b for counts stored as int: held to the int range instead of wrapping.
constexpr int add_saturating_int(int a, int b) { return saturate_to_int(static_cast<int64_t>(a) + b); }

/// Separators of the game's formatting culture for display numbers.
struct NumberCulture {
  /// Between groups of three integer digits: "," by default, a no-break space under "RU".
  std::string_view group = ",";
  /// Before the decimals: "." by default, "," under "RU".
  std::string_view decimal = ".";
};

/// The culture the game formats with unless it has been switched.
inline constexpr NumberCulture kDefaultCulture{",", "."};
/// The "RU" culture: groups by no-break space (U+00A0), decimal comma.
inline constexpr NumberCulture kRussianCulture{"\u00A0", ","};

/// The separators for a culture name as the app holds it ("RU" or "ru..." is Russian, every other
/// name the default).
NumberCulture number_culture_for(std::string_view culture_name);

/// Integer digits with a separator between groups of three from the right ("1234567" -> "1,234,567").
std::string group_thousands(std::string_view digits, std::string_view separator);

/// The "{0:#,###}" pattern: v rounded half away from zero to a whole number (from its 15 leading
/// significant digits, as the pattern reads a double), grouped by three, a leading "-" when
/// negative; a value that rounds to 0 gives "" (the pattern shows no zero digit). Non-finite
/// values give "".
std::string format_grouped_whole(double v, const NumberCulture& c = kDefaultCulture);

/// The "N2" format of a float: grouped integer part, exactly two decimals, rounded half away from
/// zero from the float's 7 significant digits; a result that shows only zeros carries no sign.
/// Non-finite values give "0.00" in the culture's separators.
std::string format_n2(float v, const NumberCulture& c = kDefaultCulture);

/// The shortest decimal text that reads back as the same float ("0.1", "12.7", "100"). It takes
/// the exponent form ("1E+07", "1E-05") when the decimal exponent is below -4 or reaches
/// max(7, number of significant digits). Non-finite values give "0".
std::string float_text(float v, const NumberCulture& c = kDefaultCulture);

/// A plain decimal int ("-42"), independent of any locale.
std::string int_text(int v);

}  // namespace rvd
