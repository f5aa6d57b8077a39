// The taming phase in the battle scene as the game builds it: the arrival, the choice and its
// buttons, the chance and its label, the roll at the throw, the automatic taming, the missing egg,
// the give-up and the fruit combo. The wave's drops choose the monster (forced by the test switch)
// and the egg; the waves themselves are held back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "BattleScene.hpp"
#include "FxScene.hpp"
#include "battle/flights/Trainer_Taming_Ball.hpp"
#include "battle/flights/Trainer_Taming_Fruit.hpp"
#include "battle/objects/God_Mode.hpp"
#include "battle/spawn/ItemManager_InBattle.hpp"
#include "collection/views/UI_EQUIPMENT_VIEW.hpp"
#include "data/store/SettingsKeys.hpp"
#include "data/tables/DataTableManager.hpp"
#include "engine/audio/AudioLog.hpp"
#include "engine/io/Random.hpp"
#include "engine/view/ClipPlayer.hpp"
#include "feedback/EffectManager.hpp"
#include "feedback/battle_fx/UIEF_Battle_Script.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "scenes/kit/FeedbackTemplates.hpp"
#include "shop/cards/UIPOPUP_INGAME_GETEQ.hpp"
#include "engine/io/DebugLog.hpp"

namespace rvd {
namespace {

using testing::kFrame;
using B = GameScript_Adv_Battle;

/// A roll that no chance below 100 wins, and one every chance wins.
constexpr float kLose = 100;
constexpr float kWin = 0;
/// Monsters of the shipped table: rarity 4 (base chance 40, taming key "112") and rarity 3 (base
/// 75), both of element 1.
constexpr int kRarity4 = 12;
constexpr int kRarity3 = 1;
constexpr int kElement = 1;
constexpr int kNormalEgg = 0;

class TamingPhase : public fx_testing::Recorders, public testing::BattleScene {
 protected:
  void SetUp() override { fresh(); }

  /// A new battle scene of mode 1, stage 3 whose waves never start; its taming panel shown as in the
  /// taming state, its notices noted.
  void fresh() {
    open(1, 3);
    manager().object().set_active(false);
    manager().UI_TAMING->set_active(true);
    EffectManager& hub = *EffectManager::instance;
    const eng::Template& caught = recorder("Notice_Caught");
    hub.SMSG_INGAME_GET_EQ = {&caught, &caught};
    hub.SMSG_INGAME_FAIL = &recorder("Notice_Failed");
    hub.SMSG_INGAME_DISCOVER_MON = &recorder("Notice_Discovered");
    notes.clear();
  }

  /// The last wave's drops with `monster` offered by the test switch, the record holding an egg of
  /// its element when `element_egg` (and elemental eggs in use), and the search won.
  void drops(int monster, bool element_egg) {
    God_Mode::instance->Bool_Bool_TestMode = true;
    God_Mode::instance->Monster_Drop_Index = monster;
    settings::EGG_USE_ON.set(element_egg ? 0 : 1);
    record().Egg_Have[kElement] = element_egg ? 1 : 0;
    battle().NowStage = 3;
    engine.random().script_floats({kLose, kLose, kLose, kWin, kLose});
    battle().SetDrop_Items_Data(1, 3);
  }
  /// The battle carries `n` eggs of kind `egg`.
  void eggs(int egg, int n) { manager().Now_Eggs[static_cast<std::size_t>(egg)] = n; }

  /// Begins the phase as the victory does, with the monster the drops show.
  void open_phase() {
    ASSERT_TRUE(battle().Bool_TAMING_VIEW_MONSTER);
    battle().Check_END_GAME_OR_TAMING();
    phase = now();
  }
  /// Begins the phase and runs to its choice.
  void to_choice() {
    open_phase();
    ASSERT_TRUE(run_until([&] { return battle().State_Taming == B::kTamingChoosing; }, 6));
  }

