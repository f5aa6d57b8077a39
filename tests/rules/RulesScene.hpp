#pragma once
// A small scene holding the table owner (fed from tests/rules/fixtures/base/tables) and the rules
// services. The fixture language table answers text n with "t<n>" in English and "r<n>" in
// Russian; the name table with "n<n>" and "rn<n>".

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "FixtureConfig.hpp"
#include "data/tables/DataTableManager.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/io/Prefs.hpp"
#include "engine/testing/Frame.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/Database_Etc.hpp"
#include "rules/Database_Sp.hpp"

namespace eng {
inline void PrintTo(const Color& c, std::ostream* os) {
  *os << "(" << c.r * 255.0f << ", " << c.g * 255.0f << ", " << c.b * 255.0f << ", a " << c.a << ")";
}
}  // namespace eng

namespace rvd::testing {

using eng::testing::kFrame;

class RulesScene : public ::testing::Test {
 protected:
  RulesScene() : engine(fixture_config(RVD_SOURCE_DIR "/tests/rules/fixtures/base")) {}

  /// Builds the scene and runs its first frame, in which the services start.
  void SetUp() override { build(); }

  /// Builds the scene; with `start` also runs the first frame.
  void build(bool start = true) {
    engine.scenes().define("Rules", [this](eng::SceneBuilder& b) {
      eng::Obj o = b.object("rules");
      tables = &b.add<DataTableManager>(o);
      tables->RUA = true;
      db = &b.add<DataBaseScript>(o);
      qel = &b.add<DataBaseScript_QEL>(o);
      etc = &b.add<Database_Etc>(o);
      sp = &b.add<Database_Sp>(o);
    });
    engine.scenes().load_now("Rules");
    if (start) engine.step(kFrame);
  }

  void language(int id) { engine.prefs().set_int("Language", id); }

  eng::Engine engine;
  DataTableManager* tables = nullptr;
  DataBaseScript* db = nullptr;
  DataBaseScript_QEL* qel = nullptr;
  Database_Etc* etc = nullptr;
  Database_Sp* sp = nullptr;
};

/// The same scene, built by the test itself (to change assets or look before the first frame).
class RulesSceneByHand : public RulesScene {
 protected:
  void SetUp() override {}
};

}  // namespace rvd::testing
