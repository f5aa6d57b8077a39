/*
 * Turns KEY=VALUE into a typed value and writes it to the settings. Parsing looks the key up among
 * the registered settings and lets the setting's kind choose how the value is read, so applying
 * needs only the type held in the variant. A failed parse returns its message and writes no
 * setting.
 */
#include "app/pref_option.hpp"

#include <limits>

#include "app/Boot.hpp"
#include "data/store/SettingsKeys.hpp"

namespace rvd::app {

std::string parse_pref(std::string_view text, PrefAssignment& out) {
  // Splits at the first '=', so "a=b=c" gives the key "a" and the value "b=c".
  const std::size_t eq = text.find('=');
  if (eq == std::string_view::npos) return "--pref needs KEY=VALUE, not '" + std::string(text) + "'";
  const std::string_view key = text.substr(0, eq);
  const std::string_view value = text.substr(eq + 1);
  const SettingInfo* info = SettingsKeys::find(key);
  if (!info) return "--pref: no setting named '" + std::string(key) + "'";
  // The key is stored before the value is checked, so the result is complete only when the
  // returned text is empty.
  out.key = std::string(key);
  switch (info->kind) {
    case SettingKind::Int: {
      int v = 0;
      if (!parse_int(value, v)) return "--pref " + out.key + " needs a whole number, not '" + std::string(value) + "'";
      out.value = v;
      break;
    }
    case SettingKind::Float: {
      double v = 0;
      // The range is checked while the value is still a double, because converting one beyond
      // float's range is undefined.
      if (!parse_double(value, v) || v > std::numeric_limits<float>::max() || v < -std::numeric_limits<float>::max())
        return "--pref " + out.key + " needs a number, not '" + std::string(value) + "'";
      out.value = static_cast<float>(v);
      break;
    }
    case SettingKind::Text:
      out.value = std::string(value);
      break;
  }
  return {};
}

void apply_pref(const PrefAssignment& p) {
  if (const int* i = std::get_if<int>(&p.value)) IntSetting{p.key}.set(*i);
  else if (const float* f = std::get_if<float>(&p.value)) FloatSetting{p.key}.set(*f);
  else TextSetting{p.key}.set(std::get<std::string>(p.value));
}

}  // namespace rvd::app
