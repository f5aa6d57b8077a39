#include "data/tables/RefRowParser.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>

namespace rvd {
namespace {

// Longest bare digit run (with its sign) that cannot overflow an int.
constexpr std::size_t kPlainDigitsMax = 9;

// Longest piece of a bad field quoted in an error line.
constexpr std::size_t kQuoteMax = 40;

// The white space a number may carry around it: space, tab, line feed, vertical tab, form feed and
// carriage return. A table saved with CR LF line ends leaves a CR after the last field of each line.
constexpr bool is_number_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view trim(std::string_view s) {
  std::size_t first = 0;
  std::size_t last = s.size();
  while (first < last && is_number_space(s[first])) ++first;
  while (last > first && is_number_space(s[last - 1])) --last;
  return s.substr(first, last - first);
}

// Drops one leading '+' (std::from_chars takes only '-'); a sign must be followed by the number itself.
bool drop_plus(std::string_view& s) {
  if (s.empty() || s.front() != '+') return true;
  s.remove_prefix(1);
  return !s.empty() && s.front() != '+' && s.front() != '-';
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

[[noreturn]] void fail(std::string_view field, int column, const char* what) {
  throw RefRowError("column " + std::to_string(column) + ": " + RefRowParser::quote(field) + " " + what);
}

}  // namespace

int RefRowParser::to_int(std::string_view field, int column) {
  // Nearly every cell is a bare run of a few digits: read those at once.
  if (!field.empty() && field.size() <= kPlainDigitsMax) {
    const bool negative = field.front() == '-';
    std::size_t i = negative ? 1 : 0;
    int value = 0;
    for (; i < field.size() && is_digit(field[i]); ++i) value = value * 10 + (field[i] - '0');
    if (i == field.size() && field.size() > (negative ? 1u : 0u)) return negative ? -value : value;
  }
  std::string_view s = trim(field);
  if (!drop_plus(s) || s.empty()) fail(field, column, "is not an integer");
  int value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, 10);
  if (ec == std::errc::result_out_of_range) fail(field, column, "is out of the integer range");
  if (ec != std::errc() || end != s.data() + s.size()) fail(field, column, "is not an integer");
  return value;
}

float RefRowParser::to_float(std::string_view field, int column) {
  std::string_view s = trim(field);
  if (!drop_plus(s) || s.empty()) fail(field, column, "is not a number");
  // Only digits or a point may open the number: from_chars would also take "inf" and "nan".
  const std::size_t lead = s.front() == '-' ? 1 : 0;
  if (s.size() <= lead || !(is_digit(s[lead]) || s[lead] == '.')) fail(field, column, "is not a number");
  float value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
  if (ec == std::errc::result_out_of_range) fail(field, column, "is out of the float range");
  if (ec != std::errc() || end != s.data() + s.size()) fail(field, column, "is not a number");
  if (!std::isfinite(value)) fail(field, column, "is out of the float range");
  return value;
}

std::string RefRowParser::quote(std::string_view field) {
  std::string out = "\"";
  for (std::size_t i = 0; i < field.size() && i < kQuoteMax; ++i) {
    const auto c = static_cast<unsigned char>(field[i]);
    if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c < 0x20 || c == 0x7f) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02X", static_cast<unsigned>(c));
      out += buf;
    } else {
      out += static_cast<char>(c);
    }
  }
  if (field.size() > kQuoteMax) out += "...";
  out += '"';
  return out;
}

}  // namespace rvd
