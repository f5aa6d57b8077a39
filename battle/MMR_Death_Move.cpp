/*
 * Shows one egg figure by element, reached directly or through the "SetEgg" message bound to the
 * same method.
 */
#include "battle/MMR_Death_Move.hpp"

#include <string>

#include "engine/core/Engine.hpp"
#include "engine/io/DebugLog.hpp"

namespace rvd {

void MMR_Death_Move::SetEgg(int ele_) {
  for (const eng::Obj& egg : OB_EGG)
    if (egg) egg->set_active(false);
  // An empty slot counts as missing too, so the activation at the end never goes through an empty
  // reference.
  const bool listed = ele_ >= 0 && static_cast<std::size_t>(ele_) < OB_EGG.size() && OB_EGG[static_cast<std::size_t>(ele_)];
  if (!listed) {
    engine().log().error("MMR_Death_Move on '" + object().name() + "': no egg figure " + std::to_string(ele_));
    return;
  }
  OB_EGG[static_cast<std::size_t>(ele_)]->set_active(true);
}

const eng::MessageMap* MMR_Death_Move::message_map() const {
  static const auto m = eng::MessageMap::of<MMR_Death_Move>().on("SetEgg", &MMR_Death_Move::SetEgg).done();
  return &m;
}

}  // namespace rvd
