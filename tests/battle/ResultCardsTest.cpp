// The result screen's experience cards in the battle scene: filled as the battle begins (the trainer,
// the fighting slots, an empty slot, a monster at its highest level), the gain of the result with
// the yellow bar and the level-up mark only when the next level is reached, the boundary of the
// level-up question, the marks shown in turn after the clear, and the statistics rows' cards.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "BattleScene.hpp"
#include "battle/GameScript_Adv_Battle.hpp"
#include "battle/GameScript_Adv_MMS.hpp"
#include "battle/hud/UI_Mon_Lobby.hpp"
#include "engine/core/SceneObject.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"

namespace rvd {
namespace {

using testing::kFrame;
using MMS = GameScript_Adv_MMS;

/// Below level 4 the battle waits for its tutorial popup: no wave comes, the test ends the battle.
constexpr int kLevel = 2;
/// Monsters of grade 1: level 5 needs 60 experience, level 30 is the highest.
constexpr int kGrade = 1;
constexpr int kLevelFive = 5;
constexpr int kMaxLevel = 30;
/// Frames of 2 s and 0.5 s.
constexpr int kMarkDelayFrames = 2 * 64;
constexpr int kMarkStepFrames = 32;

class ResultCards : public testing::BattleScene {
 protected:
  ResultCards() { record().playerLevel = kLevel; }

