// The world map as the game builds it on the shipped content: its chapters, its stage buttons and
// its dungeon panels, after the first scene has brought up the carried managers.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "data/record/DataManager.hpp"
#include "engine/core/Engine.hpp"
#include "engine/testing/Frame.hpp"
#include "engine/testing/TestConfig.hpp"
#include "engine/ui/TouchArea.hpp"
#include "lobby/map/Select_Map.hpp"
#include "scenes/SceneRegistry.hpp"
#include "scenes/kit/EditorValues.hpp"
#include "scenes/lobby/SelectMapPanels.hpp"
#include "support/ScreenDriver.hpp"

namespace rvd::testing {
namespace {

using eng::testing::kFrame;
namespace n = names::map;

class WorldMap : public ::testing::Test {
 protected:
  WorldMap() : engine(config()), screen(engine) {
    SceneRegistry::define_all(engine.scenes());
    engine.scenes().load_now(SceneRegistry::first_scene());
    engine.step(kFrame);  // the carried managers start: a new game
  }
  static eng::Config config() {
    eng::Config c = eng::testing::config();
    c.assets_dir = std::filesystem::path(RVD_SOURCE_DIR) / "assets";
    return c;
  }
  void open_map() {
    engine.scenes().load_now("SelectMap");
    engine.step(kFrame);
  }
  bool touchable(const std::string& name) const {
    const eng::Obj o = engine.find_by_name(name);
    const eng::ui::TouchArea* area = o ? o->find<eng::ui::TouchArea>() : nullptr;
    return area && area->enabled();
  }
  GameData& record() { return DataManager::Instance()->gameData; }

  eng::Engine engine;
  ScreenDriver screen;
};

TEST_F(WorldMap, EveryShippedChapterOpensOnceTheStagesBeforeItAreCleared) {
  static_assert(editor::MAX_CHAPTER == 15);
  for (const int cleared : {0, 140, editor::MAX_MODE_1_STAGE}) {
    SCOPED_TRACE(cleared);
    record().Max_Dungeon_Clear[1] = cleared;
    open_map();
    const int open = std::min(cleared / 10 + 1, editor::MAX_CHAPTER);
    for (int c = 1; c <= editor::MAX_CHAPTER; ++c) EXPECT_EQ(touchable(n::kBtnChapter(c)), c <= open) << c;
  }
  // The last chapter's page holds stages 141 to 150; all cleared, none is marked next.
  screen.click(n::kBtnChapter(editor::MAX_CHAPTER));
  for (int s = 141; s <= 150; ++s) {
    EXPECT_TRUE(touchable(n::kBtnStage(s))) << s;
    EXPECT_FALSE(screen.shown(n::kNowStage(s))) << s;
  }
}

TEST_F(WorldMap, EveryDungeonPanelOpensOnItsFirstStageForANewHero) {
  record().playerLevel = editor::MAX_HERO_LV;
  open_map();
  for (const int mode : scene::kPanelModes) {
    SCOPED_TRACE(mode);
    screen.click(n::kBtnMode(mode));
    ASSERT_TRUE(screen.shown(n::kPanel(mode)));
    EXPECT_TRUE(screen.shown(n::kPanelGo(mode)));
    if (mode != 11) {
      EXPECT_EQ(screen.label(n::kPanelStage(mode)), "[99FF66]1[-] / " + std::to_string(editor::kModeStageCount[static_cast<std::size_t>(mode)]));
    }
    screen.click(n::kBtnCloseMode);
  }
}

}  // namespace
}  // namespace rvd::testing
