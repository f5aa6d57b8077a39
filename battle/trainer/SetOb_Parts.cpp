/*
 * Shows one part of a list and hides the rest, pulling an index past the end back to the last
 * part.
 */
#include "battle/trainer/SetOb_Parts.hpp"

#include <cstddef>
#include <string>

#include "engine/core/Current.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/io/DebugLog.hpp"

namespace rvd {

void SetOb_Parts::SetOB(int index_) {
  Lenth_This = static_cast<int>(OB_PARTS.size());
  if (index_ > Lenth_This - 1) {
    eng::log().info("MAX LENTH SETOB:INDEX:" + std::to_string(index_) + " / MAX:" + std::to_string(Lenth_This));
    index_ = Lenth_This - 1;
  }
  // With 4 parts, index 9 has become 3 by now; a negative index matches no slot, so all parts are
  // hidden.
  for (std::size_t i = 0; i < OB_PARTS.size(); ++i)
    if (OB_PARTS[i]) OB_PARTS[i]->set_active(static_cast<int>(i) == index_);
}

}  // namespace rvd
