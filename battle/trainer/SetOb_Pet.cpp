/*
 * Compares every slot with the index on each call, so switching pets needs no record of the
 * previous one.
 */
#include "battle/trainer/SetOb_Pet.hpp"

#include <cstddef>

#include "engine/core/SceneObject.hpp"

namespace rvd {

void SetOb_Pet::SetOB(int index_) {
  for (std::size_t i = 0; i < OB_PARTS.size(); ++i)
    if (OB_PARTS[i]) OB_PARTS[i]->set_active(static_cast<int>(i) == index_);
  if (OB_SHADOW) OB_SHADOW->set_active(index_ != 0);
}

}  // namespace rvd
