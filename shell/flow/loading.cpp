/*
 * Fills in TimedLoader's start and leave hooks with one fixed target.
 */
#include "shell/flow/loading.hpp"

#include "data/store/SettingsKeys.hpp"
#include "engine/core/Current.hpp"
#include "engine/core/Scenes.hpp"

namespace rvd {

void loading::on_scene_start() { settings::bgm.set(0); }

void loading::leave() { eng::scenes().load(NextScene); }

}  // namespace rvd
