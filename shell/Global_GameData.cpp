/*
 * On creation, publishes the instance, stores the version and zeroes four settings; on request,
 * compares the screen's aspect with a limit.
 */
#include "shell/Global_GameData.hpp"

#include "data/store/SettingsKeys.hpp"
#include "engine/core/Engine.hpp"
#include "engine/io/DeviceInfo.hpp"

namespace rvd {

eng::Ref<Global_GameData> Global_GameData::instance;

void Global_GameData::on_created() {
  instance = this;
  settings::VERSION.set(Version);
  SetData_Start();
}

void Global_GameData::SetData_Start() {
  settings::LOBBY_MODE_SELECT.set(0);
  settings::REPEAT_NUM.set(0);
  settings::IAP_ADS_ONCE.set(0);
  settings::IAP_ADS.set(0);
}

bool Global_GameData::Check_Norch() const {
  const eng::DeviceInfo& d = engine().device();
  if (d.screen_h <= 0) return false;
  // The casts keep the fraction: 1080 by 2400 gives 0.45, where integer division would give 0.
  return static_cast<float>(d.screen_w) / static_cast<float>(d.screen_h) < kNotchAspect;
}

}  // namespace rvd
