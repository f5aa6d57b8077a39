// The scene chain with the game's own builders, frame-stepped at 1/64 s: the launch from the logo to
// the consent screen or the intro, the way from "2_Main" to the first-partner choice or the lobby,
// and a stage started on the selection screen reaching the battle.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/record/DataManager.hpp"
#include "data/store/SettingsKeys.hpp"
#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/net/FakeHttp.hpp"
#include "engine/testing/Frame.hpp"
#include "engine/testing/TestConfig.hpp"
#include "engine/ui/Events.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "lobby/map/Select_Map.hpp"
#include "scenes/Managers.hpp"
#include "scenes/SceneRegistry.hpp"
#include "scenes/kit/EditorValues.hpp"
#include "scenes/lobby/Page_Lobby.hpp"
#include "scenes/lobby/Page_SelectMap.hpp"
#include "shell/flow/State_Manager.hpp"

namespace rvd {
namespace {

using eng::testing::kFrame;

struct Chain : ::testing::Test {
  eng::Engine engine{[] {
    eng::Config c = eng::testing::config();
    c.assets_dir = std::filesystem::path(RVD_SOURCE_DIR) / "assets";
    return c;
  }()};

  Chain() { SceneRegistry::define_all(engine.scenes()); }

  /// Steps until `scene` is loaded; the number of frames, or 0 when `limit` frames pass first.
  int frames_until(const std::string& scene, int limit) {
    for (int f = 1; f <= limit; ++f) {
      engine.step(kFrame);
      if (engine.scenes().active_name() == scene) return f;
    }
    return 0;
  }

