/*
 * Publishes the most recently created wrapper as the shared instance.
 */
#include "shell/GPC_SaveLoad.hpp"

namespace rvd {

eng::Ref<GPC_SaveLoad> GPC_SaveLoad::instance;

void GPC_SaveLoad::on_created() { instance = this; }

}  // namespace rvd
