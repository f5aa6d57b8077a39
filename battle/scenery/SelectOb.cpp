/*
 * Switches a list of objects so that the one at the requested index is active, skipping empty
 * slots.
 */
#include "battle/scenery/SelectOb.hpp"

#include <string>

#include "engine/core/Current.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/io/DebugLog.hpp"

namespace rvd {

void SelectOb::SetOb(int numb_) {
  // Checked before the loop, because an index without a match would hide every variant.
  if (numb_ < 0 || numb_ >= static_cast<int>(OB_SET.size())) {
    eng::log().error("SelectOb on '" + object().name() + "': no variant " + std::to_string(numb_) + " of " +
                     std::to_string(OB_SET.size()));
    return;
  }
  for (std::size_t i = 0; i < OB_SET.size(); ++i)
    if (OB_SET[i]) OB_SET[i]->set_active(static_cast<int>(i) == numb_);
}

}  // namespace rvd
