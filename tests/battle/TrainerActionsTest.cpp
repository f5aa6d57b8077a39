// The trainer's actions on a bare field with the manager, the controller and the trainer: the skill
// (its cooldown restarts, the gesture and the ping at once, the skill object of the player's side
// 0.2 s later with the manager's skill and value), the potion (one spent, its cooldown restarted, the
// gesture and the effect of its kind), the manager's automatic potion and skill (never for a kind
// that may not be used automatically, both in one frame), and the level-up effects of a victory.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TrainerField.hpp"
#include "battle/GameScript_Adv_Battle.hpp"
#include "battle/GameScript_Adv_MMS.hpp"
#include "battle/spawn/ItemManager_InBattle.hpp"
#include "battle/trainer/Player_Trainer.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/io/Prefs.hpp"
#include "engine/ui/Sprite.hpp"
#include "engine/view/Animator.hpp"
#include "feedback/battle_fx/EffectManager_Battle.hpp"
#include "rules/DataBaseScript.hpp"
#include "scenes/kit/TrainerSkillTemplates.hpp"

namespace rvd {
namespace {

using trainer_testing::Notes;
using MMS = GameScript_Adv_MMS;

/// Below level 4 the start waits for a tutorial popup this field has not got, so no wave comes; at
/// level 3 the controller would switch the automatic potions on, which the tests set themselves.
constexpr int kLevel = 2;
/// A trainer skill with a cooldown.
constexpr int kSkill = 3;
/// Frames from the ping to the skill object: the first frame at or past 0.2 s.
constexpr int kCastFrames = 13;
constexpr int kPotionKinds = 10;
/// The victory's level-up effects come 2 s after the clear of the last wave.
constexpr int kLevelUpFrames = 2 * 64;
/// The pet of these tests, at level 1.
constexpr int kPet = 2;

class TrainerActions : public trainer_testing::TrainerField {
 protected:
  TrainerActions() {
    record().playerLevel = kLevel;
    record().Equiped_Skill = kSkill;
  }

  /// The manager, the factory and the effect player with noting templates, and the trainer at x -8
  /// with its ping point at -7.5 and its skill point at -7; the fight is off.
  void open_field() {
    open([this](eng::SceneBuilder& b) {
      MMS& m = b.add<MMS>(b.object("Manager"));
      m.Sprite_Green_Potion_Btn = &b.add<eng::ui::Sprite>(b.object("Sprite_Green_Potion_Btn"));
      b.add<ItemManager_InBattle>(b.object("Factory")).OB_TRAINER_SKILL =
          notings("Skill", TrainerSkillTemplates::kSkills + 1);
      EffectManager_Battle& fx = b.add<EffectManager_Battle>(b.object("Effects"));
      fx.FX_SKILL_PING = notings("Ping", 1);
      fx.FX_POTION_UP = notings("PotionUp", kPotionKinds);
      fx.FX_LVUP = notings("LevelUp", 3);
      const eng::Obj trainer = b.object("Trainer");
      trainer->transform().set_local_position({-8, 0, 0});
      Player_Trainer& t = b.add<Player_Trainer>(trainer);
      t.Bool_Player = false;  // nothing to dress here
      t.Animator_Trainer = &b.add<eng::Animator>(trainer);
      t.Pos_Ping = b.object("Pos_Ping", trainer);
      t.Pos_Ping->transform().set_local_position({0.5f, 0, 0});
      t.Pos_Skill = b.object("Pos_Skill", trainer);
      t.Pos_Skill->transform().set_local_position({1, 0, 0});
    });
    // Handed over after the controller's start, so the trainer's own attack stays unarmed.
    battle().Trainer_Player = engine.find_by_name("Trainer")->find<Player_Trainer>();
    notes.clear();
  }

