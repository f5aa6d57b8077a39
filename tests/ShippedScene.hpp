#pragma once
// A test engine with the game's carried managers over the shipped tables, for the subsystems whose
// components read the record, the tables and the rules. The managers load in their own scene; a
// test then opens a game scene or builds a fixture scene, and steps frames of 1/64 s.
#include <gtest/gtest.h>

#include <functional>

#include "data/record/DataManager.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/testing/Frame.hpp"
#include "engine/testing/TestConfig.hpp"
#include "scenes/Managers.hpp"

namespace rvd::testing {

using eng::testing::kFrame;

class ShippedScene : public ::testing::Test {
 protected:
  ShippedScene() : engine(config()) {
    managers = Managers::load_alone(engine, Managers::kCarried);
    engine.step(kFrame);  // the record owner starts: a new game
  }

  static eng::Config config() {
    eng::Config c = eng::testing::config();
    c.assets_dir = RVD_SOURCE_DIR "/assets";
    return c;
  }

  GameData& record() { return DataManager::Instance()->gameData; }

  /// Builds and loads the scene "Fixture" with `fill`, and runs its first frame.
  void build(const std::function<void(eng::SceneBuilder&)>& fill) {
    engine.scenes().define("Fixture", fill);
    engine.scenes().load_now("Fixture");
    engine.step(kFrame);
  }

  eng::Engine engine;
  Managers managers;
};

}  // namespace rvd::testing
