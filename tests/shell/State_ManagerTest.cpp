/*
 * Checks that loading a scene gives a fresh State_Manager with its gate open and two store
 * settings cleared, and that Main_DontDes carries its object and the children below it into the
 * next scene. The static instance is the shared state: a newly loaded component takes it over,
 * while a carried one keeps it filled.
 */
#include "engine/testing/Frame.hpp"
#include "shell/flow/State_Manager.hpp"

#include <gtest/gtest.h>

#include "data/store/SettingsKeys.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/testing/TestConfig.hpp"
#include "shell/flow/Main_DontDes.hpp"

namespace rvd {
namespace {

using eng::testing::kFrame;

TEST(State_Manager, EachSceneStartsWithTheGateOpenAndNothingReady) {
  eng::Engine engine(eng::testing::config());
  // Values left from an earlier session, set before the load so that the zeros below can only come
  // from it.
  settings::LOBBY_INVEN.set(3);
  settings::play10x.set(1);
  engine.scenes().define("S", [](eng::SceneBuilder& b) { b.add<State_Manager>(b.object("state")); });
  engine.scenes().load_now("S");
  State_Manager& s = *State_Manager::instance;
  EXPECT_TRUE(s.UI_ACTIVE);
  EXPECT_FALSE(s.ON_DataManager);
  EXPECT_FALSE(s.ON_DataStreamManager);
  EXPECT_TRUE(s.Bool_Lobby);
  EXPECT_EQ(s.State_Scene_This, State_Manager::STATE_SCENE::LOADING);
  EXPECT_EQ(settings::LOBBY_INVEN.get(), 0);
  EXPECT_EQ(settings::play10x.get(), 0);

  // Closed by hand, so that an open gate after the second load proves the flag was not carried
  // over.
  s.UI_ACTIVE = false;
  engine.scenes().load_now("S");  // a new scene brings a new state component
  EXPECT_TRUE(State_Manager::instance->UI_ACTIVE);
}

TEST(Main_DontDes, CarriesItsObjectAcrossSceneChangesOnceStarted) {
  eng::Engine engine(eng::testing::config());
  engine.scenes().define("First", [](eng::SceneBuilder& b) {
    eng::Obj root = b.object("Managers");
    b.add<Main_DontDes>(root);
    // The state sits on a child, to show that carrying the root brings its whole branch along;
    // "scenery" has no such parent and goes with its scene.
    b.add<State_Manager>(b.object("child", root));
    b.object("scenery");
  });
  engine.scenes().define("Next", [](eng::SceneBuilder&) {});
  engine.scenes().load_now("First");
  engine.step(kFrame);  // the mark is set when the scene starts
  engine.scenes().load_now("Next");
  EXPECT_TRUE(engine.find_by_name("Managers"));
  EXPECT_TRUE(engine.find_by_name("child"));
  EXPECT_FALSE(engine.find_by_name("scenery"));
  EXPECT_TRUE(State_Manager::instance);
}

}  // namespace
}  // namespace rvd
