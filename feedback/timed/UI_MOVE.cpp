/*
 * Starts the inherited clip on each enable while the flag is set.
 */
#include "feedback/timed/UI_MOVE.hpp"

namespace rvd {

void UI_MOVE::on_enabled() {
  if (Bool_OnEnable) StarAnimation();
}

}  // namespace rvd
