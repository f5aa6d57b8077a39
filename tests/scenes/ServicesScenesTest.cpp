// The game services on the carried root and the rewarded offers' controller in the lobby and the
// battle, frame-stepped at 1/64 s from the first scene.
#include <gtest/gtest.h>

#include <filesystem>

#include "data/record/DataManager.hpp"
#include "engine/core/Engine.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/testing/Frame.hpp"
#include "engine/testing/TestConfig.hpp"
#include "scenes/SceneRegistry.hpp"
#include "shell/services/FullAD_Ingame.hpp"
#include "shell/services/GPC_SaveLoad.hpp"
#include "shell/services/GameServices.hpp"
#include "shell/services/SocialManager.hpp"

namespace rvd {
namespace {

using eng::testing::kFrame;

TEST(ServicesScenes, TheFacadeIsThereBeforeAnyStartAndTheLobbySignsIn) {
  eng::Config c = eng::testing::config();
  c.assets_dir = std::filesystem::path(RVD_SOURCE_DIR) / "assets";
  eng::Engine engine(std::move(c));
  SceneRegistry::define_all(engine.scenes());
  engine.scenes().load_now(SceneRegistry::first_scene());
  ASSERT_TRUE(SocialManager::instance);  // before the first frame starts anything
  ASSERT_TRUE(GPC_SaveLoad::instance && GPC_SaveLoad::instance->services);
  EXPECT_TRUE(GPC_SaveLoad::instance->services->runtime_initialised());
  engine.step(kFrame);
  EXPECT_FALSE(SocialManager::instance->Logined());

  engine.scenes().load_now("Gameplay_Lobby");
  engine.run_frames(2, kFrame);
  EXPECT_TRUE(SocialManager::instance->Logined());
  ASSERT_TRUE(FullAD_Ingame::instance);
  // The lobby's mine pays its doubling offer: the offer is counted and reaches its handler.
  FullAD_Ingame::instance->Show_Video_Ads_Admob(19, 0);
  EXPECT_EQ(DataManager::Instance()->gameData.Infor_ViewVideo, 1);
  EXPECT_FALSE(engine.log().contains("no screen here pays reward type 19"));

  engine.scenes().load_now("Gameplay_Qel");
  engine.step(kFrame);
  EXPECT_TRUE(FullAD_Ingame::instance);
  EXPECT_TRUE(SocialManager::instance->Logined());  // carried into the battle
}

}  // namespace
}  // namespace rvd
