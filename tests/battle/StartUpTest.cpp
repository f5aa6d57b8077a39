// The battle's start: the start panel, the tutorial popup of the first levels, the countdown, the
// wave display, the panels of each scene state, the party snapshot and the counters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleScene.hpp"
#include "battle/hud/UI_Tuto_Popup_inBattle.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/ui/Events.hpp"
#include "shell/flow/State_Manager.hpp"

namespace rvd {
namespace {

using testing::kFrame;

// Checks the start of a battle against the clock and the state of its manager. Values of the
// record are set before open(), because the battle takes its party, level and eggs from it then;
// afterwards run_to moves to exact times counted from `start`. Timed steps are tested one frame
// before they are due and again when due, so a step that comes early or late fails.
class StartUp : public testing::BattleScene {
 protected:
  // Takes the first slot as the sign for the whole party, so it needs a monster equipped there.
  bool party_in() { return static_cast<bool>(battle().INS_OB_IN_PLAYERMM_RARE[0]); }
  // Searches anew at each call and gives null once the popup has closed, so tests keep no pointer
  // to it.
  UI_Tuto_Popup_inBattle* popup() { return engine.find_first<UI_Tuto_Popup_inBattle>(); }
  /// A stage of mode 1 with three waves.
  int three_wave_stage() {
    // The table holds the index of the last wave counted from 0, so 2 stands for waves 0, 1 and 2.
    for (int s = 1; s <= 150; ++s)
      if (stages().Get_Map_Max_Wave(1, s) == 2) return s;
    return 0;
  }
};

TEST_F(StartUp, LevelFourFightsTwoAndAHalfSecondsAfterItsStartStep) {
  open(1, 1);
  // The start sequence begins with a wait for the next frame; its 0.5 s and 2 s run from there.
  const double first_step = start + kFrame;
  run_to(first_step);
  EXPECT_EQ(manager().State_UI, 4);
  EXPECT_TRUE(manager().UI_START->active_self());
  run_to(first_step + 2.5 - kFrame);
  EXPECT_EQ(manager().State_UI, 4);
  EXPECT_FALSE(party_in());
  // No popup opens at this level, so nothing stretches the 0.5 s and 2 s waits.
  EXPECT_EQ(popup(), nullptr);
  run_to(first_step + 2.5);
  EXPECT_EQ(manager().State_UI, 0);
  EXPECT_TRUE(party_in());
  EXPECT_TRUE(manager().UI_GAME->active_self());
  EXPECT_FALSE(manager().UI_START->active_self());
}

TEST_F(StartUp, LevelTwoWaitsForItsTutorialPopupAndFightsTwoSecondsAfterItCloses) {
  record().playerLevel = 2;
  open(1, 1);
  const double first_step = start + kFrame;
  run_to(first_step + 0.5 - kFrame);
  EXPECT_EQ(popup(), nullptr);
  run_to(first_step + 0.5);
  ASSERT_NE(popup(), nullptr);
  EXPECT_EQ(popup()->object().name(), "Tuto_InGame_2");
  // Five more seconds go well past the 2.5 s at which a battle without a popup would fight, so the
  // unchanged state shows that the popup holds it back.
  run_to(now() + 5);  // the battle waits as long as the popup is open
  EXPECT_EQ(manager().State_UI, 4);
  EXPECT_FALSE(party_in());
  EXPECT_FALSE(State_Manager::instance->UI_ACTIVE);

  // The closing button is reached through the second page, whose index is 1.
  engine.ui().click(popup()->BTN_NEXT);
  engine.step(kFrame);
  EXPECT_EQ(popup()->page(), 1);
  EXPECT_TRUE(popup()->BTN_END->active_self());
  engine.ui().click(popup()->BTN_END);
  engine.step(kFrame);
  // The remaining 2 s run from the close and not from the first step, however long the popup
  // stayed open.
  const double closed = now();
  EXPECT_EQ(popup(), nullptr);
  EXPECT_TRUE(State_Manager::instance->UI_ACTIVE);
  run_to(closed + 2 - kFrame);
  EXPECT_FALSE(party_in());
  run_to(closed + 2);
  EXPECT_EQ(manager().State_UI, 0);
  EXPECT_TRUE(party_in());
}

TEST_F(StartUp, WaveDisplayCountsAndMarksTheWaves) {
  const int stage = three_wave_stage();
  ASSERT_GT(stage, 0) << "no adventure stage with three waves";
  open(1, stage);
  run_to(start + kFrame);
  GameScript_Adv_MMS& m = manager();
  ASSERT_EQ(m.GAME_Wave_Max, 2);
  EXPECT_EQ(m.Label_Wave_Number->text, "1 / 3");
  for (const eng::Obj& marker : m.OB_WAVE_ACTIVE) EXPECT_TRUE(marker->active_self());
  EXPECT_EQ(m.Pos_Wave_UI->transform().local_position().x, -43.0f);

  // Called directly, without a fight: two calls go from wave index 0 to 2, and the label adds one
  // to give "3 / 3".
  m.tonext_Wave();
  m.tonext_Wave();
  EXPECT_EQ(m.Label_Wave_Number->text, "3 / 3");
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(m.OB_WAVE_NOW[static_cast<std::size_t>(i)]->active_self());
    // The arrow marks the current wave alone, while the markers of the waves already passed stay
    // lit.
    EXPECT_EQ(m.OB_WAVE_ARROW[static_cast<std::size_t>(i)]->active_self(), i == 2);
  }
  // A wave past the markers the scene has is left unmarked.
  m.tonext_Wave();
  // The third call reaches index 3, but the markers end at 2. The miss is logged, and the arrow of
  // the previous wave must still go out.
  EXPECT_TRUE(engine.log().contains("no wave arrow for wave 3"));
  for (const eng::Obj& arrow : m.OB_WAVE_ARROW) EXPECT_FALSE(arrow->active_self());
}

TEST_F(StartUp, EachSceneStateShowsItsPanelsOnly) {
  open(1, 1);
  run_to(start + kFrame);
  GameScript_Adv_MMS& m = manager();
  struct Case {
    int state;
    std::vector<std::string> shown;
  };
  // The order matters for the last case: 12 is expected to keep the panels that 9 put up just
  // before it.
  const Case cases[] = {
      {0, {"UI_GAME", "UI_GAME_MONSTER_INFOR"}},
      {1, {"UI_PAUSE"}},
      {2, {"UI_GAME_MONSTER_INFOR"}},
      {3, {"UI_TAMING"}},
      {4, {"UI_START", "UI_GAME_MONSTER_INFOR"}},
      {5, {"UI_GAME_MONSTER_INFOR", "UI_OVER_WAIT"}},
      {6, {"UI_GAME_MONSTER_INFOR", "UI_CLEAR_WAIT"}},
      {7, {}},
      {8, {"UI_OVER", "UI_POTION_SHOP"}},
      {9, {"UI_CLEAR", "UI_POTION_SHOP"}},
      {12, {"UI_CLEAR", "UI_POTION_SHOP"}},  // a value outside 0..9 changes nothing
  };
  // Shown names are gathered in this order and compared as a list, so each case must name its
  // panels in the same order: UI_START comes before UI_GAME_MONSTER_INFOR, for example.
  const eng::Obj panels[] = {m.UI_START,     m.UI_GAME,      m.UI_GAME_MONSTER_INFOR, m.UI_PAUSE,
                             m.UI_CLEAR_WAIT, m.UI_OVER_WAIT, m.UI_CLEAR,             m.UI_OVER,
                             m.UI_TAMING,    m.UI_POTION_SHOP};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    m.State_UI = c.state;
    // The panels are read after a frame has passed with the new state.
    engine.step(kFrame);
    std::vector<std::string> shown;
    for (const eng::Obj& p : panels)
      if (p->active_self()) shown.push_back(p->name());
    EXPECT_EQ(shown, c.shown);
  }
}

