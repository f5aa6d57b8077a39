/*
 * Logs pause changes, and separately passes a save request to the time manager; pausing alone
 * saves nothing.
 */
#include "shell/flow/BackGroundManager.hpp"

#include "data/clock/Time_Manager_Main.hpp"
#include "engine/core/Current.hpp"
#include "engine/io/DebugLog.hpp"

namespace rvd {

void BackGroundManager::on_app_pause(bool paused) {
  eng::log().info(paused ? "go to Background" : "go to Foreground");
}

void BackGroundManager::Save_RewardTime() {
  // Without a time manager the request is dropped.
  if (Time_Manager_Main* t = Time_Manager_Main::instance.get()) t->Save_Time_Data();
}

}  // namespace rvd
