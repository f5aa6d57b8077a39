// The world map's chapters and its page machine: which chapters the main line's clears open, the
// stage buttons of a chapter page (open, next, locked, their stars), the start of a run from a stage
// button, the star tiers and their rewards, the opening the lobby asks for, and the back key.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "data/store/SettingsKeys.hpp"
#include "engine/audio/AudioLog.hpp"
#include "engine/ui/Sprite.hpp"
#include "lobby/MapScene.hpp"
#include "lobby/map/Frame_Dg_0.hpp"
#include "scenes/lobby/SelectMapPanels.hpp"

namespace rvd::testing {
namespace {

namespace n = names::map;

// Drives the world map through its real buttons and reads the result from scene objects, the page
// state and the save record. Each test writes the record first and then calls enter_map, because
// clears, stars and level are set up before the map is built. The record lives on an object that
// outlasts the scene, so a test can loop over cases by changing it and entering the map again.
class MapChapters : public MapScene {
 protected:
  // Reads the object's own active flag. A name without a living object also counts as inactive, so
  // a false result does not prove that the object exists.
  bool active(std::string_view name) const {
    const eng::Obj o = object(name);
    return o && o->active_self();
  }
  /// Star objects shown on stage `stage`'s button.
  int stars_shown(int stage) const {
    // A stage button has four star objects, numbered 0 to 3, so the count runs from 0 to 4.
    int shown = 0;
    for (int s = 0; s < 4; ++s) shown += active(n::star_name(stage, s));
    return shown;
  }
  /// Closes every popup a step opened.
  void close_popups() {
    while (shown("Btn_Close")) click("Btn_Close");
  }
  // The audio log keeps counting, so tests compare this with a count taken just before the step.
  std::size_t clicks() { return engine.audio().count(eng::AudioEvent::OneShot, "sfx_click"); }
};

TEST_F(MapChapters, TheMainLinesClearsOpenAChapterPerTenStagesUpToTheLastChapter) {
  struct Case {
    int cleared;
    int open;
  };
  // The open count is cleared / 10 + 1, held at the fixture's six chapters: 9 clears give 1, 10
  // give 2, and 100 would give 11 but stay at 6.
  const Case cases[] = {{0, 1}, {9, 1}, {10, 2}, {100, kMapChapters}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cleared);
    record().Max_Dungeon_Clear[1] = c.cleared;
    enter_map();
    // Two chapters past the fixture's last are checked too. Their buttons exist but must stay
    // locked, even with 100 clears.
    for (int chapter = 1; chapter <= kMapChapters + 2; ++chapter) {
      SCOPED_TRACE(chapter);
      EXPECT_EQ(touchable(n::kBtnChapter(chapter)), chapter <= c.open);
      EXPECT_EQ(active(n::kLockChapter(chapter)), chapter > c.open);
      const eng::ui::Sprite* face = component<eng::ui::Sprite>(n::kBtnChapter(chapter));
      ASSERT_TRUE(face);
      EXPECT_EQ(face->color.r, chapter <= c.open ? 1.0f : 0.5f);
    }
  }
}

TEST_F(MapChapters, AChapterPageOpensItsStagesUpToTheNextOneAndLocksTheRest) {
  // With 12 clears, chapter 2 (stages 11 to 20) shows all three states: 11 and 12 are cleared, 13
  // is next, and 14 onwards is locked.
  record().Max_Dungeon_Clear[1] = 12;
  enter_map();
  click(n::kBtnChapter(2));
  EXPECT_EQ(map->State_UI_All, Select_Map::kPageMode);
  EXPECT_EQ(map->State_UI_Mode, Select_Map::kModeAdventure);
  EXPECT_EQ(map->State_UI_Chapter, 2);
  EXPECT_EQ(label(n::kLabelChapterName(2)), "2. " + db->Get_String_Chapter_Name(2));
  for (int stage = 11; stage <= 20; ++stage) {
    SCOPED_TRACE(stage);
    EXPECT_EQ(label(n::kLabelStage(stage)), std::to_string(stage));
    EXPECT_EQ(active(n::kNowStage(stage)), stage == 13);
    EXPECT_EQ(active(n::kLockStage(stage)), stage >= 14);
    EXPECT_EQ(touchable(n::kBtnStage(stage)), stage <= 13);
    EXPECT_FALSE(active(n::kLabelStageLv(stage)));  // the level is never shown
    EXPECT_FALSE(active(n::kArrowStage(stage)));
  }
  // Both settings are zeroed first, so a locked button that started a run would leave a mode or
  // stage behind and fail the checks below.
  settings::MODE.set(0);
  settings::STAGE_NUMB.set(0);
  for (int stage = 14; stage <= 20; ++stage) EXPECT_FALSE(try_click(n::kBtnStage(stage))) << stage;
  EXPECT_EQ(settings::MODE.get(), 0);
  EXPECT_EQ(settings::STAGE_NUMB.get(), 0);
  EXPECT_EQ(engine.scenes().active_name(), "SelectMap");
}

TEST_F(MapChapters, AStageButtonStartsItsRunWithoutTakingATicket) {
  record().Max_Dungeon_Clear[1] = 12;
  enter_map();
  click(n::kBtnChapter(2));
  // The scene load is still pending after this click, which lets the test read its target before a
  // frame carries it out.
  click_now(n::kBtnStage(13));
  EXPECT_EQ(settings::MODE.get(), 1);
  EXPECT_EQ(settings::STAGE_NUMB.get(), 13);
  EXPECT_EQ(engine.scenes().pending(), "Loading_togame");
  EXPECT_EQ(record().TICKET_DAILY_USED[1], 0);
}

TEST_F(MapChapters, AStageShowsOneStarObjectMoreThanItsStarsHeldToTheList) {
  record().Max_Dungeon_Clear[1] = 10;
  const int stars[] = {0, 3, 1, 7, -2};  // stages 1 to 5; a broken count shows the nearest end
  // The count is the stars held to 0..3, plus one: 7 becomes 3 and shows 4 objects, -2 becomes 0
  // and shows 1.
  const int objects[] = {1, 4, 2, 4, 1};
  for (int i = 0; i < 5; ++i) record().Star_Dungeon_1[static_cast<std::size_t>(i + 1)] = stars[i];
  enter_map();
  click(n::kBtnChapter(1));
  for (int i = 0; i < 5; ++i) EXPECT_EQ(stars_shown(i + 1), objects[i]) << "stage " << i + 1;
}

TEST_F(MapChapters, TheStarTiersOpenAt10And20And30Stars) {
  struct Case {
    int stars;
    bool reached[3];
  };
  // 9 stars fall one short of the first tier. The other cases land exactly on a threshold, which
  // must already count as reached.
  const Case cases[] = {{9, {false, false, false}}, {10, {true, false, false}}, {20, {true, true, false}},
                        {30, {true, true, true}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stars);
    // Fills the stages in order with up to three stars each until the total is spent. For 10
    // stars, stages 1 to 3 get 3, stage 4 gets 10 - 9 = 1 and the rest get 0.
    for (int s = 1; s <= 10; ++s)
      record().Star_Dungeon_1[static_cast<std::size_t>(s)] = std::min(3, std::max(0, c.stars - 3 * (s - 1)));
    record().Max_Dungeon_Clear[1] = 10;
    enter_map();
    click(n::kBtnChapter(1));
    const Frame_Dg_0* page = component<Frame_Dg_0>(n::kChapter(1));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->stars(), c.stars);
    for (int k = 0; k < 3; ++k) {
      SCOPED_TRACE(k);
      EXPECT_EQ(page->reached(k), c.reached[k]);
      // Nothing has been claimed yet, so a reached tier offers its claim button while the claimed
      // marker stays hidden.
      EXPECT_EQ(active(n::reward_claim(1, k)), c.reached[k]);
      EXPECT_FALSE(active(n::reward_claimed(1, k)));
      EXPECT_EQ(component<eng::ui::Sprite>(n::reward_part("Reward_Frame_", 1, k))->color.a, c.reached[k] ? 1.0f : 0.4f);
    }
  }
}

