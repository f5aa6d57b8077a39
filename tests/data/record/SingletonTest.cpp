#include "data/record/Singleton.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "data/record/DataManager.hpp"
#include "data/store/PlayerPrefsPro2.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/testing/Frame.hpp"
#include "engine/testing/TestConfig.hpp"
#include "shell/flow/Main_DontDes.hpp"

namespace rvd {
namespace {

using eng::testing::kFrame;

class Accessor : public ::testing::Test {
 protected:
  Accessor() : engine_(eng::testing::config()) {
    engine_.scenes().define("Empty", [](eng::SceneBuilder&) {});
    engine_.scenes().define("WithOwner", [](eng::SceneBuilder& b) { b.add<DataManager>(b.object("Owner")); });
    engine_.scenes().define("KeptOwner", [](eng::SceneBuilder& b) {
      eng::Obj o = b.object("Managers");
      b.add<Main_DontDes>(o);
      b.add<DataManager>(o).ThisScene = "KeptOwner";
    });
  }
  eng::Engine engine_;
};

TEST_F(Accessor, FindsTheOwnerOfTheScene) {
  engine_.scenes().load_now("WithOwner");
  DataManager* found = Singleton<DataManager>::Instance();
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->object().name(), "Owner");
  EXPECT_EQ(DataManager::Instance(), found);
  EXPECT_FALSE(engine_.find_by_name("_DataManager"));

  // Not kept alive by the accessor: a scene change takes it, and the next call makes a new one.
  engine_.scenes().load_now("Empty");
  DataManager* made = DataManager::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->object().name(), "_DataManager");
}

TEST_F(Accessor, MakesAKeptOwnerWhenThereIsNone) {
  engine_.scenes().load_now("Empty");
  DataManager* made = DataManager::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->object().name(), "_DataManager");
  EXPECT_TRUE(made->ThisScene.empty());  // it can only load, never create a new game
  engine_.step(kFrame);
  EXPECT_FALSE(PlayerPrefsPro2::HasKey("gameData"));

  engine_.scenes().load_now("Empty");
  EXPECT_EQ(DataManager::Instance(), made);  // carried across the scene change
}

TEST_F(Accessor, ReplacesADestroyedOwnerWithOneThatLoadsTheStoredRecord) {
  engine_.scenes().load_now("KeptOwner");
  engine_.step(kFrame);
  DataManager* first = DataManager::Instance();
  first->gameData.gold = 42;
  first->SaveData();
  first->gameData.gold = 43;  // not saved: not carried to a new owner

  engine_.scenes().load_now("Empty");
  EXPECT_EQ(DataManager::Instance(), first);  // its object carries the keep-alive mark

  engine_.destroy(first->obj());
  DataManager* second = DataManager::Instance();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  EXPECT_EQ(second->object().name(), "_DataManager");
  engine_.step(kFrame);
  EXPECT_EQ(second->gameData.gold, 42.0);
}

TEST(AccessorPerEngine, AnEngineTornDownWithAnOwnerTheAccessorMadeLeavesTheNextOneNone) {
  std::string first_owner;
  {
    eng::Engine first(eng::testing::config());
    first.scenes().define("Empty", [](eng::SceneBuilder&) {});
    first.scenes().load_now("Empty");
    DataManager::Instance()->gameData.gold = 7;
    first.step(kFrame);
    first_owner = DataManager::Instance()->object().name();
  }  // torn down with the made owner in place: its quit hook reaches this engine's accessor only
  EXPECT_EQ(first_owner, "_DataManager");
  eng::Engine second(eng::testing::config());
  second.scenes().define("WithOwner", [](eng::SceneBuilder& b) { b.add<DataManager>(b.object("Owner")); });
  second.scenes().load_now("WithOwner");
  EXPECT_EQ(DataManager::Instance()->object().name(), "Owner");  // found anew, nothing kept from the first
  EXPECT_EQ(DataManager::Instance()->gameData.gold, 0.0);
}

/// An engine left for the program's exit: destroyed among the statics, after those of the game.
std::unique_ptr<eng::Engine> g_engine_at_exit;

TEST(AccessorPerEngine, AnEngineLeftForTheProgramsExitTearsDownTouchingNothingFreed) {
  EXPECT_EXIT(
      {
        g_engine_at_exit = std::make_unique<eng::Engine>(eng::testing::config());
        g_engine_at_exit->scenes().define("Empty", [](eng::SceneBuilder&) {});
        g_engine_at_exit->scenes().load_now("Empty");
        DataManager::Instance();  // an owner the accessor makes and keeps
        g_engine_at_exit->step(kFrame);
        std::exit(0);  // the sanitizer ends the program otherwise
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace rvd