  MMS& manager() { return *MMS::instance; }
  eng::Animator& gestures() { return *battle().Trainer_Player->Animator_Trainer; }
  const DataBaseScript& db() { return *DataBaseScript::instance; }
  /// The trainer's potion of kind `kind`, `stock` of them.
  void trainer_potion(int kind, int stock) {
    record().Equiped_Potion_Trainer = kind;
    record().Potion_Have[static_cast<std::size_t>(kind)] = stock;
  }
};

TEST_F(TrainerActions, TheSkillRestartsItsCooldownAndCastsTheManagersSkill02SecondsAfterThePing) {
  struct Case {
    int skill;
    float value;
    const char* value_text;
  };
  for (const Case c : {Case{1, 265.9f, "265.9"}, Case{9, 2.5f, "2.5"}}) {
    SCOPED_TRACE(c.skill);
    open_field();
    manager().Trainer_Skill_Index = c.skill;
    manager().Trainer_Skill_Value = c.value;
    manager().Trainer_Skill_Coldtime_Stream = 4;
    battle().Use_Trainer_Skill();
    EXPECT_EQ(manager().Trainer_Skill_Coldtime_Stream, 0.0f);
    EXPECT_EQ(notes, Notes{"+Ping_0@-7.5"});
    EXPECT_EQ(gestures().trigger_count("attack"), 1u);
    EXPECT_EQ(gestures().get_float("attackType"), TrainerFigure::kGestureSwing);

    frames(kCastFrames - 1);
    EXPECT_EQ(notes, Notes{"+Ping_0@-7.5"});
    frames(1);
    const std::string skill = "Skill_" + std::to_string(c.skill);
    EXPECT_EQ(notes, (Notes{"+Ping_0@-7.5", "+" + skill + "@-7", skill + " Set_Bool_Player(true)",
                            skill + " Set_Skill_Data(" + c.value_text + ")"}));
    // The cooldown has run since the press.
    EXPECT_EQ(manager().Trainer_Skill_Coldtime_Stream, kCastFrames * trainer_testing::kFrame);
  }
}

TEST_F(TrainerActions, ThePotionSpendsOneRestartsItsCooldownAndTheTrainerDrinksItsKind) {
  struct Case {
    int kind;
    int stock;
    int left;
    float button_alpha;  ///< half transparent once none is left
  };
  for (const Case c : {Case{1, 3, 2, 1}, Case{4, 1, 0, 0.5f}}) {
    SCOPED_TRACE(c.kind);
    trainer_potion(c.kind, c.stock);
    open_field();
    ASSERT_EQ(manager().Now_Trainer_Potion, c.stock);
    ASSERT_EQ(manager().Float_size_Trainer_Potion, 1.0f);  // ready from the start
    battle().Use_Trainer_Potion();
    EXPECT_EQ(manager().Now_Trainer_Potion, c.left);
    EXPECT_EQ(manager().Coldtime_Stream_Trainer_Potion, 0.0f);
    EXPECT_EQ(notes, Notes{"+PotionUp_" + std::to_string(c.kind) + "@-7"});
    EXPECT_EQ(gestures().trigger_count("attack"), 1u);
    EXPECT_EQ(gestures().get_float("attackType"), TrainerFigure::kGesturePotion);
    EXPECT_EQ(manager().Sprite_Green_Potion_Btn->color.a, c.button_alpha);
    frames(1);
    EXPECT_LT(manager().Float_size_Trainer_Potion, 1.0f);
  }
}

TEST_F(TrainerActions, TheAutomaticPotionFiresOnlyForAKindThatAllowsItWhileTheFightRuns) {
  struct Case {
    int kind;
    int key;  ///< "AUTOPOTION_TRAINER"
    bool fight;
    bool fires;
  };
  const Case cases[] = {
      {1, 1, true, true},   {4, 1, true, true},   {5, 1, true, true},
      {2, 1, true, false},  {3, 1, true, false},  {6, 1, true, false},  // kinds never used automatically
      {1, 0, true, false},  {1, 2, true, false},                       // the switch is on only at 1
      {1, 1, false, false},
  };
  constexpr int kStock = 5;
  for (const Case& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind) + " key " + std::to_string(c.key) + (c.fight ? "" : " no fight"));
    trainer_potion(c.kind, kStock);
    open_field();
    engine.prefs().set_int("AUTOPOTION_TRAINER", c.key);
    battle().InBattle = c.fight;
    frames(1);
    EXPECT_EQ(manager().Now_Trainer_Potion, c.fires ? kStock - 1 : kStock);
    EXPECT_EQ(count("PotionUp_"), c.fires ? 1 : 0);
    frames(10 * 64);
    if (!c.fires) {
      EXPECT_EQ(manager().Now_Trainer_Potion, kStock);
    }
  }
}

