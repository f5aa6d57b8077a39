#pragma once
// The step the shop and upgrade shortcut buttons share.
#include <string_view>

#include "data/store/SettingsKeys.hpp"

namespace rvd {

/// Number of pages a shortcut can name (0 to 3).
inline constexpr int kShortcutPages = 4;

/// Writes `page` to `setting` (only a page 0 to 3), plays the hub's button sound and loads `scene`.
void open_page_shortcut(const IntSetting& setting, int page, std::string_view scene);

}  // namespace rvd
