/*
 * Publishes the switch through a static reference when it is created.
 */
#include "battle/objects/God_Mode.hpp"

namespace rvd {

eng::Ref<God_Mode> God_Mode::instance;

void God_Mode::on_created() { instance = this; }

}  // namespace rvd