  void start() { engine.scenes().load_now(SceneRegistry::first_scene()); }
};

TEST_F(Chain, AFreshStoreReachesTheConsentScreenFourSecondsAfterTheStart) {
  start();
  const int frames = frames_until("GDPR_TAVRIN", 400);
  EXPECT_GE(frames, 256);  // 2.5 s of fade and 1.5 s of wait
  EXPECT_LE(frames, 257);
}

TEST_F(Chain, StoredConsentGoesToTheIntro) {
  settings::GDPR_COUNTY_AGREE.set(1);
  start();
  EXPECT_GT(frames_until("1_AD", 400), 0);
}

TEST_F(Chain, TheIntroLeadsToTheMainSceneAndReadsNoSheetWithoutAHost) {
  start();
  engine.step(kFrame);
  engine.scenes().load_now("1_AD");
  EXPECT_EQ(frames_until("2_Main", 400), 129);  // the very first launch: 1 s, the events, 1 s
  EXPECT_EQ(settings::FIRST_PLAY.get(), 1);
  EXPECT_FALSE(engine.log().contains("NO INTERNET"));

  engine.scenes().load_now("1_AD");
  EXPECT_EQ(frames_until("2_Main", 600), 449);  // no sheet host is set: as without network, 6 s and 1 s
  EXPECT_TRUE(engine.log().contains("NO INTERNET"));
  EXPECT_TRUE(dynamic_cast<eng::net::FakeHttp&>(engine.http()).requests().empty());
}

TEST_F(Chain, TheMainSceneSendsANewGameToThePartnerChoiceAndAPartnerOwnerToTheLobby) {
  start();
  engine.step(kFrame);
  DataManager::Instance()->gameData.Selected_Partner_Monster = 0;
  engine.scenes().load_now("2_Main");
  EXPECT_EQ(frames_until("3_SelectMon", 200), 64);

  DataManager::Instance()->gameData.Selected_Partner_Monster = 3;
  engine.scenes().load_now("2_Main");
  EXPECT_EQ(frames_until("Loading_tolobby_main", 200), 64);
  EXPECT_EQ(frames_until("Gameplay_Lobby", 200), 128);
}

TEST_F(Chain, AMainLineStageGoesThroughItsLoaderIntoTheBattle) {
  start();
  engine.step(kFrame);
  engine.scenes().load_now("SelectMap");
  engine.step(kFrame);
  ASSERT_TRUE(Select_Map::instance);
  Select_Map::instance->togo_mode_1(1);
  EXPECT_EQ(frames_until("Loading_togame", 2), 1);
  EXPECT_EQ(settings::MODE.get(), 1);
  EXPECT_EQ(settings::STAGE_NUMB.get(), 1);
  settings::bgm.set(0);
  engine.step(kFrame);
  EXPECT_EQ(settings::bgm.get(), 1);  // the music goes off on the way into a battle
  EXPECT_EQ(engine.time().scale(), 1.0f);
  EXPECT_EQ(frames_until("Gameplay_Qel", 200), 63);
}

TEST_F(Chain, TheLobbyAndTheSelectionScreenLeadToEachOtherByTheirButtons) {
  start();
  engine.step(kFrame);
  State_Manager& state = *State_Manager::instance;
  state.UI_ACTIVE = false;
  state.Bool_Lobby = false;
  state.State_Scene = 1;
  settings::LOBBY_INVEN.set(4);
  engine.scenes().load_now("Gameplay_Lobby");
  ASSERT_TRUE(Lobby_Main::instance);
  EXPECT_TRUE(state.UI_ACTIVE);
  EXPECT_TRUE(state.Bool_Lobby);
  EXPECT_EQ(state.State_Scene, 0);
  EXPECT_EQ(state.State_Scene_This, State_Manager::STATE_SCENE::LOBBY);
  EXPECT_EQ(settings::LOBBY_INVEN.get(), 4);  // the entry link waits for the lobby's first frame

  engine.step(kFrame);
  EXPECT_EQ(Lobby_Main::instance->UI_STATE_ALL, Lobby_Main::kAllMenu);
  EXPECT_EQ(Lobby_Main::instance->UI_STATE, Lobby_Main::kPagePotionCraft);
  EXPECT_EQ(settings::LOBBY_INVEN.get(), 0);
  state.UI_ACTIVE = false;  // a popup is open: the world button does nothing
  engine.ui().click(engine.find_by_name(names::lobby::kBtnWorld));
  engine.step(kFrame);
  EXPECT_EQ(engine.scenes().active_name(), "Gameplay_Lobby");
  state.UI_ACTIVE = true;
  DataManager::Instance()->gameData.playerLevel = editor::LV_UNLOCK_MODE[Select_Map::kOpenOnArrival];
  Lobby_Main::instance->toworld_with_type(Select_Map::kOpenOnArrival);
  engine.step(kFrame);
  ASSERT_EQ(engine.scenes().active_name(), "SelectMap");

  engine.step(kFrame);
  ASSERT_TRUE(Select_Map::instance);
  EXPECT_TRUE(Select_Map::instance->Bool_Can_Go_Chapter);
  EXPECT_EQ(Select_Map::instance->State_UI_All, Select_Map::kPageMode);
  EXPECT_EQ(Select_Map::instance->State_UI_Mode, Select_Map::kOpenOnArrival);
  EXPECT_EQ(settings::LOBBY_MODE_SELECT.get(), 0);
  engine.ui().click(engine.find_by_name(names::map::kBtnBack));  // from the mode panel back to the top panel
  engine.step(kFrame);
  EXPECT_EQ(Select_Map::instance->State_UI_All, Select_Map::kPageMap);
  EXPECT_EQ(engine.scenes().active_name(), "SelectMap");
  engine.ui().click(engine.find_by_name(names::map::kBtnBack));
  EXPECT_EQ(frames_until("Loading_tolobby", 2), 1);
  settings::bgm.set(1);
  engine.step(kFrame);
  EXPECT_EQ(settings::bgm.get(), 0);  // and on again on the way to the lobby
  EXPECT_EQ(frames_until("Gameplay_Lobby", 200), 63);
}

TEST_F(Chain, TheSelectionScreensWorldButtonLeadsIntoTheWorldAndItsBackKeyOut) {
  start();
  engine.step(kFrame);
  engine.scenes().load_now("SelectMap");
  engine.step(kFrame);
  engine.ui().click(engine.find_by_name(names::map::kBtnWorld));
  EXPECT_EQ(frames_until("Loading_toworld", 2), 1);
  EXPECT_EQ(frames_until("GamePlay_World", 200), 64);
  engine.input().queue_key_down(eng::Key::Escape);
  engine.input().queue_key_up(eng::Key::Escape);
  EXPECT_EQ(frames_until("Loading_tolobby", 2), 1);
}

TEST_F(Chain, TheRootStaysTheSameObjectAcrossSceneChanges) {
  start();
  engine.step(kFrame);
  const eng::Obj root = Managers::carried(engine);
  const eng::Ref<State_Manager> state = State_Manager::instance;
  ASSERT_TRUE(root);
  settings::LOBBY_INVEN.set(2);
  for (const char* scene : {"SelectMap", "Loading_togame", "Loading_tolobby"}) {
    SCOPED_TRACE(scene);
    engine.scenes().load_now(scene);
    engine.step(kFrame);
    EXPECT_EQ(Managers::carried(engine), root);
    EXPECT_EQ(State_Manager::instance, state);
    EXPECT_TRUE(State_Manager::instance->ON_DataStreamManager);
  }
  EXPECT_EQ(settings::LOBBY_INVEN.get(), 2);  // only one State_Manager per run resets it; the lobby reads it
}

TEST_F(Chain, TheDataResetBringsUpAFreshRootAndWritesTheVersionAgain) {
  start();
  engine.step(kFrame);
  const eng::Obj old = Managers::carried(engine);
  DataManager::Instance()->DeleteAllData_Debug();
  engine.step(kFrame);  // the reset loads the first scene at the end of this frame
  EXPECT_EQ(engine.scenes().active_name(), SceneRegistry::first_scene());
  engine.step(kFrame);
  EXPECT_FALSE(old);
  ASSERT_TRUE(Managers::carried(engine));
  int roots = 0;
  for (const auto& o : engine.objects()) roots += o->alive() && o->name() == Managers::kObjectName;
  EXPECT_EQ(roots, 1);
  EXPECT_EQ(settings::VERSION.get(), editor::kVersion);
  EXPECT_EQ(State_Manager::instance.object(), Managers::carried(engine));
}

}  // namespace
}  // namespace rvd
