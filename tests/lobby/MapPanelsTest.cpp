// The map's dungeon panels and mode buttons: the stage a panel opens on, its arrows, its start,
// lock and cleared buttons, its ticket count, the arena's panel, and the level locks and red dots
// of the mode buttons with the dungeon group's dot.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "data/store/SettingsKeys.hpp"
#include "engine/audio/AudioLog.hpp"
#include "engine/ui/Sprite.hpp"
#include "lobby/MapScene.hpp"
#include "lobby/map/UI_D_Mode.hpp"
#include "lobby/map/Unlock_Map_Select.hpp"
#include "scenes/lobby/SelectMapPanels.hpp"

namespace rvd::testing {
namespace {

namespace n = names::map;

// Opens one dungeon panel at a time from the record a test prepared, then checks its labels and
// buttons. Every opening builds the map anew, so pointers to a panel taken earlier must not be
// kept across open_panel.
class MapPanels : public MapScene {
 protected:
  /// The map at a level that opens every mode, with the panel of `mode` open.
  void open_panel(int mode) {
    record().playerLevel = 30;
    enter_map();
    click(n::kBtnMode(mode));
  }
  // The current stage stands in a colour tag, and the 3 is the fixture's stage count for each
  // dungeon mode: stage 2 reads "[99FF66]2[-] / 3".
  std::string stage_label(int now) const { return "[99FF66]" + std::to_string(now) + "[-] / 3"; }
  std::size_t clicks() { return engine.audio().count(eng::AudioEvent::OneShot, "sfx_click"); }
  bool active(std::string_view name) const {
    const eng::Obj o = object(name);
    return o && o->active_self();
  }
};

TEST_F(MapPanels, APanelOpensOnTheNextStageOrOnTheLastOnceAllAreCleared) {
  struct Case {
    int mode, cleared;
    int stage;
    bool go, lock, cleared_mark;
  };
  // The opening stage is cleared + 1, held at 3: one clear opens on 2, three clears stay on 3.
  // Mode 4 can replay its last stage, while mode 10 shows its cleared mark instead of a start. The
  // lock never shows here, as a panel does not open beyond the next stage.
  const Case cases[] = {
      {4, 0, 1, true, false, false},  {4, 1, 2, true, false, false},  {4, 3, 3, true, false, false},
      {10, 0, 1, true, false, false}, {10, 3, 3, false, false, true},  // the tower: cleared, nothing starts
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " cleared " << c.cleared);
    record().Max_Dungeon_Clear[static_cast<std::size_t>(c.mode)] = c.cleared;
    open_panel(c.mode);
    EXPECT_EQ(label(n::kPanelStage(c.mode)), stage_label(c.stage));
    EXPECT_EQ(label(n::kPanelName(c.mode)), db->Get_String_Dungeon_Name(c.mode, c.stage, false));
    EXPECT_EQ(label(n::kPanelStageName(c.mode)), db->Get_String_Dungeon_Name(c.mode, c.stage, true));
    EXPECT_EQ(shown(n::kPanelGo(c.mode)), c.go);
    EXPECT_EQ(shown(n::kPanelLock(c.mode)), c.lock);
    if (c.mode == 10) {
      EXPECT_EQ(shown(n::kPanelCleared(c.mode)), c.cleared_mark);
    }
    // Clears what the previous case's start wrote, so the stage read below comes from this click.
    settings::STAGE_NUMB.set(0);
    if (c.go) {
      click_now(n::kPanelGo(c.mode));
      EXPECT_EQ(settings::MODE.get(), c.mode);
      EXPECT_EQ(settings::STAGE_NUMB.get(), c.stage);
      EXPECT_EQ(engine.scenes().pending(), "Loading_togame");
      engine.step(kFrame);  // off to the battle's loader
    }
  }
}

TEST_F(MapPanels, ShortArrowsStopSilentlyAtTheEndsAndLongOnesHoldThereWithTheirClick) {
  record().Max_Dungeon_Clear[4] = 0;
  open_panel(4);
  UI_D_Mode* panel = component<UI_D_Mode>(n::kPanel(4));
  ASSERT_TRUE(panel);
  EXPECT_FALSE(shown(n::kPanelLeft(4)));  // no way down from stage 1
  std::size_t before = clicks();
  // The short arrow is hidden at this end and cannot be clicked, so its handler is called directly
  // to show that it holds the limit by itself.
  panel->toleft_mode();
  EXPECT_EQ(panel->NOW_STAGE, 1);
  EXPECT_EQ(clicks(), before);
  // The long arrow moves five stages. From 1 it is held at 1, yet it still plays its click, unlike
  // the short one.
  click(n::kPanelLeft10(4));
  EXPECT_EQ(panel->NOW_STAGE, 1);
  EXPECT_EQ(clicks(), before + 1);

  click(n::kPanelRight10(4));  // 1 + 5, held at the last stage
  EXPECT_EQ(panel->NOW_STAGE, 3);
  EXPECT_EQ(label(n::kPanelStage(4)), stage_label(3));
  EXPECT_FALSE(shown(n::kPanelRight(4)));
  // With nothing cleared the next stage is 1, so stage 3 can be looked at but shows the lock in
  // place of the start.
  EXPECT_TRUE(shown(n::kPanelLock(4)));  // beyond the next stage
  EXPECT_FALSE(shown(n::kPanelGo(4)));
  before = clicks();
  panel->toright_mode();
  EXPECT_EQ(panel->NOW_STAGE, 3);
  EXPECT_EQ(clicks(), before);
  click(n::kPanelLeft(4));
  EXPECT_EQ(panel->NOW_STAGE, 2);
  EXPECT_EQ(clicks(), before + 1);
}

TEST_F(MapPanels, TheTicketLabelCountsRunsAndPurchases) {
  // Tickets left are the daily 4 plus those bought, minus those used: 4 + 0 - 4 = 0 here, and 4 +
  // 1 - 4 = 1 after the purchase below. The second number of the label stays 4.
  record().TICKET_DAILY_USED[4] = 4;
  open_panel(4);
  EXPECT_EQ(label(n::kPanelKey(4)), "0 / 4");
  EXPECT_EQ(component<eng::ui::Sprite>(n::kPanelGo(4))->color.a, 0.5f);
  settings::STAGE_NUMB.set(0);
  click_now(n::kPanelGo(4));  // no ticket: nothing starts
  EXPECT_EQ(settings::STAGE_NUMB.get(), 0);
  EXPECT_EQ(engine.scenes().pending(), "");
  record().TICKET_DAILY_BUYED[4] = 1;
  // The map's save also redraws the open panel, so the label and the start button change without
  // reopening the map.
  map->SaveData_SelectMap();
  EXPECT_EQ(label(n::kPanelKey(4)), "1 / 4");
  EXPECT_EQ(component<eng::ui::Sprite>(n::kPanelGo(4))->color.a, 1.0f);
}

TEST_F(MapPanels, TheArenaShowsNoArrowsAndNamesTheArenaPoints) {
  record().Arena_Point = 345;
  // One clear makes stage 2 the next one, which is the stage whose name the panel is expected to
  // show below.
  record().Max_Dungeon_Clear[11] = 1;
  open_panel(11);
  EXPECT_FALSE(shown(n::kPanelLeft(11)));
  EXPECT_FALSE(shown(n::kPanelRight(11)));
  EXPECT_FALSE(shown(n::kPanelLeft10(11)));
  // The arena points take the place of the stage name that other panels show here.
  EXPECT_EQ(label(n::kPanelStageName(11)), "345");
  EXPECT_EQ(label(n::kPanelName(11)), db->Get_String_Dungeon_Name(11, 2, false));
  EXPECT_EQ(label(n::kPanelKey(11)), "7 / 7");
}

// Changes the level or the tickets in the record and redraws the locks and dots on a map that is
// already open, so many levels can be tried without building the scene again.
class MapLocks : public MapScene {
 protected:
  bool active(std::string_view name) const {
    const eng::Obj o = object(name);
    return o && o->active_self();
  }
  /// Redraws the locks and dots at hero level `level`.
  Unlock_Map_Select& redraw(int level) {
    // enter_map must have run first, since the instance used below belongs to the open map. The
    // level is written before Check_Unlock, which draws from the record.
    record().playerLevel = level;
    Unlock_Map_Select& locks = *Unlock_Map_Select::instance;
    locks.Check_Unlock();
    return locks;
  }
};

TEST_F(MapLocks, EachModeOpensExactlyAtItsLevel) {
  enter_map();
  for (int mode = 2; mode <= 12; ++mode) {
    // Tries the level just below the limit and the limit itself. Mode 5 unlocks at 2 x 5 = 10, so
    // it is locked at 9 and open at 10.
    for (const int level : {map_unlock_level(mode) - 1, map_unlock_level(mode)}) {
      SCOPED_TRACE(::testing::Message() << "mode " << mode << " level " << level);
      redraw(level);
      const bool open = level >= map_unlock_level(mode);
      EXPECT_EQ(active(n::kLockMode(mode)), !open);
      EXPECT_EQ(touchable(n::kBtnMode(mode)), open);
      EXPECT_EQ(label(n::kLabelModeLv(mode)), "Lv." + std::to_string(map_unlock_level(mode)));
      EXPECT_EQ(component<eng::ui::Sprite>(n::kBtnMode(mode))->color.r, open ? 1.0f : 0.5f);
    }
  }
  // The special buttons follow modes 2 and 9.
  for (const int level : {3, 4, 17, 18}) {
    // The levels sit on both sides of each limit: mode 2 opens at 4 and mode 9 at 18.
    SCOPED_TRACE(level);
    redraw(level);
    EXPECT_EQ(touchable(n::kBtnSpDungeon), level >= 4);
    EXPECT_EQ(active(n::kLockSpDungeon), level < 4);
    EXPECT_EQ(touchable(n::kBtnSpTrial), level >= 18);
    EXPECT_EQ(label(n::kLabelSpTrialLv), "Lv.18");
  }
}

TEST_F(MapLocks, OpenModesWithATicketLeftCarryADotAndTheTrialUntilItsFirstGrade) {
  enter_map();
  Unlock_Map_Select& locks = redraw(30);
  for (int mode = 2; mode <= 12; ++mode) {
    SCOPED_TRACE(mode);
    // Modes 10 and 11 carry no dot even when open with unused tickets.
    const bool dot = mode != 10 && mode != 11;
    EXPECT_EQ(locks.red(mode), dot);
    EXPECT_EQ(active(n::kRedMode(mode)), dot);
  }
  EXPECT_TRUE(active(n::kRedSpDungeon));
  EXPECT_TRUE(active(n::kRedSpTrial));

  // The trial's dot hangs on this grade and not on tickets, so earning it turns off both the
  // mode's dot and the special button's.
  record().Bool_Advanturer[1] = true;  // the first grade earned
  record().TICKET_DAILY_USED[10] = 200;
  record().TICKET_DAILY_USED[11] = 7;
  redraw(30);
  EXPECT_FALSE(active(n::kRedMode(9)));
  EXPECT_FALSE(active(n::kRedSpTrial));
  EXPECT_FALSE(active(n::kRedMode(10)));
  EXPECT_FALSE(active(n::kRedMode(11)));

  // Below a mode's level it gets no dot, ticket or not.
  redraw(map_unlock_level(12) - 1);
  // At level 23 mode 12 is one level short, while mode 8, open from 16, keeps its dot.
  EXPECT_FALSE(active(n::kRedMode(12)));
  EXPECT_TRUE(active(n::kRedMode(8)));
}

TEST_F(MapLocks, TheDungeonGroupsDotFollowsAnyOfItsModes) {
  enter_map();
  // The modes behind the group's dot. 9, 10 and 11 are not among them.
  const int modes[] = {2, 3, 4, 5, 6, 7, 8, 12};
  for (const int lit : modes) {
    SCOPED_TRACE(lit);
    // 99 runs use up more than a day's tickets, so just the one mode with 0 used has any left and
    // must light the group's dot alone.
    for (const int m : modes) record().TICKET_DAILY_USED[static_cast<std::size_t>(m)] = m == lit ? 0 : 99;
    redraw(30);
    EXPECT_TRUE(active(n::kRedSpDungeon));
    for (const int m : modes) EXPECT_EQ(active(n::kRedMode(m)), m == lit) << m;
  }
  for (const int m : modes) record().TICKET_DAILY_USED[static_cast<std::size_t>(m)] = 99;
  redraw(30);
  EXPECT_FALSE(active(n::kRedSpDungeon));
  // A purchase lights the mode again after the map's save.
  record().gem = 100;
  // The first ticket costs 100 and takes all the gems. The save that follows redraws the dots, but
  // 11 tickets against 99 runs leave none.
  map->tobuy_ticket(5);
  EXPECT_FALSE(active(n::kRedMode(5)));  // 99 used against 10 + 1
  // With 10 used and one bought, a ticket is left again. After the second purchase there are 12
  // tickets against 10 runs, and its save lights both dots.
  record().TICKET_DAILY_USED[5] = 10;
  map->tobuy_ticket(5);  // costs 350: too few gems, nothing
  record().gem = 350;
  map->tobuy_ticket(5);
  EXPECT_TRUE(active(n::kRedMode(5)));
  EXPECT_TRUE(active(n::kRedSpDungeon));
}

}  // namespace
}  // namespace rvd::testing
