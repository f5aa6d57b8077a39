/*
 * Publishes the component through a static reference when it is created.
 */
#include "battle/objects/EnemyManager.hpp"

namespace rvd {

eng::Ref<EnemyManager> EnemyManager::instance;

void EnemyManager::on_created() { instance = this; }

}  // namespace rvd
