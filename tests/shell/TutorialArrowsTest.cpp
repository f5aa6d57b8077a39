// The tutorial arrows in one fixture scene that holds all four components beside the record owner,
// the unlock levels and the map screen: which arrows each shows for a hero level and the modes
// cleared, when it decides, and that it never takes an arrow back.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "data/record/DataManager.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/testing/Frame.hpp"
#include "engine/testing/TestConfig.hpp"
#include "lobby/map/Select_Map.hpp"
#include "rules/Unlock_Lv_Manager.hpp"
#include "shell/tutorial/Tutorial_Ingame_Active.hpp"
#include "shell/tutorial/Tutorial_Lv_Active.hpp"
#include "shell/tutorial/Tutorial_Map_Select.hpp"
#include "shell/tutorial/Tutorial_On.hpp"

namespace rvd {
namespace {

using eng::testing::kFrame;
/// Long enough for the longest wait (3 s) to be over.
constexpr int kAllDecided = 200;

/// The levels at which modes 2..12 open in the fixture.
constexpr std::array<int, 13> kModeLevels = {0, 0, 10, 15, 12, 24, 26, 18, 22, 14, 28, 20, 30};

using Names = std::vector<std::string>;

/// What the scene holds besides the components under test.
struct Neighbours {
  // When false the scene has no Unlock_Lv_Manager at all, and the components must manage without
  // the mode levels.
  bool unlock = true;
  bool empty_references = false;  ///< the components get no objects at all
};

// Every load rebuilds the scene, so arrows and the record always belong to the latest one.
struct Arrows : ::testing::Test {
  eng::Engine engine{eng::testing::config()};
  /// Every arrow object of the scene, to see which are shown.
  std::vector<eng::Obj> arrows;

  /// Loads the fixture with hero level `level` and `clears` (mode → best stage).
  void load(int level, const std::map<int, int>& clears, Neighbours n = {}) {
    // Emptied because the builder appends; arrows of an earlier scene would otherwise mix into
    // shown().
    arrows.clear();
    engine.scenes().define("Arrows", [this, level, clears, n](eng::SceneBuilder& b) {
      const eng::Obj managers = b.object("Managers");
      GameData& record = b.add<DataManager>(managers).gameData;
      // Level and clears are written while the scene is being built, before the components have
      // run a frame and can read them.
      record.playerLevel = level;
      // Modes missing from the map keep the record's own starting value, which the cases count as
      // never cleared.
      for (const auto& [mode, stage] : clears)
        record.Max_Dungeon_Clear[static_cast<std::size_t>(mode)] = stage;
      if (n.unlock) {
        Unlock_Lv_Manager& unlock = b.add<Unlock_Lv_Manager>(managers);
        // The index is the mode number: entry 3 is 15, so mode 3 opens at level 15. Entries 0 and
        // 1 are 0, which leaves the main line open from the start.
        std::copy(kModeLevels.begin(), kModeLevels.end(), unlock.LV_UNLOCK_MODE.begin());
      }
      b.add<Select_Map>(managers);

      const eng::Obj holder = b.object("Tutorials");
      // Every arrow starts hidden and is noted in creation order. A later test relies on that
      // order: arrows[1] is Lv_0, because Lv0 is made first.
      auto arrow = [&](const std::string& name) {
        const eng::Obj o = b.object(name, holder, false);
        arrows.push_back(o);
        return o;
      };
      Tutorial_On& on = b.add<Tutorial_On>(holder);
      Tutorial_Lv_Active& by_level = b.add<Tutorial_Lv_Active>(holder);
      Tutorial_Map_Select& map = b.add<Tutorial_Map_Select>(holder);
      Tutorial_Ingame_Active& battle = b.add<Tutorial_Ingame_Active>(holder);
      if (n.empty_references) {
        // One entry more than the level, so the list is long enough to be indexed by it but the
        // object found there is unset. Mode 3 gets the same treatment because the test loads level
        // 15, where that mode opens.
        by_level.ACTIVE_OB_LV.resize(static_cast<std::size_t>(level) + 1);
        map.mode_highlights(3) = {eng::Obj{}};
        battle.OB_T_POTION_ARROW = {eng::Obj{}};
        return;
      }
      on.LV_0_ARROW = arrow("Lv0");
      // Five entries serve levels 0 to 4; a hero of level 7 is past the end and gets no arrow.
      for (int i = 0; i < 5; ++i) by_level.ACTIVE_OB_LV.push_back(arrow("Lv_" + std::to_string(i)));
      for (int m = 1; m <= Tutorial_Map_Select::kModes; ++m)
        map.mode_highlights(m) = {arrow("Mode_" + std::to_string(m))};
      map.OB_ARROW_0_WORLD = {arrow("World")};
      map.OB_ARROW_1_SP_DUNGEON = arrow("Sp_Dungeon");
      map.OB_ARROW_2_SP_CHALLENGE = arrow("Sp_Challenge");
      map.OB_LOCK_WORLD = arrow("Lock");
      battle.OB_T_TAMING_ARROW = arrow("Taming");
      battle.OB_T_MONSTER_SKILL_ARROW = arrow("Monster_Skill");
      battle.OB_T_TRAINER_SKILL_ARROW = arrow("Trainer_Skill");
      battle.OB_T_POTION_ARROW = {arrow("Potion_0"), arrow("Potion_1")};
    });
    engine.scenes().load_now("Arrows");
  }

