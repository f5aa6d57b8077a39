/*
 * Supplies the two hooks of TimedLoader: a setting written at scene start, and a choice of target
 * made only when the wait ends.
 */
#include "shell/flow/Main2_Loading.hpp"

#include "data/record/DataManager.hpp"
#include "data/store/SettingsKeys.hpp"
#include "engine/core/Current.hpp"
#include "engine/core/Scenes.hpp"

namespace rvd {

void Main2_Loading::on_scene_start() { settings::bgm.set(0); }

void Main2_Loading::leave() {
  const bool has_partner = DataManager::Instance()->gameData.Selected_Partner_Monster != 0;
  eng::scenes().load(has_partner ? NextScene : NextScene_Select);
}

}  // namespace rvd
