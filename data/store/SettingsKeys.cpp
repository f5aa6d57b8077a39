/*
 * Builds a constant table of settings from the shared list and moves values to and from the
 * running engine's preference store. The typed handles go straight to the store by name, without
 * consulting the table. Lookup scans the table, and the default check compares the stored value
 * with a row's default. No value is cached here.
 */
#include "data/store/SettingsKeys.hpp"

#include <array>

#include "engine/core/Current.hpp"
#include "engine/io/Prefs.hpp"

namespace rvd {
namespace {

// The variant alternative must match the kind: reads_default chooses its std::get by kind, and a
// mismatch would throw std::bad_variant_access.
constexpr SettingInfo info(std::string_view name, SettingKind kind, std::string_view meaning) {
  switch (kind) {
    case SettingKind::Int:
      return {name, kind, 0, meaning};
    case SettingKind::Float:
      return {name, kind, 0.0f, meaning};
    case SettingKind::Text:
      break;
  }
  return {name, kind, std::string_view{}, meaning};
}

constexpr SettingInfo kRegistry[] = {
#define RVD_SETTING(id, name, kind, meaning) info(name, SettingKind::kind, meaning),
#include "data/store/SettingsKeys.inc"
#undef RVD_SETTING
};

}  // namespace

int IntSetting::get() const { return eng::prefs().get_int(name); }
void IntSetting::set(int v) const { eng::prefs().set_int(name, v); }
void IntSetting::flip() const { set(get() == 0 ? 1 : 0); }
float FloatSetting::get() const { return eng::prefs().get_float(name); }
void FloatSetting::set(float v) const { eng::prefs().set_float(name, v); }
std::string TextSetting::get() const { return eng::prefs().get_string(name); }
void TextSetting::set(std::string v) const { eng::prefs().set_string(name, std::move(v)); }

std::span<const SettingInfo> SettingsKeys::all() { return kRegistry; }

// The returned pointer refers to static storage, so it stays valid after the call.
const SettingInfo* SettingsKeys::find(std::string_view name) {
  for (const SettingInfo& s : kRegistry) {
    if (s.name == name) return &s;
  }
  return nullptr;
}

// Only values are compared, so a setting explicitly written as 0 also counts as default.
bool SettingsKeys::reads_default(const SettingInfo& info) {
  const eng::Prefs& prefs = eng::prefs();
  switch (info.kind) {
    case SettingKind::Int:
      return prefs.get_int(info.name) == std::get<int>(info.default_value);
    case SettingKind::Float:
      return prefs.get_float(info.name) == std::get<float>(info.default_value);
    case SettingKind::Text:
      return prefs.get_string(info.name) == std::get<std::string_view>(info.default_value);
  }
  return false;
}

}  // namespace rvd