  Names shown() const {
    Names out;
    for (const eng::Obj& o : arrows)
      if (o && o->active_self()) out.push_back(o->name());
    // Sorted by name, so a comparison does not depend on the order in which the arrows were made.
    std::sort(out.begin(), out.end());
    return out;
  }

  static Names sorted(Names n) {
    std::sort(n.begin(), n.end());
    return n;
  }

  // Goes through the instance on each call, so it reaches the record of the scene loaded last; it
  // needs a load before it.
  GameData& record() { return DataManager::Instance()->gameData; }
};

TEST_F(Arrows, EachShowsTheArrowsOfTheLevelAndTheModesNeverCleared) {
  struct Case {
    const char* name;
    int level;
    std::map<int, int> clears;
    Names shown;
    // The expected opposite of Bool_Can_Go_Chapter, checked apart from the Lock arrow that goes
    // with it.
    bool chapters_locked;
  };
  // Most rows clear mode 1 so that Mode_1 and World stay out of the way. A mode's arrow needs the
  // hero at exactly its level: mode 3 shows at 15 but not at 16. Mode 12 is the exception and
  // keeps showing at 30, 31 and 32 until it is cleared.
  const Case cases[] = {
      {"a new game", 0, {}, {"Lv0", "Lv_0", "Mode_1", "World", "Taming", "Monster_Skill"}, false},
      {"level 1: the trainer skill", 1, {{1, 3}}, {"Lv_1", "Trainer_Skill"}, false},
      {"level 2: the potions", 2, {{1, 3}}, {"Lv_2", "Potion_0", "Potion_1"}, false},
      {"level 7, beyond the level list of five", 7, {{1, 3}}, {}, false},
      {"mode 3 at exactly its level", 15, {{1, 3}}, {"Mode_3", "Sp_Dungeon", "Lock"}, true},
      {"mode 3 one level later", 16, {{1, 3}}, {}, false},
      {"mode 3 at its level once cleared", 15, {{1, 3}, {3, 1}}, {}, false},
      {"mode 3 and the main line never cleared",
       15,
       {},
       {"Mode_1", "World", "Mode_3", "Sp_Dungeon", "Lock"},
       true},
      {"the trial locks the chapters too", 14, {{1, 3}}, {"Mode_9", "Sp_Challenge", "Lock"}, true},
      {"mode 5 points without a lock", 24, {{1, 3}}, {"Mode_5", "Sp_Dungeon"}, false},
      {"mode 11 points at the challenges", 20, {{1, 3}}, {"Mode_11", "Sp_Challenge"}, false},
      {"mode 12 at its level", 30, {{1, 3}}, {"Mode_12", "Sp_Dungeon"}, false},
      {"mode 12 one level later", 31, {{1, 3}}, {"Mode_12", "Sp_Dungeon"}, false},
      {"mode 12 two levels later", 32, {{1, 3}}, {"Mode_12", "Sp_Dungeon"}, false},
      {"mode 12 once cleared", 32, {{1, 3}, {12, 1}}, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    load(c.level, c.clears);
    // 200 frames are a little over 3.1 s, enough for the longest wait at normal speed.
    engine.run_frames(kAllDecided, kFrame);
    EXPECT_EQ(shown(), sorted(c.shown));
    ASSERT_TRUE(Select_Map::instance);
    EXPECT_EQ(Select_Map::instance->Bool_Can_Go_Chapter, !c.chapters_locked);
  }
}

TEST_F(Arrows, EachDecidesOnceAfterItsWaitInGameTimeAndLogsWhatItShows) {
  struct Case {
    const char* arrow;
    float wait;
    const char* line;
  };
  // The rows must stay in order of growing wait: the loop below only steps forward, and a shorter
  // wait after a longer one would ask for a negative number of frames.
  const Case cases[] = {
      {"Mode_1", Tutorial_Map_Select::kWait, "Tutorial_Map_Select: shows Mode_1, World"},
      {"Lv_0", Tutorial_Lv_Active::kWait, "Tutorial_Lv_Active: shows Lv_0"},
      {"Lv0", Tutorial_On::kWait, "Tutorial_On: shows Lv0"},
      {"Taming", Tutorial_Ingame_Active::kWait, "Tutorial_Ingame_Active: shows Taming, Monster_Skill"}};
  // At double speed the game clock needs half the frames: a 3 s wait is due in frame 193 at scale
  // 1 and in frame 97 at scale 2.
  for (const float scale : {1.0f, 2.0f}) {
    SCOPED_TRACE(scale);
    engine.time().set_scale(scale);
    load(0, {});
    // The decision comes in the first frame whose game clock is the wait past the first frame's.
    int frame = 0;
    for (const Case& c : cases) {
      SCOPED_TRACE(c.arrow);
      // The added 1 is the first frame, from whose clock the wait is counted.
      const int due = 1 + static_cast<int>(64.0f * c.wait / scale);
      const auto is_shown = [&] {
        const Names now = shown();
        return std::find(now.begin(), now.end(), c.arrow) != now.end();
      };
      // Stops one frame short of the decision, so the two checks after it prove that nothing came
      // early.
      engine.run_frames(due - 1 - frame, kFrame);
      EXPECT_FALSE(is_shown());
      EXPECT_FALSE(engine.log().contains(c.line));
      engine.step(kFrame);
      frame = due;
      EXPECT_TRUE(is_shown());
      EXPECT_EQ(engine.log().count(c.line), 1u);
    }
    // Emptied so that the next pass, and the part after the loop, count their lines from zero.
    engine.log().clear();
  }
  engine.time().set_scale(1.0f);
  // Level 7 with the main line cleared calls for no arrow, yet each component must still report
  // its decision once.
  load(7, {{1, 3}});
  engine.run_frames(kAllDecided, kFrame);
  for (const char* line : {"Tutorial_On: shows nothing", "Tutorial_Lv_Active: shows nothing",
                           "Tutorial_Map_Select: shows nothing", "Tutorial_Ingame_Active: shows nothing"})
    EXPECT_EQ(engine.log().count(line), 1u) << line;
}

TEST_F(Arrows, TheBattleKeepsItsStartLevelTheLevelArrowReadsItAgainAndNothingIsTakenBack) {
  load(0, {{1, 3}});
  // The level list hides its objects when the scene starts, whatever the scene gave them.
  arrows[1]->set_active(true);  // Lv_0
  // Ten frames lie before all the waits: Lv_0 has been hidden by the start and nothing has been
  // decided.
  engine.run_frames(10, kFrame);
  EXPECT_EQ(shown(), Names{});
  // The level arrow reads 1 when its wait ends and shows Lv_1. The battle still goes by the 0 it
  // took at the start, hence Taming and Monster_Skill and not Trainer_Skill.
  record().playerLevel = 1;  // a level-up early in the battle
  engine.run_frames(kAllDecided, kFrame);
  const Names decided = sorted({"Lv_1", "Taming", "Monster_Skill"});
  EXPECT_EQ(shown(), decided);

  // Level 2 and an uncleared mode 1 would call for Lv_2 and Mode_1 in a new scene; here the
  // decisions are already made, so the shown set must not change.
  record().playerLevel = 2;
  record().Max_Dungeon_Clear[1] = 0;
  engine.run_frames(kAllDecided, kFrame);
  EXPECT_EQ(shown(), decided);
}

TEST_F(Arrows, UnsetReferencesAreSkippedAndWithoutUnlockLevelsOnlyTheLevelZeroRowsCount) {
  load(15, {{1, 3}}, {.empty_references = true});
  engine.run_frames(kAllDecided, kFrame);
  EXPECT_EQ(engine.log().count(eng::Level::Error), 0u);
  EXPECT_FALSE(Select_Map::instance->Bool_Can_Go_Chapter);  // the lock decision stands without objects
  // One line from each of the four components: an unset object is left out of the report as well.
  EXPECT_EQ(engine.log().count(": shows nothing"), 4u);

  load(0, {}, {.unlock = false});
  engine.run_frames(kAllDecided, kFrame);
  // Compared with the new game above only Monster_Skill is gone, as it needs the unlock levels;
  // mode 1 still points because it opens at level 0.
  EXPECT_EQ(shown(), sorted({"Lv0", "Lv_0", "Mode_1", "World", "Taming"}));
  EXPECT_TRUE(engine.log().contains("Tutorial_Ingame_Active: no unlock levels in the scene"));
  EXPECT_TRUE(engine.log().contains("Tutorial_Map_Select: no unlock levels in the scene"));
}

}  // namespace
}  // namespace rvd
