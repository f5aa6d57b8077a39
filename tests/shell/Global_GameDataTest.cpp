/*
 * Checks how Global_GameData judges the shape of the screen and which settings it resets at
 * launch. Each test builds its own engine and a scene holding one such component, and loading that
 * scene is what sets the component up. The screen size can change afterwards, because the notch
 * check reads it anew on each call.
 */
#include "shell/globals/Global_GameData.hpp"

#include <gtest/gtest.h>

#include "data/store/SettingsKeys.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/io/DeviceInfo.hpp"
#include "engine/testing/TestConfig.hpp"

namespace rvd {
namespace {

TEST(Global_GameData, VeryTallScreensHaveANotch) {
  struct Case {
    int w, h;
    bool notch;
  };
  // Height over width decides: exactly 2.0 (2160/1080) has no notch, while 2400/1080, about 2.22,
  // has one. A wide screen never counts.
  const Case cases[] = {{1080, 1920, false}, {1080, 2160, false}, {1000, 2000, false},
                        {1080, 2400, true},  {1080, 2640, true},  {1920, 1080, false}};
  eng::Engine engine(eng::testing::config());
  engine.scenes().define("S", [](eng::SceneBuilder& b) { b.add<Global_GameData>(b.object("globals")); });
  engine.scenes().load_now("S");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    engine.device().screen_w = c.w;
    engine.device().screen_h = c.h;
    EXPECT_EQ(Global_GameData::instance->Check_Norch(), c.notch);
  }
}

TEST(Global_GameData, EveryLaunchStartsWithFreshPerLaunchSettings) {
  eng::Engine engine(eng::testing::config());
  for (const auto* s : {&settings::LOBBY_MODE_SELECT, &settings::REPEAT_NUM, &settings::IAP_ADS_ONCE,
                        &settings::IAP_ADS, &settings::MODE}) {
    // A value other than 0, written before the scene loads, tells a real reset from a default.
    s->set(4);
  }
  engine.scenes().define(
      "S", [](eng::SceneBuilder& b) { b.add<Global_GameData>(b.object("globals")).Version = "1.2.3"; });
  engine.scenes().load_now("S");
  EXPECT_EQ(settings::VERSION.get(), "1.2.3");
  EXPECT_EQ(settings::LOBBY_MODE_SELECT.get(), 0);
  EXPECT_EQ(settings::REPEAT_NUM.get(), 0);
  EXPECT_EQ(settings::IAP_ADS_ONCE.get(), 0);
  EXPECT_EQ(settings::IAP_ADS.get(), 0);
  EXPECT_EQ(settings::MODE.get(), 4);  // the last battle chosen is kept
}

}  // namespace
}  // namespace rvd
