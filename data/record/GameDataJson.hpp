#pragma once
#include <string>
#include <string_view>

#include "data/record/GameData.hpp"

namespace rvd {

/// The record's stored text: one compact JSON object, one member per field in declaration order.
/// int32 and bool as JSON numbers and literals; float and double as their shortest exact decimal
/// ("600", "0.35", "-0.0"; "null" when not finite); the two int64 fields bare when a double can
/// carry them, else as quoted decimals; texts escaped, "null" when absent, invalid UTF-8 replaced
/// by U+FFFD.
std::string to_json_text(const GameData& record);

/// Reads a stored text into a new record: constructor values first, then every member present
/// replaces its field (arrays take the length found, padded with zeros to at least their
/// constructor length); unknown members are skipped. Numbers must fit their field's type (an int32
/// field takes only whole numbers within its range); an int64 field takes a bare or a quoted
/// decimal; null in a float or double keeps the default (0 in an array). Throws
/// std::runtime_error naming the problem when the text is not such an object.
GameData game_data_from_json(std::string_view text);

/// The same as `out = game_data_from_json(text)`, leaving `out` unchanged when reading fails; the
/// generic record readers of the preference store find it by argument-dependent lookup.
void from_json_text(std::string_view text, GameData& out);

}  // namespace rvd