TEST_F(MapChapters, EachTierPaysItsMaterialsOnceAndShowsTheClaimedMarker) {
  // Stages 41 to 50 make up chapter 5. Three stars on each give 30, so all three tiers can be
  // claimed in one visit.
  for (int s = 41; s <= 50; ++s) record().Star_Dungeon_1[static_cast<std::size_t>(s)] = 3;
  record().Max_Dungeon_Clear[1] = 50;
  enter_map();
  click(n::kBtnChapter(5));
  struct Case {
    int material;
    double count;
  };
  const Case rewards[] = {{151, 3}, {152, 1}, {152, 2}};
  // One flag list per tier, indexed by chapter number, which is why the check below reads element
  // 5.
  const std::vector<bool>* flags[] = {&record().Reward_Dungeon_1_Star_10, &record().Reward_Dungeon_1_Star_20,
                                      &record().Reward_Dungeon_1_Star_30};
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    // Read anew for each tier, since the second and third both pay material 152 and the third
    // starts from what the second added.
    const double before = record().Material_Have[static_cast<std::size_t>(rewards[k].material)];
    click(n::reward_claim(5, k));
    EXPECT_EQ(record().Material_Have[static_cast<std::size_t>(rewards[k].material)], before + rewards[k].count);
    EXPECT_TRUE((*flags[k])[5]);
    // The stored record must match as well: a claim is saved at once, not left for a later save.
    EXPECT_EQ(stored().Material_Have[static_cast<std::size_t>(rewards[k].material)], before + rewards[k].count);
    EXPECT_FALSE(active(n::reward_claim(5, k)));
    EXPECT_TRUE(active(n::reward_claimed(5, k)));
    close_popups();
  }
  EXPECT_EQ(engine.audio().count(eng::AudioEvent::OneShot, "sfx_success"), 3u);
}

