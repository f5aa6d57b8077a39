#pragma once
// The battle scene as the game builds it ("Gameplay_Qel" with the carried managers and the shipped
// tables), for the tests of the battle's start, waves and spawning. A test sets the record and the
// stage, opens the scene and steps it with 1/64 s frames.
#include <gtest/gtest.h>

#include <string>

#include "ShippedScene.hpp"
#include "battle/GameScript_Adv_Battle.hpp"
#include "battle/GameScript_Adv_MMS.hpp"
#include "data/tables/Map_Csv_Manager.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/io/Prefs.hpp"
#include "scenes/SceneRegistry.hpp"

namespace rvd::testing {

class BattleScene : public ShippedScene {
 protected:
  BattleScene() {
    SceneRegistry::define_all(engine.scenes());
    record().playerLevel = 4;  // past the battle tutorials unless a test wants one
  }

  const Map_Csv_Manager& stages() { return *managers.stages; }

  /// Opens the battle of `mode` and `stage` and runs its first frame; `start` is that frame's time.
  void open(int mode, int stage) {
    engine.prefs().set_int("MODE", mode);
    engine.prefs().set_int("STAGE_NUMB", stage);
    engine.scenes().load_now("Gameplay_Qel");
    engine.step(kFrame);
    start = engine.time().now();
  }

  GameScript_Adv_MMS& manager() { return *GameScript_Adv_MMS::instance; }
  GameScript_Adv_Battle& battle() { return *GameScript_Adv_Battle::instance; }

  /// Steps until the game clock has reached `t`.
  void run_to(double t) {
    while (engine.time().now() < t - eng::Time::kTolerance) engine.step(kFrame);
  }
  /// Steps until `done` holds (checked after each frame); false after `seconds` of game time.
  template <class F>
  bool run_until(F done, double seconds = 30) {
    const double end = engine.time().now() + seconds;
    while (engine.time().now() < end) {
      engine.step(kFrame);
      if (done()) return true;
    }
    return false;
  }
  double now() { return engine.time().now(); }

  double start = 0;
};

}  // namespace rvd::testing
