// The battle HUD's bars and action buttons in the battle scene: the skill button and sign of a
// party card, the potion glow and the potion buttons' face, the HP totals, the trainer's experience
// preview and the speed of the experience bars, and the playlist button.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "HudScene.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/io/App.hpp"
#include "engine/io/Prefs.hpp"
#include "rules/DataBaseScript.hpp"
#include "scenes/kit/EditorValues.hpp"

namespace rvd::testing {
namespace {

// Each test opens the battle, writes its inputs straight into the unit, the manager or the battle,
// and then reads the widgets instead of playing a fight to that point. Inputs held by a unit or
// the manager reach a card through stepped frames, and two are run because a card can lag its unit
// by one. The trainer's preview has no such delay: it is worked out by a direct call once its
// three counters are set.
class HudBars : public HudScene {
 protected:
  // Asks the current battle on each call, so a test may open the battle again between uses.
  UI_Mon_Battle& bot_trainer() { return *battle().Bot_UI_Trainer; }
};

TEST_F(HudBars, TheSkillButtonWorksOnlyOnceTheBarIsFullAndTheSignShowsExactlyThen) {
  open_at(3);
  // With the automatic skill on, a full gauge would cast before the click and the last case would
  // prove nothing about the button.
  engine.prefs().set_int("AUTOSKILL_0", 0);
  Player_Rividudo& u = party_unit(0);
  struct Case {
    float charge;  // fraction of the skill's charge time gathered
    bool in_battle;
    bool ready;
    bool casts;
  };
  // The last two rows separate the sign from the cast: readiness follows the gauge alone, while
  // casting needs the fight as well.
  const Case cases[] = {
      {0.0f, true, false, false},
      {0.5f, true, false, false},
      {0.98f, true, false, false},
      {1.0f, false, true, false},  // full, but the fight is not on
      {1.0f, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.charge << (c.in_battle ? " in battle" : ""));
    battle().InBattle = c.in_battle;
    u.Bool_Is_Skilling = false;
    u.SKILL_P_STREAM = c.charge * u.SKILL_P_COLDTIME;
    engine.step(kFrame);
    engine.step(kFrame);
    EXPECT_EQ(battle().skill_ready(0), c.ready);
    EXPECT_EQ(middle(0).OB_SKILL_IN->active_self(), c.ready);
    // Counted before the click, so that the flash shows as a difference of one child whatever the
    // card already holds.
    const std::size_t on_card = middle(0).object().children().size();
    // The button takes the click in every case; a refusal shows only in the unit not casting.
    ASSERT_TRUE(try_click("BTN_Skill_Monster_0"));
    EXPECT_EQ(u.Bool_Is_Skilling, c.casts);
    // A cast flashes the slot's card.
    EXPECT_EQ(middle(0).object().children().size(), on_card + (c.casts ? 1 : 0));
  }
}

TEST_F(HudBars, ThePotionGlowShowsAtFortyPercentWhilePotionsAreLeft) {
  open_at(3);
  Player_Rividudo& u = party_unit(0);
  struct Case {
    double hp;  // fraction of the maximum
    int potions;
    bool glow;
    float face_alpha;  // every monster potion button
  };
  // The limit itself counts as low: 0.4 glows and 0.41 does not. Low HP without potions gives no
  // glow.
  const Case cases[] = {
      {0.5, 3, false, 1.0f},
      {0.41, 3, false, 1.0f},
      {0.4, 3, true, 1.0f},
      {0.1, 1, true, 1.0f},
      {0.1, 0, false, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.hp << " with " << c.potions);
    u.Hp = u.Hp_Max * c.hp;
    manager().Now_Potion = c.potions;
    engine.step(kFrame);
    engine.step(kFrame);
    EXPECT_EQ(middle(0).Ob_On_Glow_Potion->active_self(), c.glow);
    EXPECT_FALSE(middle(1).Ob_On_Glow_Potion->active_self()) << "an empty slot never glows";
    // The face follows the shared potion count and not the slot's HP, so slot 3 dims together with
    // slot 0.
    for (int slot : {0, 3}) EXPECT_FLOAT_EQ(middle(slot).Sprite_Btn_Potion->color.a, c.face_alpha) << slot;
  }
}

TEST_F(HudBars, TheHpTotalsShowEmptyWhileASideHasNoMaximumYet) {
  open_at(3);
  engine.step(kFrame);
  // Read before the party unit is made, while both maximums are 0 and a plain division would have
  // no usable result.
  EXPECT_EQ(battle().Bar_Player->value(), 0.0f);
  EXPECT_EQ(battle().Bar_Enemy->value(), 0.0f);
  EXPECT_EQ(battle().Label_Player_Hp->text, "0 / 0");
  Player_Rividudo& u = party_unit(0);
  ASSERT_GT(battle().Max_Hp_Player, 0) << "the unit adds its maximum when it is set up";
  u.Hp = battle().Max_Hp_Player / 4;
  engine.step(kFrame);
  engine.step(kFrame);  // the card shows the fraction the unit worked out the frame before
  EXPECT_FLOAT_EQ(battle().Bar_Player->value(), 0.25f);
  // The side's total equals this unit's HP because no other unit adds to it.
  EXPECT_EQ(battle().Now_Hp_Player, u.Hp);
  const DataBaseScript& db = *DataBaseScript::instance;
  EXPECT_EQ(battle().Label_Player_Hp->text,
            db.Get_String_Number_Gold(u.Hp) + " / " + db.Get_String_Number_Gold(battle().Max_Hp_Player));
  EXPECT_EQ(middle(0).Bar_Hp->value(), u.X_SIZE);
  EXPECT_EQ(middle(1).Bar_Hp->value(), 0.0f) << "an empty slot's bar";
}

TEST_F(HudBars, TheTrainersPreviewCapsTheGainAndThenCountsOneKillAhead) {
  const DataBaseScript& db = *DataBaseScript::instance;
  struct Case {
    const char* name;
    int level;
    double exp;
    int base;  // the stage's trainer experience
    int kills;
    int stage_monsters;
    float preview;  // negative: (exp + kills / stage_monsters x the scaled gain) / need
    bool level_up;
  };
  // Capped, the share is (kills + 1) / stage monsters of the missing experience: 1 kill of 10
  // gives 0.2 x 100, so 1920 / 2000 = 0.96, and 9 kills give the whole 100 and the level.
  // Uncapped, the kills count as they are: 1 of 10 gives 0.1 of the gain.
  const Case cases[] = {
      // Level 3 needs 2000; any gain there is scaled far past the 100 still needed.
      {"capped: two kills' share of 100", 3, 1900, 10, 1, 10, (1900 + 0.2f * 100) / 2000, false},
      {"capped and reaching the level", 3, 1990, 10, 9, 10, 1.0f, true},
      {"no stage monsters: a share of 0", 3, 500, 10, 1, 0, 0.25f, false},
      {"uncapped: one kill's share", 50, 0, 10, 1, 10, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    record().playerExp = c.exp;
    open_at(c.level);
    battle().GET_EXP_PLAYER = c.base;
    battle().DEATH_THIS_DUNGEON_ALL_MONSTER = c.kills;
    battle().MAX_THIS_DUNGEON_ALL_MONSTER = c.stage_monsters;
    battle().SetUI_Trainer_Exp_Change();
    const float need = static_cast<float>(DataBaseScript::Need_Exp(c.level));
    const float gain = static_cast<float>(db.Get_Exp_by_PlayerLv(c.base));
    // Stops the case if the experience tables no longer put it on the intended side of the cap,
    // since the two sides use different formulas.
    ASSERT_EQ(c.preview < 0, gain < need - static_cast<float>(c.exp)) << "the case's cap";
    const float expected = c.preview >= 0 ? c.preview
                                          : (static_cast<float>(c.exp) + static_cast<float>(c.kills) / c.stage_monsters * gain) / need;
    EXPECT_FLOAT_EQ(bot_trainer().Bar_Hp_Slow->fill_amount, expected);
    EXPECT_EQ(bot_trainer().Label_Hp->text.find("Level Up") != std::string::npos, c.level_up) << bot_trainer().Label_Hp->text;
  }
}

TEST_F(HudBars, TheTrainerBarAtTheHighestLevelStaysFull) {
  record().playerLevel = DataBaseScript::instance->MAX_HERO_LV;
  record().playerExp = 123;
  open(1, 1);
  engine.step(kFrame);
  battle().GET_EXP_PLAYER = 1000;
  battle().DEATH_THIS_DUNGEON_ALL_MONSTER = 5;
  battle().MAX_THIS_DUNGEON_ALL_MONSTER = 10;
  battle().SetUI_Trainer_Exp_Change();
  // A second is long enough to expose a drift: at 0.3 per second a bar heading elsewhere would
  // have moved visibly.
  run_to(now() + 1);
  EXPECT_FLOAT_EQ(bot_trainer().Bar_Hp->value(), 1.0f);
  EXPECT_EQ(bot_trainer().Label_Hp->text, "MAX LV");
}

TEST_F(HudBars, ExperienceBarsMoveAtPointThreePerSecondOfGameTime) {
  record().playerExp = 0;
  open_at(3);
  battle().GET_EXP_PLAYER = 10;  // capped at the 2000 level 3 needs
  battle().DEATH_THIS_DUNGEON_ALL_MONSTER = 4;
  battle().MAX_THIS_DUNGEON_ALL_MONSTER = 10;
  // Four kills and the one ahead make 5 / 10 of 2000, so the target is 1000 / 2000 = 0.5.
  battle().SetUI_Trainer_Exp_Change();
  const float step = kFrame * 0.3f;
  // The slow bar jumps to the target at once; the other bar is the one that travels.
  ASSERT_FLOAT_EQ(bot_trainer().Bar_Hp_Slow->fill_amount, 0.5f);
  run_to(now() + 1);
  EXPECT_NEAR(bot_trainer().Bar_Hp->value(), 0.3f, step + 1e-5f);
  engine.time().set_scale(0);
  const float paused = bot_trainer().Bar_Hp->value();
  // 64 frames are a second's worth, in which a bar ignoring the time scale would gain 0.3.
  for (int i = 0; i < 64; ++i) engine.step(kFrame);
  EXPECT_EQ(bot_trainer().Bar_Hp->value(), paused) << "stopped in pause";
  engine.time().set_scale(1);
  // From about 0.3 the bar gains 0.18 here and stands near 0.48, just short of the target.
  run_to(now() + 0.6);
  EXPECT_LE(bot_trainer().Bar_Hp->value(), 0.5f + step) << "at most one step past the target";
  run_to(now() + 0.2);
  // The last 0.2 s would carry it to about 0.54, so an exact 0.5 shows that it stops at the target
  // and keeps no overshoot.
  EXPECT_FLOAT_EQ(bot_trainer().Bar_Hp->value(), 0.5f);
}

TEST_F(HudBars, ThePlaylistButtonOpensTheGamesPlaylistOutsideTheFight) {
  open_at(3);
  ASSERT_FALSE(battle().InBattle);
  manager().State_UI = GameScript_Adv_MMS::kStatePause;  // the button stands on the pause panel
  engine.step(kFrame);
  ASSERT_TRUE(try_click("BTN_Youtube"));
  // Must hold before the next line, because back() on an empty list is undefined.
  ASSERT_FALSE(engine.app().opened_urls().empty());
  EXPECT_EQ(engine.app().opened_urls().back(), editor::URL_YOUTUBE_THIS_GAME);
}

}  // namespace
}  // namespace rvd::testing