  /// The newest living object called `name`.
  eng::Obj newest(const std::string& name) const {
    for (auto it = engine.objects().rbegin(); it != engine.objects().rend(); ++it)
      if ((*it)->alive() && (*it)->name() == name) return (*it)->handle();
    return {};
  }
  int count(const std::string& note) const {
    return static_cast<int>(std::count(notes.begin(), notes.end(), note));
  }
  /// The label of `shown` percent with the wording of `chance`.
  static std::string label(const std::string& shown, float capped, float chance) {
    const DataBaseScript& db = *DataBaseScript::instance;
    return shown + "% (" + db.Get_String_Color_Persent_Name(capped) + db.Get_String_Persent_Name(chance) +
           "[-])";
  }
  std::string label_text() { return battle().Label_View_Tame_Persent->text; }
  /// Which of the panel's parts are shown: the group, the choice cell, the waiting cell.
  std::vector<bool> buttons() const {
    const B& b = *GameScript_Adv_Battle::instance;
    return {b.BTN_TAME_BTNS->active_self(), b.BTN_TAME[0]->active_self(), b.BTN_TAME[1]->active_self()};
  }

  double phase = 0;
};

TEST_F(TamingPhase, TheMonsterArrivesAndTheChoiceOpensFiveSecondsLater) {
  drops(kRarity4, true);
  eggs(kElement, 1);
  open_phase();
  EXPECT_EQ(battle().State_Taming, B::kTamingArriving);
  EXPECT_EQ(manager().State_UI, GameScript_Adv_MMS::kStateTaming);
  EXPECT_EQ(buttons()[0], false);
  EXPECT_EQ(ItemManager_InBattle::instance->taming_object()->name(), "Taming_Appear");
  // Before the throw the label shows the wave's chance: the egg then selected was the normal one.
  EXPECT_EQ(label_text(), label("40", 40, 40));

  run_to(phase + B::kTamingMonsterAfter + kFrame);
  const eng::Obj monster = ItemManager_InBattle::instance->taming_object();
  EXPECT_EQ(monster->name(), "Enemy_" + std::to_string(kRarity4));
  EXPECT_EQ(monster->transform().position(), battle().Pos_E_Taming->transform().position());
  EXPECT_EQ(count("+Notice_Discovered"), 1);
  EXPECT_EQ(battle().State_Taming, B::kTamingArriving);

  run_to(phase + B::kTamingMonsterAfter + B::kTamingChoiceAfter - kFrame);
  EXPECT_EQ(battle().State_Taming, B::kTamingArriving);
  run_to(phase + B::kTamingMonsterAfter + B::kTamingChoiceAfter + kFrame);
  EXPECT_EQ(battle().State_Taming, B::kTamingChoosing);
  EXPECT_EQ(buttons(), (std::vector<bool>{true, true, false}));
  const UI_EQUIPMENT_VIEW& card = *battle().UI_VIEW_TAME_MON->find<UI_EQUIPMENT_VIEW>();
  EXPECT_EQ(card.EQ_INDEX, kRarity4);
  EXPECT_EQ(battle().Selected_Tame_Egg, kElement);
}

TEST_F(TamingPhase, TheThrowRollsWithTheSelectedEggAndTheLabelShowsTheCappedChance) {
  struct Case {
    const char* what;
    int monster;
    bool element_egg;
    std::string fruit;  ///< thrown before the egg, in order
    float roll;
    std::string shown;  ///< the label's number
    float chance;       ///< F + E, uncapped
    bool caught;
  };
  const Case cases[] = {
      {"rarity 4 with its element's egg", kRarity4, true, "", 80, "80", 80, true},
      {"rarity 4 with its element's egg, a roll above", kRarity4, true, "", 80.5f, "80", 80, false},
      {"rarity 4 with its element's egg and the combo", kRarity4, true, "112", kLose, "80", 80, true},
      {"base 75 with the matching egg", kRarity3, true, "", kLose, "100", 150, true},
      {"rarity 4 with the normal egg", kRarity4, false, "", 40.5f, "40", 40, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fresh();
    drops(c.monster, c.element_egg);
    const int egg = c.element_egg ? kElement : kNormalEgg;
    eggs(egg, 1);
    to_choice();
    for (const char f : c.fruit) battle().Trainer_Throw_Fruit(f - '0');
    engine.random().script_floats({c.roll});
    battle().Trainer_Egg();
    EXPECT_EQ(battle().State_Taming, B::kTamingUnderWay);
    EXPECT_EQ(buttons(), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(label_text(), label(c.shown, std::min(c.chance, 100.0f), c.chance));
    EXPECT_EQ(battle().Bool_GET_MONSTER, c.caught);
    // The trainer throws the ball 0.2 s later, with the outcome and the egg kind, and spends the egg.
    EXPECT_EQ(manager().Now_Eggs[static_cast<std::size_t>(egg)], 1);
    ASSERT_TRUE(run_until([&] { return newest("Taming_Ball"); }, 0.25));
    const Trainer_Taming_Ball& ball = *newest("Taming_Ball")->find<Trainer_Taming_Ball>();
    EXPECT_EQ(ball.Bool_Catch, c.caught);
    EXPECT_EQ(ball.egg(), egg);
    EXPECT_EQ(manager().Now_Eggs[static_cast<std::size_t>(egg)], 0);
  }
  // The wording of a chance above three in four is language text 914.
  EXPECT_EQ(DataBaseScript::instance->Get_String_Persent_Name(80),
            DataTableManager::Instance->GetLanguageData(914));
}

TEST_F(TamingPhase, TheTutorialsMonsterIsAlwaysCaughtButGivingUpStillFails) {
  for (const bool give_up : {false, true}) {
    SCOPED_TRACE(give_up ? "given up" : "thrown");
    fresh();
    settings::EGG_USE_ON.set(1);
    battle().NowStage = 1;  // the first stage of a new game forces its monster
    engine.random().script_floats({kLose, kLose, kLose, kLose, kLose});
    battle().SetDrop_Items_Data(1, 1);
    ASSERT_TRUE(battle().Bool_Tutorial_Static);
    ASSERT_TRUE(battle().Bool_GET_MONSTER);
    eggs(kNormalEgg, 1);
    to_choice();
    engine.random().script_floats({kLose});  // a roll would lose
    if (give_up)
      battle().Trainer_Egg_Giveup();
    else
      battle().Trainer_Egg();
    EXPECT_EQ(battle().State_Taming, B::kTamingUnderWay);
    EXPECT_EQ(battle().Bool_GET_MONSTER, !give_up);
    EXPECT_EQ(count("+Notice_Failed"), give_up ? 1 : 0);
    EXPECT_EQ(newest("Taming_Bye") ? 1 : 0, give_up ? 1 : 0);
  }
}

TEST_F(TamingPhase, TheAutomaticTamingThrowsOrGivesUpWhenTheChoiceOpens) {
  struct Case {
    const char* what;
    int auto_tame;
    int selected_eggs, other_eggs;
    int state;      ///< when the choice has opened
    bool thrown;    ///< a ball follows 0.2 s later
    bool given_up;  ///< the failure notice
  };
  const Case cases[] = {
      {"on, the selected egg in stock", 1, 1, 0, B::kTamingUnderWay, true, false},
      {"on, the selected egg out of stock", 1, 0, 5, B::kTamingUnderWay, false, true},
      {"a value other than 1", 2, 1, 0, B::kTamingChoosing, false, false},
      {"off", 0, 1, 0, B::kTamingChoosing, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fresh();
    drops(kRarity4, true);
    eggs(kElement, c.selected_eggs);
    eggs(kNormalEgg, c.other_eggs);
    settings::AUTO_TAME.set(c.auto_tame);
    open_phase();
    run_to(phase + B::kTamingMonsterAfter + B::kTamingChoiceAfter - kFrame);
    EXPECT_EQ(battle().State_Taming, B::kTamingArriving);
    run_to(phase + B::kTamingMonsterAfter + B::kTamingChoiceAfter + kFrame);
    EXPECT_EQ(battle().State_Taming, c.state);
    EXPECT_EQ(count("+Notice_Failed"), c.given_up ? 1 : 0);
    if (c.given_up) {
      EXPECT_FALSE(battle().Bool_GET_MONSTER);
    }
    run_to(now() + 0.25);
    EXPECT_EQ(static_cast<bool>(newest("Taming_Ball")), c.thrown);
  }
}

TEST_F(TamingPhase, WithoutTheSelectedEggTheButtonSaysSoAndTheChoiceStaysOpen) {
  // The battle's info line, on the scene's UI effect player.
  ASSERT_TRUE(UIEF_Battle_Script::instance);
  UIEF_Battle_Script& ui = *UIEF_Battle_Script::instance;
  drops(kRarity4, true);
  eggs(kElement, 0);
  eggs(kNormalEgg, 3);  // other eggs do not stand in for the selected one
  to_choice();
  engine.audio().clear();
  battle().Trainer_Egg();
  EXPECT_EQ(battle().State_Taming, B::kTamingChoosing);
  EXPECT_EQ(ui.Label_Infor_up_Text->text, DataTableManager::Instance->GetLanguageData(218));
  EXPECT_TRUE(ui.OB_InforText_Up_Text->active_self());
  const auto& sounds = engine.audio().events();
  EXPECT_TRUE(std::any_of(sounds.begin(), sounds.end(),
                          [](const eng::AudioEvent& e) { return e.clip == "sfx_error"; }));
  run_to(now() + 3 - kFrame);
  EXPECT_TRUE(ui.OB_InforText_Up_Text->active_self());
  run_to(now() + 3 * kFrame);
  EXPECT_FALSE(ui.OB_InforText_Up_Text->active_self());
  EXPECT_FALSE(newest("Taming_Ball"));
  EXPECT_EQ(manager().Now_Eggs[static_cast<std::size_t>(kNormalEgg)], 3);
}

TEST_F(TamingPhase, TappingTheTamingIconPulsesItAndLeavesATapEffect) {
  ASSERT_TRUE(UIEF_Battle_Script::instance);
  const UIEF_Battle_Script& ui = *UIEF_Battle_Script::instance;
  ASSERT_TRUE(ui.UI_MOVE_TAMING_ICON);
  const eng::ClipPlayer* clips = ui.UI_MOVE_TAMING_ICON->object().find<eng::ClipPlayer>();
  ASSERT_NE(clips, nullptr);
  const std::size_t children = ui.POS_UP->children().size();
  battle().totouch_taming();
  EXPECT_TRUE(clips->is_playing());
  EXPECT_EQ(ui.POS_UP->children().size(), children + 1);  // the tap effect
}

TEST_F(TamingPhase, TheThirdFruitCompletesTheComboAndEveryLaterThrowIsALastShot) {
  drops(kRarity4, false);  // taming key "112"; the normal egg: F = 40, E = 0
  ASSERT_EQ(battle().GET_MONSTER_CHEAT, "112");
  eggs(kNormalEgg, 1);
  to_choice();
  struct Throw {
    int fruit;
    bool thrown;
    bool last_shot;
  };
  const Throw throws[] = {{1, true, false}, {1, true, false}, {2, true, true},
                          {2, true, true},  {1, true, true},  {1, false, false},  // fruit 1 is used up
                          {0, false, false}};                                     // fruit 0 never is in stock
  for (const Throw& t : throws) {
    SCOPED_TRACE(t.fruit);
    const std::string name = "Taming_Fruit_" + std::to_string(t.fruit);
    const eng::Obj before = newest(name);
    battle().Trainer_Throw_Fruit(t.fruit);
    run_to(now() + 0.25);
    const eng::Obj fruit = newest(name);
    ASSERT_EQ(fruit && !(fruit == before), t.thrown);
    if (t.thrown) {
      EXPECT_EQ(fruit->find<Trainer_Taming_Fruit>()->last_shot(), t.last_shot);
    }
  }
  EXPECT_EQ(battle().string_throw, "11221");
  EXPECT_EQ(battle().Fruit_Have, (std::array<int, 3>{0, 0, 1}));
  // The next egg gets C = F / 2: 60 = 40 + 0 + 20 is caught.
  engine.random().script_floats({60});
  battle().Trainer_Egg();
  EXPECT_TRUE(battle().Bool_GET_MONSTER);
}

TEST_F(TamingPhase, AComboMissedAtItsStartNeverCompletes) {
  drops(kRarity4, false);
  eggs(kNormalEgg, 1);
  to_choice();
  for (const int fruit : {2, 1, 1, 2})
    battle().Trainer_Throw_Fruit(fruit);  // "2112" holds "112" but not at its start
  run_to(now() + 0.25);
  EXPECT_FALSE(newest("Taming_Fruit_2")->find<Trainer_Taming_Fruit>()->last_shot());
  engine.random().script_floats({40.5f});
  battle().Trainer_Egg();
  EXPECT_FALSE(battle().Bool_GET_MONSTER);  // 40.5 > 40: no combo share
}

TEST_F(TamingPhase, EitherEndIsFollowedByTheResultThreeSecondsLater) {
  for (const bool give_up : {false, true}) {
    SCOPED_TRACE(give_up ? "given up" : "caught");
    fresh();
    drops(kRarity4, true);
    eggs(kElement, 1);
    to_choice();
    engine.random().script_floats({kWin});
    if (give_up)
      battle().Trainer_Egg_Giveup();
    else
      battle().Trainer_Egg();
    ASSERT_TRUE(run_until([&] { return count(give_up ? "+Notice_Failed" : "+Notice_Caught") == 1; }, 5));
    const double end = now();
    EXPECT_EQ(manager().State_UI, GameScript_Adv_MMS::kStateTaming);
    ASSERT_TRUE(run_until([&] { return manager().State_UI == GameScript_Adv_MMS::kStateCleared; }, 4));
    EXPECT_NEAR(now() - end, 3, kFrame);
  }
}

TEST_F(TamingPhase, AVictoryWithoutAMonsterToTameGoesStraightToTheResult) {
  battle().Bool_TAMING_VIEW_MONSTER = false;
  battle().Check_END_GAME_OR_TAMING();
  EXPECT_EQ(manager().State_UI, GameScript_Adv_MMS::kStateCleared);
  EXPECT_FALSE(ItemManager_InBattle::instance->taming_object());
}

TEST_F(TamingPhase, TheTestSwitchOffersItsMonsterInEveryStage) {
  God_Mode::instance->Bool_Bool_TestMode = true;
  God_Mode::instance->Monster_Drop_Index = 5;
  battle().NowStage = 3;
  for (int mode = 1; mode <= 12; ++mode)
    for (const float search : {kWin, kLose}) {  // the stage's own monster, or the substitute
      SCOPED_TRACE(std::to_string(mode) + (search == kWin ? " found" : " substituted"));
      engine.random().script_floats({kLose, kLose, kLose, search, kWin});
      battle().SetDrop_Items_Data(mode, 3);
      EXPECT_TRUE(battle().Bool_TAMING_VIEW_MONSTER);
      EXPECT_EQ(battle().GET_MONSTER_INDEX, 5);
    }
}

TEST_F(TamingPhase, AnElementalEggIsUsedOnlyWhenEggsOfElementsAreInUseAndOneIsHeld) {
  drops(kRarity4, true);
  struct Case {
    int egg_use_on, held, monster;
    bool used;
  };
  for (const Case& c : {Case{0, 1, kRarity4, true}, Case{1, 1, kRarity4, false}, Case{0, 0, kRarity4, false},
                        Case{0, 1, 0, false}}) {
    SCOPED_TRACE(std::to_string(c.egg_use_on) + " " + std::to_string(c.held) + " " +
                 std::to_string(c.monster));
    settings::EGG_USE_ON.set(c.egg_use_on);
    record().Egg_Have[kElement] = c.held;
    battle().GET_MONSTER_INDEX = c.monster;
    EXPECT_EQ(battle().Bool_Check_Use_Elemental_Egg(kElement), c.used);
  }
}

}  // namespace
}  // namespace rvd

namespace rvd {
namespace {

TEST_F(TamingPhase, TheSceneShowsTheDiscoveryThenTheLootNoticeOfTheMonsterWithoutAnError) {
  FeedbackTemplates::set_templates(*EffectManager::instance);  // the scene's own notices
  drops(kRarity4, true);
  eggs(kElement, 1);
  engine.log().clear();
  to_choice();
  const std::string name = DataBaseScript_QEL::instance->Get_String_Equipment_Name(0, kRarity4);
  const eng::Obj discovered = newest("Discovered_Monster");
  ASSERT_TRUE(discovered);
  EXPECT_EQ(discovered->find<UIPOPUP_INGAME_GETEQ>()->Label_Name->text, name);
  EXPECT_FALSE(newest("Loot_Monster"));
  engine.random().script_floats({kWin});
  battle().Trainer_Egg();
  ASSERT_TRUE(run_until([&] { return static_cast<bool>(newest("Loot_Monster")); }, 5));
  const UIPOPUP_INGAME_GETEQ& loot = *newest("Loot_Monster")->find<UIPOPUP_INGAME_GETEQ>();
  EXPECT_EQ(loot.EQ_INDEX, kRarity4);
  EXPECT_EQ(loot.Label_Name->text, name);
  EXPECT_EQ(engine.log().count(eng::Level::Error), 0u);
}

}  // namespace
}  // namespace rvd
