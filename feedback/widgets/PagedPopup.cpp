/*
 * Switches a list of pages and two buttons to match a page index, hiding every page before showing
 * one.
 */
#include "feedback/widgets/PagedPopup.hpp"

#include <cstddef>

#include "engine/core/SceneObject.hpp"

namespace rvd {

int show_page(const std::vector<eng::Obj>& pages, int page, eng::Obj next, eng::Obj end) {
  const int count = static_cast<int>(pages.size());
  for (const eng::Obj& p : pages)
    if (p) p->set_active(false);
  if (page >= 0 && page < count && pages[static_cast<std::size_t>(page)])
    pages[static_cast<std::size_t>(page)]->set_active(true);
  // With 3 pages, 0 and 1 show next and 2 shows end. An index past the list, or page 0 of an empty
  // one, also shows end.
  const bool before_last = page < count - 1;
  if (next) next->set_active(before_last);
  if (end) end->set_active(!before_last);
  return count;
}

}  // namespace rvd
