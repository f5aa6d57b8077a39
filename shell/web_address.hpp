#pragma once
// Which addresses the game fetches: the sheet, the promotion list and the promotion images come from
// addresses that are settings or outside data, and only the web's own schemes are ever requested.
#include <string_view>

namespace rvd {

/// True when `url` starts with "http://" or "https://" (the scheme in any case) and names a host.
bool is_web_address(std::string_view url);

}  // namespace rvd
