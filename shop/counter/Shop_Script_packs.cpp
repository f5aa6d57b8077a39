// The shop counter's pack grants and level passes.
#include "shop/counter/Shop_Script.hpp"

namespace rvd {

void Shop_Script::Check_GoalPack_UI() {
  // The level passes redraw their tiers here once they exist.
}

}  // namespace rvd
