#pragma once
// The page rule of the paged tutorial popups of the lobby and the battle: one page shown at a time,
// the next-page button on every page but the last and the closing button on the last.
#include <vector>

#include "engine/core/Obj.hpp"

namespace rvd {

/// Hides every page and shows page `page` (none when it is outside the list); shows `next` before
/// the last page and `end` on it. Returns the page count.
int show_page(const std::vector<eng::Obj>& pages, int page, eng::Obj next, eng::Obj end);

}  // namespace rvd