TEST_F(TrainerActions, TheAutomaticPotionAndSkillBothFireInOneFrame) {
  struct Case {
    int potion_key;  ///< "AUTOPOTION_TRAINER"
    int skill_key;   ///< "AUTOSKILL_TRAINER"
    Notes made;
  };
  const Case cases[] = {
      {1, 1, {"+PotionUp_1@-7", "+Ping_0@-7.5"}},
      {0, 1, {"+Ping_0@-7.5"}},
      {1, 0, {"+PotionUp_1@-7"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.potion_key) + " " + std::to_string(c.skill_key));
    trainer_potion(1, 3);
    open_field();
    ASSERT_GT(manager().Trainer_Skill_Coldtime_Max, 0.0f);
    engine.prefs().set_int("AUTOPOTION_TRAINER", c.potion_key);
    engine.prefs().set_int("AUTOSKILL_TRAINER", c.skill_key);
    manager().Trainer_Skill_Coldtime_Stream = manager().Trainer_Skill_Coldtime_Max;
    battle().InBattle = true;
    frames(1);
    EXPECT_EQ(notes, c.made);
    EXPECT_EQ(manager().Now_Trainer_Potion, c.potion_key == 1 ? 2 : 3);
    EXPECT_EQ(manager().Trainer_Skill_Coldtime_Stream == 0, c.skill_key == 1);
    // Both cooldowns restarted: the next frame fires nothing.
    frames(1);
    EXPECT_EQ(notes, c.made);
  }
}

TEST_F(TrainerActions, TheVictoryShowsTheLevelUpOfTheTrainerAndOfThePet) {
  constexpr int kExp = 1;  ///< the stage's trainer experience
  const int need = DataBaseScript::Need_Exp(kLevel);
  const int pet_need = DataBaseScript::Need_Exp_Pet(1);
  const int pet_max = db().Get_Max_Lv_Equipment(15, kPet);
  ASSERT_GT(pet_max, 1);
  struct Case {
    const char* name;
    int trainer_short;  ///< experience the trainer lacks after the battle's gain
    int pet;  ///< 0 no pet
    int pet_level;
    int pet_exp;
    Notes made;
  };
  const Case cases[] = {
      {"both reach their next level", 0, kPet, 1, pet_need - kExp, {"+LevelUp_1@-8", "+LevelUp_2@-8"}},
      {"both one short", 1, kPet, 1, pet_need - kExp - 1, {}},
      {"the pet at its highest level", 0, kPet, pet_max, pet_need, {"+LevelUp_1@-8"}},
      {"no pet", 1, 0, 1, pet_need, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    record().Equiped_15_Pet = c.pet;
    record().Eq_15_Pet_Level[kPet] = c.pet_level;
    record().Eq_15_Pet_Exp[kPet] = c.pet_exp;
    open_field();
    // What the battle's experience is worth depends on the bonuses of the battle scene.
    record().playerExp = need - db().Get_Exp_by_PlayerLv(kExp) - c.trainer_short;
    engine.log().clear();
    battle().GET_EXP_PLAYER = kExp;
    manager().GAME_Wave_Max = manager().GAME_Wave_Now;
    battle().Check_Clear_Stage();  // the last wave is cleared: the victory
    frames(kLevelUpFrames - 1);
    EXPECT_EQ(count("LevelUp_"), 0);
    frames(1);
    Notes made;
    for (const std::string& n : notes)
      if (n.rfind("+LevelUp_", 0) == 0) made.push_back(n);
    EXPECT_EQ(made, c.made);
    EXPECT_EQ(engine.log().contains("LVUP EF"), c.made.size() == 2);
  }
}

}  // namespace
}  // namespace rvd