TEST_F(MapChapters, TheLobbysRequestOpensTheTrialFromItsLevelAndIsReadOnce) {
  struct Case {
    int request;
    int level;
    int world;
    int page;
    int mode;
  };
  const int trial = map_unlock_level(Select_Map::kOpenOnArrival);
  // Request 9 one level too early still turns to world 2 but stays on the map page. At the unlock
  // level it opens the mode's page. Request 4 is not honoured on arrival and leaves the map at
  // world 0.
  const Case cases[] = {{9, trial - 1, 2, Select_Map::kPageMap, Select_Map::kModeAdventure},
                        {9, trial, 2, Select_Map::kPageMode, 9},
                        {4, trial, 0, Select_Map::kPageMap, Select_Map::kModeAdventure}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.request << " at level " << c.level);
    record().playerLevel = c.level;
    // Must be set before the map is entered, because the opening reads the request and puts it
    // back to 0, even when no page opens.
    settings::LOBBY_MODE_SELECT.set(c.request);
    enter_map();
    EXPECT_EQ(map->State_UI_World, c.world);
    EXPECT_EQ(map->State_UI_All, c.page);
    EXPECT_EQ(map->State_UI_Mode, c.mode);
    EXPECT_EQ(active(n::kPanel(9)), c.mode == 9);
    EXPECT_EQ(settings::LOBBY_MODE_SELECT.get(), 0);
    // A second opening without a new request is a plain one.
    enter_map();
    EXPECT_EQ(map->State_UI_World, 0);
    EXPECT_EQ(map->State_UI_All, Select_Map::kPageMap);
  }
}

TEST_F(MapChapters, TheBackKeyLeavesAModePageAndKeepsTheTicketShopWhileTheGateIsOpen) {
  // Level 30 is above the fixture's highest unlock level, 2 x 12 = 24, so every mode button can be
  // used.
  record().playerLevel = 30;
  enter_map();
  click(n::kBtnMode(4));
  ASSERT_EQ(map->State_UI_All, Select_Map::kPageMode);
  ASSERT_EQ(map->State_UI_Mode, 4);

  state->UI_ACTIVE = false;  // a popup holds the input: the key does nothing
  std::size_t before = clicks();
  back();
  EXPECT_EQ(map->State_UI_All, Select_Map::kPageMode);
  EXPECT_EQ(clicks(), before);
  state->UI_ACTIVE = true;
  back();
  EXPECT_EQ(map->State_UI_All, Select_Map::kPageMap);
  EXPECT_EQ(clicks(), before + 1);

  click(n::kBtnTicketShop(Select_Map::kPageMap));
  ASSERT_EQ(map->State_UI_All, Select_Map::kPageTicketShop);
  before = clicks();
  back();
  // In the ticket shop the key is heard, with one click sound, but the page stays. Only the shop's
  // own close button leaves it.
  EXPECT_EQ(map->State_UI_All, Select_Map::kPageTicketShop);
  EXPECT_EQ(clicks(), before + 1);
  EXPECT_EQ(engine.scenes().active_name(), "SelectMap");
  click(n::kBtnCloseTicketShop);
  // Closing the shop lands on the mode page although it was opened from the map page, so a second
  // close is needed to get back to the map.
  EXPECT_EQ(map->State_UI_All, Select_Map::kPageMode);
  click(n::kBtnCloseMode);
  EXPECT_EQ(map->State_UI_All, Select_Map::kPageMap);
}

}  // namespace
}  // namespace rvd::testing