  /// Monster `index` in party slot `slot` at `level` of grade 1 with `exp` experience (0: the slot
  /// is empty).
  void party(int slot, int index, int level = kLevelFive, int exp = 0) {
    record().Equiped_0_Mon[static_cast<std::size_t>(slot)] = index;
    if (index <= 0) return;
    const std::size_t k = static_cast<std::size_t>(index);
    record().Eq_0_Mon_Level[k] = level;
    record().Eq_0_Mon_Grade[k] = kGrade;
    record().Eq_0_Mon_Exp[k] = exp;
  }
  /// The battle scene with its cards filled (the start panel's first step).
  void open_battle() {
    open(1, 1);
    engine.step(kFrame);
  }
  UI_Mon_Lobby& card(int slot) { return *manager().Result_UI_Monster[static_cast<std::size_t>(slot)]; }
  UI_Mon_Lobby& trainer_card() { return *manager().Result_UI_Trainer; }
  static bool shown(const eng::Obj& o) { return o && o->active_self(); }
  const DataBaseScript& db() { return *DataBaseScript::instance; }
  const DataBaseScript_QEL& qel() { return *DataBaseScript_QEL::instance; }
};

TEST_F(ResultCards, TheCardsShowTheTrainerAndTheFightingSlotsAsTheBattleBegins) {
  for (int slot = 0; slot < 6; ++slot) party(slot, 0);
  party(0, 2, kLevelFive, 50);
  party(2, 3, kMaxLevel, 7);
  party(3, 4, kLevelFive, 0);
  record().Equiped_Skin = 1;
  record().playerExp = 123.75;
  open_battle();

  struct Case {
    int slot;
    bool filled;
    const char* level;
    const char* exp;
    float bar;
  };
  const Case cases[] = {
      {0, true, "Lv.5", "50 / 60", 50.0f / 60.0f},
      {1, false, "", "", 0},
      {2, true, "Lv.30", "MAX LEVEL", 1},
      {3, true, "Lv.5", "0 / 60", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    UI_Mon_Lobby& k = card(c.slot);
    EXPECT_EQ(shown(k.OB_ACTIVE), c.filled);
    EXPECT_EQ(shown(k.OB_DEACTIVE), !c.filled);
    EXPECT_FALSE(shown(k.OB_LEVELUP));
    if (!c.filled) continue;
    const int monster = record().Equiped_0_Mon[static_cast<std::size_t>(c.slot)];
    const int element = qel().Get_Elemental_by_mon_index(monster);
    EXPECT_EQ(k.Label_Lv->text, c.level);
    EXPECT_EQ(k.Label_Exp->text, c.exp);
    EXPECT_EQ(k.Bar_Exp->value(), c.bar);
    EXPECT_EQ(k.Bar_Exp_Yello->value(), 0.0f);
    EXPECT_EQ(k.Sprite_Elemental->sprite_name, "ele_" + std::to_string(element));
    EXPECT_EQ(k.Sprite_Round_Color[1]->color, db().Get_Color_Elemental_By_Numb(element));
    EXPECT_EQ(k.Sprite_Icon_Monster->sprite_name, qel().Get_Sprite_Name_Monster_By_PlayerData(monster));
  }

  // The trainer's card measures the player's level with the experience truncated.
  UI_Mon_Lobby& t = trainer_card();
  EXPECT_TRUE(shown(t.OB_ACTIVE));
  EXPECT_EQ(t.Label_Lv->text, "Lv.2");
  EXPECT_EQ(t.Label_Exp->text, "123 / " + std::to_string(DataBaseScript::Need_Exp(kLevel)));
  EXPECT_EQ(t.Sprite_Icon_Monster->sprite_name, "c_1");
  EXPECT_EQ(t.Sprite_Round_Color[0]->color, db().Get_Color_Star(qel().Get_Rare_by_trainer_index(1)));
}

TEST_F(ResultCards, AGainFillsTheYellowBarAndArmsTheMarkOnlyWhenItReachesTheNextLevel) {
  struct Case {
    const char* name;
    int level;
    int exp;
    int gain;
    const char* label;
    const char* plus;
    float bar;  ///< the experience before the gain, kept
    float yellow;
    bool level_up;  ///< the question asked before the gain, and the mark after it
  };
  const Case cases[] = {
      {"one short", kLevelFive, 50, 9, "59 / 60", "+9", 50.0f / 60.0f, 59.0f / 60.0f, false},
      {"exactly the need", kLevelFive, 50, 10, "60 / 60", "+10", 50.0f / 60.0f, 1, true},
      {"past the need", kLevelFive, 50, 30, "80 / 60", "+30", 50.0f / 60.0f, 1, true},
      {"at the highest level", kMaxLevel, 50, 10, "MAX LEVEL", "", 1, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    party(0, 2, c.level, c.exp);
    open_battle();
    UI_Mon_Lobby& k = card(0);
    EXPECT_EQ(k.Check_Lvup_by_plus_exp(c.gain), c.level_up);
    k.Get_Exp_Change(c.gain, c.gain);
    EXPECT_EQ(k.Label_Exp->text, c.label);
    EXPECT_EQ(k.Label_Exp_Plus->text, c.plus);
    EXPECT_EQ(k.Bar_Exp->value(), c.bar);
    EXPECT_EQ(k.Bar_Exp_Yello->value(), c.yellow);
    EXPECT_FALSE(shown(k.OB_LEVELUP));
    k.Check_SetOB_LVUP();
    EXPECT_EQ(shown(k.OB_LEVELUP), c.level_up);
  }
}

TEST_F(ResultCards, AnEmptyCardTakesNoGainAndNeverLevelsUp) {
  party(0, 2, kLevelFive, 50);
  open_battle();
  UI_Mon_Lobby& k = card(0);
  k.Set_Start_Monster(0, kGrade, kLevelFive);
  EXPECT_TRUE(shown(k.OB_DEACTIVE));
  EXPECT_FALSE(k.Check_Lvup_by_plus_exp(100));
  k.Get_Exp_Change(100, 100);
  k.Check_SetOB_LVUP();
  EXPECT_EQ(k.Label_Exp->text, "50 / 60");
  EXPECT_EQ(k.Bar_Exp_Yello->value(), 0.0f);
  EXPECT_FALSE(shown(k.OB_LEVELUP));
}

TEST_F(ResultCards, TheClearAddsTheBattlesExperienceAndShowsTheMarksInTurn) {
  constexpr int kTrainerExp = 1;
  constexpr int kMonsterExp = 10;
  const int need = DataBaseScript::Need_Exp(kLevel);
  const int real = db().Get_Exp_by_PlayerLv(kTrainerExp);
  for (int slot = 0; slot < 6; ++slot) party(slot, 0);
  party(0, 2, kLevelFive, 55);  // reaches level 6
  party(1, 3, kLevelFive, 0);   // stays
  party(3, 4, kMaxLevel, 0);    // at the highest level
  record().playerExp = need - real;
  open_battle();
  battle().GET_EXP_PLAYER = kTrainerExp;
  battle().GET_EXP_MONSTER_ONE = kMonsterExp;
  manager().State_UI = MMS::kStateCleared;
  engine.step(kFrame);
  ASSERT_TRUE(manager().GameEnd);
  ASSERT_EQ(manager().exp_trainer_real(), real);

  // The trainer's card adds what the experience is worth at the player's level and shows the raw gain.
  EXPECT_EQ(trainer_card().Label_Exp->text, std::to_string(need) + " / " + std::to_string(need));
  EXPECT_EQ(trainer_card().Label_Exp_Plus->text, "+1");
  EXPECT_EQ(card(0).Label_Exp->text, "65 / 60");
  EXPECT_EQ(card(1).Label_Exp->text, "10 / 60");
  EXPECT_EQ(card(3).Label_Exp->text, "MAX LEVEL");

  struct Mark {
    int after_frames;  ///< since the previous mark
    UI_Mon_Lobby* card;
  };
  const Mark marks[] = {{kMarkDelayFrames, &trainer_card()}, {kMarkStepFrames, &card(0)}};
  for (const Mark& m : marks) {
    engine.run_frames(m.after_frames - 1, kFrame);
    EXPECT_FALSE(shown(m.card->OB_LEVELUP));
    engine.step(kFrame);
    EXPECT_TRUE(shown(m.card->OB_LEVELUP));
  }
  engine.run_frames(4 * kMarkStepFrames, kFrame);
  for (int slot : {1, 2, 3}) EXPECT_FALSE(shown(card(slot).OB_LEVELUP)) << slot;
}

TEST_F(ResultCards, TheStatisticsRowsShowTheirSlotsMonstersAtEitherEnd) {
  for (const int end : {MMS::kStateGameOver, MMS::kStateCleared}) {
    SCOPED_TRACE(end);
    for (int slot = 0; slot < 6; ++slot) party(slot, 0);
    party(0, 2, kLevelFive, 50);
    open_battle();
    const UI_Mon_Lobby& row0 = *manager().Result_UI_Monster_Infor[0];
    const UI_Mon_Lobby& row1 = *manager().Result_UI_Monster_Infor[1];
    EXPECT_EQ(row0.Label_Lv->text, "");
    manager().State_UI = end;
    engine.step(kFrame);
    EXPECT_EQ(row0.Label_Lv->text, "Lv.5");
    EXPECT_TRUE(shown(row0.OB_ACTIVE));
    EXPECT_TRUE(shown(row1.OB_DEACTIVE));
    EXPECT_FALSE(row0.Label_Exp);  // the rows have no experience bar
  }
}

}  // namespace
}  // namespace rvd
