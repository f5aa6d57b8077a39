// The battle's controls in the shipped battle scene, pressed as a player presses them: pause and
// resume with the button and the back key, the game speed and its stored steps, the end buttons by
// mode and their tickets, the way out to the lobby, and the repeat series with its counter, its
// 5 s reloads and the player's stop.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "BattleScene.hpp"
#include "battle/GameScript_Adv_Battle.hpp"
#include "battle/GameScript_Adv_MMS.hpp"
#include "battle/GameScript_Option_Game.hpp"
#include "battle/hud/UI_Tuto_Popup_inBattle.hpp"
#include "collection/views/UI_EQUIPMENT_VIEW.hpp"
#include "data/tables/Map_Csv_Manager.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/io/Prefs.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/Database_Etc.hpp"
#include "rules/Unlock_Lv_Manager.hpp"
#include "shell/flow/State_Manager.hpp"
#include "support/ScreenDriver.hpp"

namespace rvd {
namespace {

using testing::kFrame;
using MMS = GameScript_Adv_MMS;

/// Below level 4 the battle waits for its tutorial popup in the start state, so a test can end it
/// itself without a fight in the way.
constexpr int kWaitingLevel = 3;

// Joins the two test bases: the scene side gives the engine, the record and the game's
// controllers, the driver side presses buttons and runs frames. The helpers below read scale,
// preferences and load count straight from the engine, so a test checks what the game did and not
// only what its controller says.
class Controls : public testing::BattleScene, public testing::ScreenDriver {
 protected:
  // Both bases are complete before this body runs, so the driver gets an engine that already
  // exists.
  Controls() { drive(engine); }
  eng::Obj named(const std::string& name) { return engine.find_by_name(name); }
  // A fatal assertion in a helper leaves only the helper: the calling test is marked failed but
  // goes on with its next line. The same holds for clear().
  void to_fight() { ASSERT_TRUE(run_until([&] { return manager().State_UI == MMS::kStateFight; })); }
  /// The controller ends the stage as cleared; the result is computed on the next frame.
  void clear() {
    // End_Game alone is not enough for the callers: GameEnd is checked after one more frame, and
    // the end buttons are read or pressed only after that.
    battle().End_Game();
    engine.step(kFrame);
    ASSERT_TRUE(manager().GameEnd);
  }
  float scale() { return engine.time().scale(); }
  int pref(const char* key) { return engine.prefs().get_int(key); }
  std::uint64_t loads() { return engine.scenes().load_count(); }
  // A missing object or one without a label yields "?", so the comparison in the test fails with a
  // readable text instead of following a null.
  std::string text_of(const std::string& name) {
    const eng::Obj o = named(name);
    return o && o->find<eng::ui::Label>() ? o->find<eng::ui::Label>()->text : "?";
  }
  /// Steps through a loading scene until the next battle has run its start step; the record's level
  /// is held at the waiting level meanwhile (a clear's experience raises it).
  bool to_next_battle() {
    // The limit of 640 steps turns a reload that never arrives into a false return, which the
    // caller asserts on, rather than an endless loop.
    for (int frame = 0; frame < 64 * 10; ++frame) {
      record().playerLevel = kWaitingLevel;
      engine.step(kFrame);
      // The scene name and the controller instance are both required, because the caller reads
      // manager() as soon as this returns true.
      if (engine.scenes().active_name() == "Gameplay_Qel" && MMS::instance) {
        engine.step(kFrame);  // the start sequence's first step
        return true;
      }
    }
    return false;
  }
};

TEST_F(Controls, AtSpeedTwoTheCountdownTakesEightyFramesAndPauseHoldsTheFight) {
  // This one test plays at the runner's 1/60 s frames: 2 s of game time at 1.5 pass in 80 of them,
  // 1.33 s of real time.
  constexpr float kSixtieth = 1.0f / 60.0f;
  record().playerLevel = 2;  // the countdown starts when the tutorial popup closes
  // The speed has to be stored before the scene opens: the scale of 1.5 is expected right after
  // open, with no frame in between.
  engine.prefs().set_int("GAMESPEED", 2);
  open(1, 1);
  EXPECT_EQ(scale(), 1.5f);
  UI_Tuto_Popup_inBattle* popup = nullptr;
  // Waits up to 120 frames, 2 s of real time, and stops at the first frame on which the popup is
  // found.
  for (int i = 0; i < 120 && !popup; ++i) {
    engine.step(kSixtieth);
    popup = engine.find_first<UI_Tuto_Popup_inBattle>();
  }
  ASSERT_NE(popup, nullptr);
  // A second driver on the same engine, given the 1/60 s frame, so that its presses keep to the
  // frame length this test counts in.
  testing::ScreenDriver player(engine, kSixtieth);
  while (popup->BTN_NEXT->active_in_tree()) player.click("BTN_NEXT");
  player.click("BTN_END");
  // With the popup gone the pointer taken above is no longer used; the countdown is measured from
  // here.
  ASSERT_EQ(engine.find_first<UI_Tuto_Popup_inBattle>(), nullptr);
  const double real_from = engine.time().unscaled_now();
  // After 79 frames 79 / 60 * 1.5 = 1.975 s of game time have passed, still short of 2 s, so the
  // start state must hold. Frame 80 reaches 2.0 s, and the fight is checked after the loop.
  for (int frame = 1; frame <= 80; ++frame) {
    engine.step(kSixtieth);
    if (frame < 80) {
      ASSERT_EQ(manager().State_UI, MMS::kStateStart) << "frame " << frame;
    }
  }
  EXPECT_EQ(manager().State_UI, MMS::kStateFight);
  // The unscaled clock must show 80 / 60 = 1.33 s, which proves that the speed step shortens the
  // wait without touching real time.
  EXPECT_NEAR(engine.time().unscaled_now() - real_from, 80.0 / 60.0, 1e-6);

  // The first party slot is filled only some time into the fight, and the unit in it is what the
  // pause check follows.
  run_until([&] { return static_cast<bool>(battle().INS_OB_IN_PLAYERMM_RARE[0]); });
  for (int i = 0; i < 30; ++i) engine.step(kSixtieth);  // the party walks in
  player.click("BTN_Pause");
  ASSERT_EQ(manager().State_UI, MMS::kStatePause);
  EXPECT_EQ(scale(), 0.0f);
  EXPECT_TRUE(manager().UI_PAUSE->active_self());
  const eng::Obj unit = battle().INS_OB_IN_PLAYERMM_RARE[0];
  // These four values are taken after the pause has begun, so any later difference is movement
  // during the pause itself.
  const double clock = now();
  const float fought = manager().game_play_time();
  const float skill = manager().Trainer_Skill_Coldtime_Stream;
  const eng::Vec3 at = unit->transform().position();
  // Two seconds of real frames at scale 0 add nothing to game time, which is why the checks below
  // ask for exact equality and not for a tolerance.
  for (int i = 0; i < 120; ++i) engine.step(kSixtieth);
  EXPECT_EQ(now(), clock);
  EXPECT_EQ(manager().game_play_time(), fought);
  EXPECT_EQ(manager().Trainer_Skill_Coldtime_Stream, skill);
  EXPECT_EQ(unit->transform().position().x, at.x);
  EXPECT_EQ(manager().State_UI, MMS::kStatePause);

  back();  // resumes at the chosen speed
  EXPECT_EQ(manager().State_UI, MMS::kStateFight);
  EXPECT_EQ(scale(), 1.5f);
  // One frame is enough to show that the clock runs again and that the restored scale is in use.
  engine.step(kSixtieth);
  EXPECT_GT(now(), clock);
}

TEST_F(Controls, TheBackKeyPausesTheFightResumesThePauseAndDoesNothingElsewhere) {
  engine.prefs().set_int("GAMESPEED", 1);
  struct Case {
    int state;
    int after;
    float scale;
  };
  // State 0 goes to 1 and time stops; state 1 goes back to 0 at the stored step's 1.25. States 2
  // to 9 must keep both their number and their scale.
  const Case cases[] = {{0, 1, 0.0f},     {1, 0, 1.25f},    {2, 2, 1.25f}, {3, 3, 1.25f}, {4, 4, 1.25f},
                        {5, 5, 1.25f},    {6, 6, 1.25f},    {7, 7, 1.25f}, {8, 8, 1.25f}, {9, 9, 1.25f}};
  for (const Case& c : cases) {
    SCOPED_TRACE("state " + std::to_string(c.state));
    open(1, 1);
    // Lets the start sequence take its first step before the state is overwritten by hand, so the
    // key meets the state of the row.
    engine.step(kFrame);
    manager().State_UI = c.state;
    back();
    EXPECT_EQ(manager().State_UI, c.after);
    EXPECT_EQ(scale(), c.scale);
  }
}

// Three rows separate the two conditions: the game pauses only when the fight is on and the input
// gate is open, and losing either one leaves the state as it was.
TEST_F(Controls, GoingToTheBackgroundPausesTheFightOnlyAndComingBackDoesNotResume) {
  struct Case {
    const char* name;
    bool fight;      ///< in the fight (else still in the start state)
    bool gate_open;  ///< no popup holds the input gate
    bool paused;
  };
  const Case cases[] = {{"fighting", true, true, true},
                        {"fighting under a popup", true, false, false},
                        {"at the start", false, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine.prefs().set_int("GAMESPEED", 1);
    open(1, 1);
    if (c.fight) to_fight();
    // Set after the fight has been reached, so a closed gate affects only the move to the
    // background.
    State_Manager::instance->UI_ACTIVE = c.gate_open;
    // Remembered as the expected result for the rows that must not pause.
    const int state = manager().State_UI;
    engine.pause_app();
    engine.step(kFrame);
    engine.resume_app();
    // Ten further frames after the return give an unwanted resume time to show itself.
    for (int i = 0; i < 10; ++i) engine.step(kFrame);
    EXPECT_EQ(manager().State_UI, c.paused ? MMS::kStatePause : state);
    EXPECT_EQ(scale(), c.paused ? 0.0f : 1.25f);
    EXPECT_EQ(manager().UI_PAUSE->active_self(), c.paused);
    // Opens the gate again, so that the row that closed it leaves nothing behind for the next one.
    State_Manager::instance->UI_ACTIVE = true;
  }
}

TEST_F(Controls, TheStoredSpeedSetsTheScaleAndTheButtonAndAnyOtherValueKeepsBoth) {
  struct Case {
    int stored;
    float scale;
    const char* label;   ///< "" is the button as the scene made it
    const char* sprite;
    bool on_look;
  };
  // The label is not the scale: step 1 runs at 1.25 and reads "1.5X", step 2 runs at 1.5 and reads
  // "2.0X". Values outside 0 to 2 run at 1.0 and leave the button alone, hence the grey sprite
  // together with the on look.
  const Case cases[] = {{0, 1.0f, "1.5X", "Btn_Gray_Off", false},
                        {1, 1.25f, "1.5X", "Btn_Green_On", true},
                        {2, 1.5f, "2.0X", "Btn_Blue_On", true},
                        {5, 1.0f, "", "Btn_Gray_Off", true},
                        {-1, 1.0f, "", "Btn_Gray_Off", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE("GAMESPEED " + std::to_string(c.stored));
    engine.prefs().set_int("GAMESPEED", c.stored);
    open(1, 1);
    EXPECT_EQ(manager().Time_Scale_GameSpeed, c.scale);
    EXPECT_EQ(scale(), c.scale);
    EXPECT_EQ(manager().Label_GameSpeed->text, c.label);
    EXPECT_EQ(manager().Sprite_GameSpeed->sprite_name, c.sprite);
    // The two objects are opposites, index 0 for the on look and index 1 for the off look, so
    // exactly one of them is active.
    EXPECT_EQ(manager().OB_ONOFF_GAMESPEED[0]->active_self(), c.on_look);
    EXPECT_EQ(manager().OB_ONOFF_GAMESPEED[1]->active_self(), !c.on_look);
  }
}

TEST_F(Controls, TheAutomaticSkillButtonFlipsItsKeyAndItsColour) {
  struct Case {
    int stored;
    int after;
  };
  // Any value other than 0 counts as on, so a stored 5 is switched to 0 and not counted up or
  // down.
  const Case cases[] = {{0, 1}, {1, 0}, {5, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE("AUTOSKILL " + std::to_string(c.stored));
    engine.prefs().set_int("AUTOSKILL", c.stored);
    open(1, 1);
    EXPECT_EQ(manager().Sprite_AutoSkill->color, c.stored != 0 ? MMS::kColorOn : MMS::kColorOff);
    to_fight();
    click("BTN_SK_AUTO");
    EXPECT_EQ(pref("AUTOSKILL"), c.after);
    EXPECT_EQ(manager().Sprite_AutoSkill->color, c.after != 0 ? MMS::kColorOn : MMS::kColorOff);
    EXPECT_EQ(manager().Label_AutoSkill->color, manager().Sprite_AutoSkill->color);
  }
}

TEST_F(Controls, TheDropPreviewShowsTheStagesDropsInTheMainLineAndDuringASeries) {
  struct Case {
    int mode;
    int repeats;
    bool pause_copy;
    bool top_copy;
  };
  // The pause menu's copy shows in mode 1 or whenever repeats are left; the copy at the top needs
  // repeats. Mode 2 without repeats therefore shows neither.
  const Case cases[] = {{1, 0, true, false}, {2, 0, false, false}, {2, 3, true, true}, {1, 3, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE("mode " + std::to_string(c.mode) + " with " + std::to_string(c.repeats) + " repeats");
    record().playerLevel = kWaitingLevel;
    engine.prefs().set_int("REPEAT_NUM", c.repeats);
    open(c.mode, 1);
    EXPECT_EQ(manager().UI_REPEATS_Drop_Item_Option->active_self(), c.pause_copy);
    EXPECT_EQ(manager().UI_REPEATS_Drop_Item->active_self(), c.top_copy);
    if (!c.pause_copy) continue;
    const Map_Csv_Manager& s = stages();
    const std::array<int, 2> eq1 = s.Get_Map_Drop_Eq_1(c.mode, 1);
    const std::array<int, 2> eq2 = s.Get_Map_Drop_Eq_2(c.mode, 1);
    // Each entry is a type and an index. The monster comes first under type 0, and the two
    // equipment drops bring their own type from the table.
    const std::array<std::array<int, 2>, 3> items{{{0, s.Get_Map_Drop_Monster(c.mode, 1)}, eq1, eq2}};
    for (std::size_t i = 0; i < items.size(); ++i) {
      SCOPED_TRACE("icon " + std::to_string(i));
      // The loop runs over addresses, so the next line can tell the two icon lists apart by
      // pointer and skip the top one while it is hidden.
      for (const auto* icons : {&manager().Repeat_Battle_VIEW_ITEMS_Option, &manager().Repeat_Battle_VIEW_ITEMS}) {
        if (icons == &manager().Repeat_Battle_VIEW_ITEMS && !c.top_copy) continue;
        const UI_EQUIPMENT_VIEW& view = *(*icons)[i]->find<UI_EQUIPMENT_VIEW>();
        EXPECT_EQ(view.EQ_TYPE, items[i][0]);
        EXPECT_EQ(view.EQ_INDEX, items[i][1]);
      }
      const float chance = s.Get_Map_Drop_Items_Persent(c.mode, 1)[i];
      // The expected text comes from the same formatter as the game's rules, so this checks that
      // each label gets its own chance, not how a percentage is written.
      EXPECT_EQ(manager().Label_Persent_Drop_Item_Option[i]->text, Database_Etc::instance->Get_String_Drop_Persent_Text(chance));
    }
  }
}

TEST_F(Controls, AGameOverEndsASeriesWithoutAReload) {
  record().playerLevel = kWaitingLevel;
  engine.prefs().set_int("REPEAT_NUM", 5);
  open(1, 1);
  engine.step(kFrame);
  ASSERT_EQ(manager().repeat_num(), 5);
  // The state is set directly instead of losing a fight, since only the reaction to the game over
  // matters here.
  manager().State_UI = MMS::kStateGameOver;
  const std::uint64_t before = loads();
  // Runs one second past the series' wait, so a reload that was still scheduled would have raised
  // the load count.
  run_to(now() + MMS::kRepeatWait + 1);
  EXPECT_EQ(loads(), before);
  EXPECT_TRUE(manager().UI_OVER->active_self());
  EXPECT_EQ(pref("REPEAT_NUM"), 5);  // until the player leaves; every way out writes 0
  click("BTN_Exit_Over");
  EXPECT_EQ(pref("REPEAT_NUM"), 0);
}

TEST_F(Controls, TheSpeedButtonReachesTheSecondStepOnlyFromItsLevel) {
  const int second = Unlock_Lv_Manager::instance->LV_SPD_UP_2X;
  struct Case {
    int level;
    int stored;
    std::vector<int> after;  ///< "GAMESPEED" after each press
  };
  // One level below the unlock the presses alternate 1, 0, 1; at the unlock level they go 1, 2, 0.
  // A stored 7 lies outside the steps and a press leaves it as it is.
  const Case cases[] = {{second - 1, 0, {1, 0, 1}}, {second, 0, {1, 2, 0}}, {second, 7, {7}}};
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + " from " + std::to_string(c.stored));
    record().playerLevel = c.level;
    engine.prefs().set_int("GAMESPEED", c.stored);
    open(1, 1);
    to_fight();
    // The presses share one battle, so each starts from the value the one before it stored.
    for (const int step : c.after) {
      click("BTN_15X");
      EXPECT_EQ(pref("GAMESPEED"), step);
      EXPECT_EQ(scale(), manager().Time_Scale_GameSpeed);
    }
  }
}

TEST_F(Controls, ExitFromThePauseReachesTheLobbyAtScaleOne) {
  // Speed step 2 and the pause give scales of 1.5 and 0, so the 1.0 expected in the lobby can be
  // neither of them carried over.
  engine.prefs().set_int("GAMESPEED", 2);
  engine.prefs().set_int("REPEAT_NUM", 4);
  open(1, 1);
  to_fight();
  click("BTN_Pause");
  ASSERT_EQ(scale(), 0.0f);
  click("BTN_Exit_Pause");
  EXPECT_EQ(engine.scenes().active_name(), "Loading_tolobby_game");
  ASSERT_TRUE(run_until([&] { return engine.scenes().active_name() == "Gameplay_Lobby"; }, 10));
  EXPECT_EQ(scale(), 1.0f);
  EXPECT_EQ(pref("REPEAT_NUM"), 0);
}

TEST_F(Controls, RestartAndNextWorkOnlyWithATicketLeftAfterTheClear) {
  const DataBaseScript& db = *DataBaseScript::instance;
  constexpr int kMode = 2;
  struct Case {
    int left;  ///< tickets left once the clear has spent its own
    const char* button;
    bool loads;
    int stage_after;
  };
  const Case cases[] = {{0, "BTN_Restart_Etc", false, 1},
                        {0, "BTN_Next_Etc", false, 1},
                        {1, "BTN_Restart_Etc", true, 1},
                        {1, "BTN_Next_Etc", true, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " with " + std::to_string(c.left) + " left");
    record().playerLevel = kWaitingLevel;
    // One more ticket than the row names is left before the clear, which then spends it. For left
    // = 0 the record shows all but one as used; for left = 1, all but two.
    record().TICKET_DAILY_USED[kMode] = db.Max_Dungeon_Ticket(kMode) - c.left - 1;
    open(kMode, 1);
    engine.step(kFrame);
    clear();
    // The counter follows the ticket the clear's save spent.
    EXPECT_EQ(text_of("Label_Ticket_Etc_Mode"), std::to_string(c.left) + " / " + std::to_string(db.Max_Dungeon_Ticket(kMode)));
    // The buttons stay visible without a ticket but are drawn at half opacity.
    const float alpha = c.left > 0 ? 1.0f : 0.5f;
    EXPECT_EQ(named("BTN_Restart_Etc")->find<eng::ui::Sprite>()->color.a, alpha);
    EXPECT_EQ(named("BTN_Next_Etc")->find<eng::ui::Sprite>()->color.a, alpha);
    // Counted after the clear, so only a load caused by the press can raise it.
    const std::uint64_t before = loads();
    click(c.button);
    engine.step(kFrame);
    EXPECT_EQ(loads() > before, c.loads);
    EXPECT_EQ(engine.scenes().active_name(), c.loads ? "Loading_togame" : "Gameplay_Qel");
    EXPECT_EQ(pref("STAGE_NUMB"), c.stage_after);
    EXPECT_EQ(scale(), 1.0f);
  }
}

TEST_F(Controls, TheEndButtonsFollowTheMode) {
  const DataBaseScript& db = *DataBaseScript::instance;
  struct Case {
    int mode;
    int stage;  ///< 0: the mode's last stage
    bool main_group;
    bool next;  ///< the group's next button
    bool ticket;
    bool restart;
  };
  // The next button is missing on the last stage of modes 1 and 2, and in mode 11 already on stage
  // 1. Only mode 1 uses the main group of buttons.
  const Case cases[] = {
      {1, 1, true, true, false, false},   {1, 0, true, false, false, false}, {2, 1, false, true, true, true},
      {2, 0, false, false, true, true},   {9, 1, false, true, false, true},  {10, 1, false, true, false, false},
      {11, 1, false, false, true, true},  {12, 1, false, true, false, false},
  };
  for (const Case& c : cases) {
    const int stage = c.stage > 0 ? c.stage : db.Get_Max_Stage_Dungeon(c.mode);
    SCOPED_TRACE("mode " + std::to_string(c.mode) + " stage " + std::to_string(stage));
    open(c.mode, stage);
    const GameScript_Option_Game& o = *GameScript_Option_Game::instance;
    EXPECT_EQ(o.BTN_NEXT_RESTART_ALL->active_self(), c.main_group);
    EXPECT_EQ(o.BTN_NEXT_RESTART_ALL_ETC_MODE->active_self(), !c.main_group);
    if (c.main_group) {
      EXPECT_EQ(o.BTN_NEXT->active_self(), c.next);
      // The fields below belong to the other group, which is hidden in the main line.
      continue;
    }
    EXPECT_EQ(o.BTN_NEXT_ETC_MODE->active_self(), c.next);
    EXPECT_EQ(o.OB_TICKET_ETC->active_self(), c.ticket);
    EXPECT_EQ(o.BTN_RESTART_ETC_MODE->active_self(), c.restart);
    // Tickets left today over the daily allowance.
    EXPECT_EQ(o.Label_Ticket_Etc_Mode->text,
              std::to_string(db.Now_Dungeon_Ticket(c.mode)) + " / " + std::to_string(db.Max_Dungeon_Ticket(c.mode)));
    EXPECT_EQ(o.Sprite_Ticket_Etc_Mode->sprite_name, "Key_" + std::to_string(c.mode));
  }
}

TEST_F(Controls, ASeriesCountsItsRunsReloadsAfterFiveSecondsAndStopsWhereThePlayerAsks) {
  struct Case {
    const char* name;
    int stop_at;  ///< the run during which the checkmark is unticked; 0 never
    int battles;  ///< battle scenes loaded by the series
  };
  // The button stores 30 and the first loaded battle still reads 30, so 30 runs count down to 1
  // and a 31st runs with 0 left, giving 31 loads. Unticking in run 12 ends the series with that
  // run.
  const Case cases[] = {{"the whole series and one ordinary run", 0, 31}, {"unticked during run 12", 12, 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    record().playerLevel = kWaitingLevel;
    // Clears what the row before left stored, so the first battle is an ordinary one and is not
    // counted in the series.
    engine.prefs().set_int("REPEAT_NUM", 0);
    open(1, 1);
    engine.step(kFrame);
    EXPECT_FALSE(manager().UI_REPEATS[0]->active_self());
    clear();
    click("BTN_Repeat_10x");
    ASSERT_EQ(pref("REPEAT_NUM"), 30);
    int battles = 0;
    for (;;) {
      ASSERT_TRUE(to_next_battle());
      ++battles;
      const int left = pref("REPEAT_NUM");
      // Run 1 has 30 left, run 12 has 19 and run 31 has 0. The player sees the count upwards
      // instead, from "1 / 30" to "30 / 30".
      ASSERT_EQ(left, 31 - battles) << "run " << battles;
      EXPECT_EQ(manager().repeat_num(), left);
      EXPECT_EQ(manager().UI_BTNS_CLEAR->active_self(), left == 0);
      for (const eng::Obj& o : manager().UI_REPEATS) EXPECT_EQ(o->active_self(), left > 0);
      if (left > 0) {
        for (const eng::Ref<eng::ui::Label>& label : manager().Label_Repeats)
          EXPECT_EQ(label->text, std::to_string(battles) + " / 30");
      }
      // Unticked while the run is still being fought, so the run itself must finish and only the
      // reload after it must fail to come.
      if (battles == c.stop_at) {
        click("BTN_Repeat_OnOff");
        EXPECT_EQ(manager().Sprite_Onoff_Repeat_10x->sprite_name, "checkmark_off");
      }
      // The wait starts with the clear, which the frame after it computes.
      const double cleared = now();
      clear();
      const std::uint64_t before = loads();
      // One frame before the wait is over nothing may have loaded, which fixes the lower edge of
      // the delay; the run to the full wait below fixes the upper one.
      run_to(cleared + MMS::kRepeatWait - kFrame);
      ASSERT_EQ(loads(), before) << "run " << battles;
      // Reached in run 31 with nothing left or in the run that was unticked. Both must outlast the
      // wait by a second without a load and give the clear buttons back.
      if (left == 0 || battles == c.stop_at) {
        run_to(cleared + MMS::kRepeatWait + 1);
        EXPECT_EQ(loads(), before);
        EXPECT_TRUE(manager().UI_BTNS_CLEAR->active_self());
        for (const eng::Obj& o : manager().UI_REPEATS) EXPECT_FALSE(o->active_self());
        break;
      }
      run_to(cleared + MMS::kRepeatWait);
      ASSERT_GT(loads(), before) << "run " << battles;
      EXPECT_EQ(engine.scenes().active_name(), "Loading_togame");
      // The count is already lowered while the loading scene is up, so the next battle opens with
      // the new number.
      EXPECT_EQ(pref("REPEAT_NUM"), left - 1);
    }
    EXPECT_EQ(battles, c.battles);
  }
}

}  // namespace
}  // namespace rvd
