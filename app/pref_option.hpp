#pragma once
// pref_option: the developer's --pref KEY=VALUE, a registered setting written before the first scene.
#include <string>
#include <string_view>
#include <variant>

namespace rvd::app {

/// One parsed --pref: the setting's name and its value of the setting's kind.
struct PrefAssignment {
  std::string key;
  std::variant<int, float, std::string> value;
};

/// Parses "KEY=VALUE" for a registered setting; an empty text on success, else what is wrong.
std::string parse_pref(std::string_view text, PrefAssignment& out);
/// Writes the setting into the running engine's preferences.
void apply_pref(const PrefAssignment& p);

}  // namespace rvd::app
