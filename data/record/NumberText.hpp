#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Number texts for storage: the same text on every device whatever its language, written with
// std::to_chars and read with std::from_chars, never through the locale.
namespace rvd::number_text {

/// Room that write_float and write_double may use; their texts are at most 24 characters.
inline constexpr std::size_t kMaxRealChars = 32;
/// Writes the text of append_float at `p` (room for kMaxRealChars) and returns its end.
char* write_float(char* p, float v);
/// Writes the text of append_double at `p` (room for kMaxRealChars) and returns its end.
char* write_double(char* p, double v);

/// Appends the shortest decimal text that reads back as exactly `v`, or "null" when `v` is not
/// finite; negative zero is "-0.0" so that a reader keeps its sign.
void append_float(std::string& out, float v);
/// The same for a double.
void append_double(std::string& out, double v);

/// Whether an int64 keeps its value through a double written with 15 significant digits, which is
/// what a reader that holds every JSON number as a double can carry; such values are stored bare.
bool int64_survives_double(std::int64_t v);
/// Appends `v` as a bare integer when it survives a double, else as a quoted decimal ("\"638...\"").
void append_int64(std::string& out, std::int64_t v);

/// Parses a whole text as a float with the stored-number syntax (no blanks, no '+', no hex);
/// empty when it is not one or does not fit a float.
std::optional<float> parse_float(std::string_view s);
/// The same for a double.
std::optional<double> parse_double(std::string_view s);
/// Parses a whole decimal integer text ("-12", no blanks, no '+'); empty when not one or out of range.
std::optional<std::int64_t> parse_int64(std::string_view s);

}  // namespace rvd::number_text
