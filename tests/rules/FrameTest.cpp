// The rules services as scene components: how they are reached, their limits, the condition values
// they cache when they start, the element-bound ability indexes and the per-slot switches.
#include <gtest/gtest.h>

#include "RulesScene.hpp"
#include "engine/io/Assets.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/io/Prefs.hpp"

namespace rvd {
namespace {

using testing::kEnglish;
using testing::kFrame;
using testing::kRussian;
using testing::RulesScene;
using testing::RulesSceneByHand;

// Separates what holds as soon as the components exist from what their start fills in. The static
// references and default limits are there at once, while the damage cap rises from 1000 to 10000
// and the switch keys get their names only with the first engine step.
TEST_F(RulesSceneByHand, LimitsHoldTheirDefaultsAndTheItemCountsWaitForTheScene) {
  build(/*start=*/false);
  EXPECT_EQ(DataBaseScript::instance.get(), db);
  EXPECT_EQ(DataBaseScript_QEL::instance.get(), qel);
  // The item counts stay zero until a scene or the editor values set them, so code that uses them
  // as upper bounds finds no items before that.
  for (int n : db->MAX_EQ_INDEX) EXPECT_EQ(n, 0);
  EXPECT_EQ(db->MAX_HERO_LV, 100);
  EXPECT_EQ(db->MAX_SKINCL_INDEX, 66);
  EXPECT_EQ(db->MAX_P_SKILL_INDEX, 26);
  EXPECT_EQ(db->Max_Repeat_Quest_Inven, 8);
  EXPECT_EQ(db->max_damage_condition_dot(), 1000);
  EXPECT_EQ(db->Get_Condition_Vamfire_Heal_Persent, 10.0f);
  EXPECT_EQ(qel->MAX_INDEX_MONSTER, 125);
  EXPECT_EQ(qel->String_Auto_Potion[0], "");
  engine.step(kFrame);
  EXPECT_EQ(db->max_damage_condition_dot(), 10000);
  EXPECT_EQ(qel->String_Auto_Potion[0], "AUTOPOTION_0");
}

// The fixture rows encode their own number: row n holds 1 + n/100 as hit factor and 2 + n/100 as
// dot factor. Row 21 therefore reads 1.21 and row 50 reads 2.5, and a cache shifted by one entry
// would show up at once.
TEST_F(RulesScene, StartCachesTheConditionFactorsAndValues) {
  // Entry 0 names no condition and is the neutral factor; 1..50 come from the rows.
  EXPECT_EQ(db->cached_condition_added_hit_dam(0), 1.0f);
  EXPECT_EQ(db->cached_condition_dot_dam(0), 1.0f);
  EXPECT_EQ(db->cached_condition_added_hit_dam(21), 1.21f);
  EXPECT_EQ(db->cached_condition_dot_dam(50), 2.5f);
  EXPECT_EQ(db->Get_Condition_Skill_Gauge_Down, 30.0f);
  // The float twin is the percent value times 0.01f. The expectation repeats that product because
  // the comparison is exact.
  EXPECT_EQ(db->Get_Condition_Skill_Gauge_Down_Float, 30.0f * 0.01f);
  EXPECT_EQ(db->Get_Condition_Vamfire_Heal_Persent, 15.0f);
  EXPECT_EQ(db->Get_Condition_Vamfire_Heal_Persent_Float, 15.0f * 0.01f);
  EXPECT_EQ(db->Get_Condition_Heal_Persent_Ins, 25.0f);
  EXPECT_EQ(db->Get_Condition_Heal_Plus_Ins, 40.0f);
  EXPECT_FALSE(engine.log().contains("no condition rows"));
}

TEST_F(RulesScene, ConditionLookupsAnswerNumbersWithoutARowNeutrally) {
  struct Case {
    int condition;
    float hit, dot;
    int etc;
  };
  // These lookups take a condition number directly instead of reading the caches. Without a row,
  // the factors fall back to 1, which leaves a multiplied damage unchanged, and the extra value
  // falls back to 0. The cases cover both sides of the range 1..50 and a number far beyond it.
  const Case cases[] = {
      {1, 1.01f, 2.01f, 0}, {22, 1.22f, 2.22f, 15}, {0, 1, 1, 0},
      {-4, 1, 1, 0},        {51, 1, 1, 0},          {1 << 30, 1, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.condition);
    EXPECT_EQ(db->Get_Condition_Added_Hit_Dam_by_sp_index(c.condition), c.hit);
    EXPECT_EQ(db->Get_Condition_Dot_Dam_by_sp_index(c.condition), c.dot);
    EXPECT_EQ(db->Get_Data_Sp_Condition_Etc_Value(c.condition), c.etc);
  }
  // The caches are arrays of 51: a condition number from a packet outside them reads 1.
  for (int outside : {-1, 51, 1 << 30}) {
    EXPECT_EQ(db->cached_condition_added_hit_dam(outside), 1.0f);
    EXPECT_EQ(db->cached_condition_dot_dam(outside), 1.0f);
  }
}

TEST_F(RulesSceneByHand, MissingConditionRowsAreLoggedAndReadAsNeutral) {
  std::string short_table =
      "KEY,NAME,NAME_INT,INFOR_INT,Duration_Time,ATK,DEF,AS,MS,SKILL_SPD,ADDED_DAM_HIT,ADDED_DAM_DOT,ETC_"
      "Value,String_Etc";
  // Builds rows 1 to 20 only, with hit factor 3, dot factor 4 and extra value 9. These differ from
  // the neutral values, so a row that was read can be told from one that was missing.
  for (int i = 1; i <= 20; ++i) short_table += "\n" + std::to_string(i) + ",c,0,0,5,0,0,0,0,0,3,4,9,-";
  // The table has to be replaced before build(), since the start reads the rows into the caches.
  engine.assets().put_text("tables/csv_Condition.csv", short_table);
  build();
  EXPECT_TRUE(engine.log().contains("no condition rows 21 22 23"));
  EXPECT_EQ(db->cached_condition_added_hit_dam(20), 3.0f);
  EXPECT_EQ(db->cached_condition_added_hit_dam(21), 1.0f);
  EXPECT_EQ(db->cached_condition_dot_dam(50), 1.0f);
  // A missing row leaves 0 here, not the default of 10 that the field holds before the start.
  EXPECT_EQ(db->Get_Condition_Vamfire_Heal_Persent, 0.0f);
  EXPECT_EQ(db->Get_Condition_Skill_Gauge_Down_Float, 0.0f);
  EXPECT_EQ(db->max_damage_condition_dot(), 10000);
}

TEST_F(RulesScene, ElementBoundAbilityIndexesMapToTheirElement) {
  struct Case {
    int index, element;
  };
  // Indexes 28 to 42 form three blocks of five, each running through elements 1 to 5, so 28, 33
  // and 38 all mean element 1 and 32, 37 and 42 mean element 5. Indexes outside the blocks,
  // negative ones included, give 0.
  const Case cases[] = {{27, 0}, {28, 1}, {30, 3}, {32, 5}, {33, 1}, {37, 5},
                        {38, 1}, {42, 5}, {43, 0}, {0, 0},  {-28, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(db->Get_Elemental_by_sp_index(c.index), c.element);
  }
  struct Ele {
    int element, index;
  };
  // The way back leads into the first block only: the index is 27 plus the element. An element
  // outside 1..5 falls back to 28, so the two lookups are not inverse for element 0.
  const Ele eles[] = {{1, 28}, {2, 29}, {5, 32}, {0, 28}, {6, 28}, {-1, 28}};
  for (const Ele& e : eles) {
    SCOPED_TRACE(e.element);
    EXPECT_EQ(db->Get_Ab_Sp_Index_Damup_by_Ele(e.element), e.index);
  }
}

TEST_F(RulesScene, TutorialSwitchesTurnOnTheFirstFourSlotsAndTheTrainer) {
  eng::Prefs& prefs = engine.prefs();
  // Slot 4 gets an explicit 0 to show that the switch does not overwrite it, while slot 5 stays
  // unset to show that no key is created for it.
  prefs.set_int("AUTOPOTION_4", 0);
  prefs.set_int("AUTOSKILL_4", 0);
  qel->Set_Auto_Potion_On();
  for (const char* key :
       {"AUTOPOTION_0", "AUTOPOTION_1", "AUTOPOTION_2", "AUTOPOTION_3", "AUTOPOTION_TRAINER"})
    EXPECT_EQ(prefs.get_int(key), 1) << key;
  EXPECT_EQ(prefs.get_int("AUTOPOTION_4"), 0);
  EXPECT_FALSE(prefs.has("AUTOPOTION_5"));
  // The potion switch must leave the skill switches alone, which can only be checked before the
  // skill call below.
  EXPECT_FALSE(prefs.has("AUTOSKILL_0"));

  qel->Set_Auto_Skill_On();
  for (const char* key : {"AUTOSKILL_0", "AUTOSKILL_1", "AUTOSKILL_2", "AUTOSKILL_3", "AUTOSKILL_TRAINER"})
    EXPECT_EQ(prefs.get_int(key), 1) << key;
  EXPECT_EQ(prefs.get_int("AUTOSKILL_4"), 0);
  EXPECT_FALSE(prefs.has("AUTOSKILL_5"));
  // Key names exist for slots beyond the first four as well, although the tutorial does not write
  // them.
  EXPECT_EQ(qel->String_Auto_Skill[5], "AUTOSKILL_5");
  EXPECT_EQ(qel->String_Auto_Potion_Trainer, "AUTOPOTION_TRAINER");
}

TEST_F(RulesSceneByHand, TutorialSwitchesBeforeTheStartWriteNoEmptyKey) {
  // Before the start the key names are still empty strings, so writing through them would store a
  // preference under the empty key.
  build(/*start=*/false);
  qel->Set_Auto_Potion_On();
  EXPECT_FALSE(engine.prefs().has(""));
}

TEST_F(RulesScene, CachedWordsFollowTheLanguageAtTheNextCheck) {
  language(kEnglish);
  qel->Check_Language_Data();
  EXPECT_EQ(qel->String_Heal, "t827");
  EXPECT_EQ(qel->String_AttackSpeedUp, "t828");
  EXPECT_EQ(qel->String_Coldtime, "t716");
  EXPECT_EQ(qel->String_Sec, "t250");
  EXPECT_EQ(qel->String_ActiveChance, "t890");
  // The expected words are listed by potion ability index, and some abilities share a word. The
  // loop bound comes from the service, so this list must grow with kPotionAbilityWords or the loop
  // reads past its end.
  const char* potions[] = {"t827", "t828", "t827", "t827", "t829", "t119", "t825", "t1", "t1", "t1"};
  for (int i = 0; i < DataBaseScript_QEL::kPotionAbilityWords; ++i)
    EXPECT_EQ(qel->String_Potion_Ability[static_cast<size_t>(i)], potions[i]) << i;

  language(kRussian);
  EXPECT_EQ(qel->String_Heal, "t827");  // cached until the next check
  qel->Check_Language_Data();
  // The same text id now gives the Russian word, so the check reloads words that were already
  // cached.
  EXPECT_EQ(qel->String_Heal, "r827");
  EXPECT_EQ(qel->String_Potion_Ability[9], "r1");
}

// Adding a second service redirects the static reference at once, without an engine step.
// Destroying that service leaves the reference empty: it does not return to the first one, even
// though that still exists.
TEST_F(RulesScene, ALaterServiceTakesOverTheStaticReference) {
  eng::Obj second = engine.create_object("second");
  DataBaseScript& db2 = second->add<DataBaseScript>();
  DataBaseScript_QEL& qel2 = second->add<DataBaseScript_QEL>();
  EXPECT_EQ(DataBaseScript::instance.get(), &db2);
  EXPECT_EQ(DataBaseScript_QEL::instance.get(), &qel2);
  engine.destroy(second);
  EXPECT_FALSE(DataBaseScript::instance);
}

TEST_F(RulesScene, QualityLevelsWriteTheThreeEffectSettings) {
  struct Case {
    int quality, slash, weather, glow;
  };
  // Level 0 turns all three effects off, level 1 leaves only the weather off, and level 2 turns
  // everything on.
  const Case cases[] = {{0, 0, 0, 0}, {1, 1, 0, 1}, {2, 1, 1, 1}};
  eng::Prefs& prefs = engine.prefs();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.quality);
    db->Set_Quality_Setting(c.quality);
    EXPECT_EQ(prefs.get_int("Ef_Slash"), c.slash);
    EXPECT_EQ(prefs.get_int("Ef_Weather"), c.weather);
    EXPECT_EQ(prefs.get_int("Ef_UI_Glow"), c.glow);
  }
  // This relies on the loop above ending with quality 2: all three settings are then 1, so an
  // unknown level that wrote zeros would be noticed.
  for (int other : {3, -1}) {
    db->Set_Quality_Setting(other);  // leaves quality 2's values
    EXPECT_EQ(prefs.get_int("Ef_Slash"), 1);
    EXPECT_EQ(prefs.get_int("Ef_Weather"), 1);
    EXPECT_EQ(prefs.get_int("Ef_UI_Glow"), 1);
  }
}

}  // namespace
}  // namespace rvd
