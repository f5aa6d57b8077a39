// The first scene brings up the carried managers: they start a new game there, stay across scene
// changes, and a return to the first scene (the data reset) replaces them with one fresh set.
#include <gtest/gtest.h>

#include "data/clock/DataStreamManager.hpp"
#include "data/clock/Time_Manager_Main.hpp"
#include "data/record/DataManager.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/testing/Frame.hpp"
#include "engine/testing/TestConfig.hpp"
#include "scenes/Managers.hpp"
#include "scenes/SceneRegistry.hpp"
#include "shell/flow/State_Manager.hpp"

namespace rvd {
namespace {

using eng::testing::kFrame;

// Runs the real scene builders on a bare test engine and reads the managers back through their
// static instances and through Managers::carried. Each check follows the same order: load a scene
// with load_now, step one frame so that the managers have started, then look. Handles taken before
// a scene change are compared with what is found after it.
struct FirstScene : ::testing::Test {
  eng::Engine engine{eng::testing::config()};

  FirstScene() {
    SceneRegistry::define_all(engine.scenes());
    // An empty scene adds no objects of its own, so managers found after it can only have been
    // carried over.
    engine.scenes().define("Next", [](eng::SceneBuilder&) {});
  }
};

TEST_F(FirstScene, StartsANewGameWithTheClocksOnTheCarriedObject) {
  engine.scenes().load_now(SceneRegistry::first_scene());
  engine.step(kFrame);
  const eng::Obj managers = Managers::carried(engine);
  ASSERT_TRUE(managers);
  ASSERT_TRUE(State_Manager::instance);
  EXPECT_TRUE(State_Manager::instance->ON_DataManager);
  EXPECT_TRUE(State_Manager::instance->ON_DataStreamManager);
  EXPECT_TRUE(DataManager::Instance()->gameData.User_ID.has_value());
  EXPECT_EQ(DataManager::Instance()->obj(), managers);
  EXPECT_EQ(Time_Manager_Main::instance.object(), managers);
  ASSERT_TRUE(DataStreamManager::instance);
  // Measured against a default GameData, so the expected number of ticket timers follows the
  // record's own ticket list.
  EXPECT_EQ(DataStreamManager::instance->Time_Ticket_T.size(), GameData{}.Now_Ticket.size());
}

TEST_F(FirstScene, ItsManagersOutliveSceneChangesAndAReturnReplacesThem) {
  engine.scenes().load_now(SceneRegistry::first_scene());
  engine.step(kFrame);
  const eng::Obj managers = Managers::carried(engine);
  const eng::Ref<State_Manager> state = State_Manager::instance;
  const eng::Ref<Time_Manager_Main> clock = Time_Manager_Main::instance;

  engine.scenes().load_now("Next");
  engine.step(kFrame);
  EXPECT_EQ(Managers::carried(engine), managers);

  engine.scenes().load_now(SceneRegistry::first_scene());
  engine.step(kFrame);
  // Checked first because a null result would also differ from the old object and pass the next
  // line.
  ASSERT_TRUE(Managers::carried(engine));
  EXPECT_NE(Managers::carried(engine), managers);
  // The old handles test false once their components are destroyed, which shows the first set is
  // gone and not merely unlinked from the instances.
  EXPECT_FALSE(state);
  EXPECT_FALSE(clock);
  ASSERT_TRUE(State_Manager::instance);
  EXPECT_EQ(State_Manager::instance.object(), Managers::carried(engine));
  EXPECT_EQ(Time_Manager_Main::instance.object(), Managers::carried(engine));
}

}  // namespace
}  // namespace rvd