TEST_F(StartUp, PlayTimeCountsOnlyWhileFighting) {
  open(1, 1);
  ASSERT_TRUE(run_until([&] { return manager().State_UI == 0; }));
  EXPECT_EQ(manager().game_play_time(), 0.0f);
  run_to(now() + 1);
  EXPECT_EQ(manager().game_play_time(), 1.0f);
  // Each state gets a full second in which the clock must stay at 1. State 9 comes last because it
  // ends the game.
  for (const int state : {2, 3, 9}) {
    SCOPED_TRACE(state);
    manager().State_UI = state;
    run_to(now() + 1);
    EXPECT_EQ(manager().game_play_time(), 1.0f);
  }
  EXPECT_TRUE(manager().GameEnd);  // state 9 was reached once
}

TEST_F(StartUp, SaveSlotsFourAndFiveNeverFight) {
  // All six slots are filled, so the zeros expected at indices 4 and 5 come from the battle's own
  // snapshot and not from empty slots in the record.
  record().Equiped_0_Mon = {1, 26, 51, 76, 101, 2};
  open(1, 1);
  EXPECT_EQ(manager().Index_Monster, (std::array<int, 6>{1, 26, 51, 76, 0, 0}));
  ASSERT_TRUE(run_until([&] { return battle().InBattle; }));
  EXPECT_EQ(battle().MAX_OUT_PLAYER, 4);
  EXPECT_FALSE(battle().INS_OB_IN_PLAYERMM_RARE[4]);
  EXPECT_FALSE(battle().INS_OB_IN_PLAYERMM_RARE[5]);
}

TEST_F(StartUp, BelowTheGiveUpLevelAPlayerWithoutBasicEggsHasOne) {
  struct Case {
    int level;
    int eggs;
    const char* counter;
  };
  // Only the first case is lent an egg: level 4 with none shows 1. Level 5 shows its own 3, and
  // level 6 with none stays at 0.
  const Case cases[] = {{4, 0, "1"}, {5, 3, "3"}, {6, 0, "0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    record().playerLevel = c.level;
    record().Egg_Have[0] = c.eggs;
    // Opened anew for each case, after the record is set, since the counter is filled on opening.
    open(1, 1);
    EXPECT_EQ(manager().Label_Egg_0->text, c.counter);
    EXPECT_EQ(record().Egg_Have[0], c.eggs);  // the record itself is not changed
  }
}

TEST_F(StartUp, ATrainerSkillWithoutACooldownIsNeverReady) {
  record().Equiped_Skill = 0;  // outside the skills 1 to 9
  open(1, 1);
  run_to(start + 1);
  // With a maximum of 0, any elapsed time would already reach it. Even after a second the gauge
  // must stay empty and the skill must not become ready.
  EXPECT_EQ(manager().Trainer_Skill_Coldtime_Max, 0.0f);
  EXPECT_EQ(manager().Float_size_Y_Trainer_Skill, 0.0f);
  EXPECT_FALSE(manager().Bool_Trainer_Skill_On);
}

}  // namespace
}  // namespace rvd
