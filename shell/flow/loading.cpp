#include "shell/flow/loading.hpp"

#include "data/store/SettingsKeys.hpp"
#include "engine/core/Engine.hpp"

namespace rvd {

void loading::on_scene_start() { settings::bgm.set(0); }

void loading::leave() { engine().scenes().load(NextScene); }

}  // namespace rvd
