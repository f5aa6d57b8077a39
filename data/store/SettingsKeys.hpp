#pragma once
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace rvd {

/// Value kind of a plain setting in the preference store.
enum class SettingKind { Int, Float, Text };

/// One registered setting: its stored name, kind, default and meaning.
struct SettingInfo {
  std::string_view name;                                     ///< stored name, case-sensitive
  SettingKind kind;                                          ///< value kind
  std::variant<int, float, std::string_view> default_value;  ///< what it reads before any write
  std::string_view meaning;                                  ///< what the game keeps there
};

/// An int32 setting (booleans are 0 or 1; readers treat any value other than 0 as on).
struct IntSetting {
  std::string_view name;
  /// The stored value; 0 when never written.
  int get() const;
  void set(int v) const;
  /// A stored switch flips: 0 becomes 1, any other value 0.
  void flip() const;
};
/// A float32 setting.
struct FloatSetting {
  std::string_view name;
  /// The stored value; 0.0 when never written.
  float get() const;
  void set(float v) const;
};
/// A text setting.
struct TextSetting {
  std::string_view name;
  /// The stored value; empty when never written.
  std::string get() const;
  void set(std::string v) const;
};

/// The registry of every plain setting (SettingsKeys.inc); the settings live outside the save
/// record, so a cloud load leaves them alone and only the reset of all data erases them.
class SettingsKeys {
 public:
  /// Every registered setting in registry order.
  static std::span<const SettingInfo> all();
  /// The registered setting of that exact name, or nullptr.
  static const SettingInfo* find(std::string_view name);
  /// Whether the preference store holds the setting's default (the zero of its kind) for it.
  static bool reads_default(const SettingInfo& info);
};

/// Typed handles, one per registered setting: `settings::MODE.get()`, `settings::Potion_float.set(0.35f)`.
namespace settings {
#define RVD_SETTING(id, name, kind, meaning) inline constexpr kind##Setting id{name};
#include "data/store/SettingsKeys.inc"
#undef RVD_SETTING
}  // namespace settings

}  // namespace rvd
