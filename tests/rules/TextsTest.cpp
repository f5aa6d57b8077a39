// The words the screens show: ability triples, names by number, dungeon and grade names, hero stat
// effects and the graded wordings of chances, speeds and drop chances.
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>

#include "RulesScene.hpp"

namespace rvd {
namespace {

using testing::kEnglish;
using testing::kRussian;
using testing::RulesScene;
using Triple = std::array<std::string, 3>;

// Every comparison with NaN is false, so a chain of upper limits falls through to its last branch.
// The tests below pin that branch as the result for NaN.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST_F(RulesScene, AbilityTriplesAtTheirBoundaries) {
  struct Case {
    int index;
    Triple text;
  };
  // From 28 on, the indexes form three runs of five, one place per element: attack (text 161), HP
  // (528) and defence (527), with the element's name in brackets. So 30 is the third element and
  // reads 404. Indexes outside 1 to 42 give text 1 without sign or unit.
  const Case cases[] = {
      {1, {"t161", "+", ""}},         {2, {"t161", "+", "%"}},
      {6, {"t528", "+", "%"}},        {9, {"t718", "+", ""}},
      {17, {"t16", "+", "%"}},        {20, {"t299", "+", "%"}},
      {21, {"t870", "+", ""}},        {22, {"DEX", "+", ""}},
      {24, {"t873", "+", ""}},        {25, {"t344", "+", "%"}},
      {26, {"t464(t518)", "+", "%"}}, {27, {"t464(t114)", "+", "%"}},
      {28, {"t161(t402)", "+", ""}},  {30, {"t161(t404)", "+", ""}},
      {32, {"t161(t406)", "+", ""}},  {33, {"t528(t402)", "+", ""}},
      {37, {"t528(t406)", "+", ""}},  {38, {"t527(t402)", "+", ""}},
      {42, {"t527(t406)", "+", ""}},  {0, {"t1", "", ""}},
      {43, {"t1", "", ""}},           {-7, {"t1", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(db->Get_String_Sp_Data(c.index), c.text);
  }
  // Element 0 has a name too, text 407, and is put in the brackets like the others.
  EXPECT_EQ(db->Get_String_Sp_Data_Elemental(5, 0), "t528(t407)");
}

TEST_F(RulesScene, TextsFollowTheLanguageAtEveryCallButDexNeverChanges) {
  // The setting changes after the scene is built, so a text cached at start-up would fail here.
  // DEX is a fixed word and not a table text, which is why it stays the same.
  language(kRussian);
  EXPECT_EQ(db->Get_String_Sp_Data(1)[0], "r161");
  EXPECT_EQ(db->Get_String_Sp_Data(22)[0], "DEX");
  EXPECT_EQ(db->Get_String_Chapter_Name(1), "rn1051");
  language(kEnglish);
  EXPECT_EQ(db->Get_String_Sp_Data(1)[0], "t161");
}

TEST_F(RulesScene, NamesByNumberAndTheirNeutralValues) {
  struct Case {
    const char* what;
    std::string got, want;
  };
  // All the texts are fetched while the array is built, so a lookup that throws ends the test
  // before any row is compared. Out of range, rarities, elements, types and skills give an empty
  // string, while potion abilities and chapters give entry 1 of their texts. Chapter n reads name
  // 1050 + n and skill n name 2000 + n.
  const Case cases[] = {
      {"rare 1", db->Get_String_Rare_Name(1), "t420"},
      {"rare 6", db->Get_String_Rare_Name(6), "t710"},
      {"rare 7", db->Get_String_Rare_Name(7), "t709"},
      {"rare 0", db->Get_String_Rare_Name(0), ""},
      {"rare 8", db->Get_String_Rare_Name(8), ""},
      {"element 0", db->Get_String_Name_Elemental(0), "t407"},
      {"element 1", db->Get_String_Name_Elemental(1), "t402"},
      {"element 5", db->Get_String_Name_Elemental(5), "t406"},
      {"element 6", db->Get_String_Name_Elemental(6), ""},
      {"element -1", db->Get_String_Name_Elemental(-1), ""},
      {"type 0", db->Get_String_Name_MonsterType(0), "t408"},
      {"type 6", db->Get_String_Name_MonsterType(6), "t414"},
      {"type 7", db->Get_String_Name_MonsterType(7), ""},
      {"potion ability 1", db->Get_String_Potion_Ability_Name(1), "t828"},
      {"potion ability 5", db->Get_String_Potion_Ability_Name(5), "t119"},
      {"potion ability 7", db->Get_String_Potion_Ability_Name(7), "t1"},
      {"potion ability -1", db->Get_String_Potion_Ability_Name(-1), "t1"},
      {"seconds", db->Get_String_Text_Sec(), "t250"},
      {"chapter 1", db->Get_String_Chapter_Name(1), "n1051"},
      {"chapter 15", db->Get_String_Chapter_Name(15), "n1065"},
      {"chapter 0", db->Get_String_Chapter_Name(0), "n1"},
      {"chapter 16", db->Get_String_Chapter_Name(16), "n1"},
      {"skill 7", db->Get_String_Skill_Name(7), "n2007"},
      {"skill 0", db->Get_String_Skill_Name(0), ""},
      {"skill without a row", db->Get_String_Skill_Name(99), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.got, c.want);
  }
}

TEST_F(RulesScene, PotionNamesAndEffectNames) {
  // Both arrays are indexed by potion number, 0 to 6. Potions 2 and 3 share one effect text but
  // have different names, so the effect text alone cannot tell them apart.
  const char* names[] = {"t955", "t956", "t955 (t376)", "t955 (t377)", "t957", "t118 t88", "t825 t88"};
  const char* effects[] = {"t722",        "t723 (t464)", "t722 (t464)", "t722 (t464)",
                           "t724 (t464)", "t883 (t464)", "t674 (t464)"};
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(db->Get_String_Potion_Name(i), names[i]);
    EXPECT_EQ(db->Get_String_Potion_Infor_Name(i), effects[i]);
  }
  for (int other : {-1, 7}) {
    EXPECT_EQ(db->Get_String_Potion_Name(other), "");
    EXPECT_EQ(db->Get_String_Potion_Infor_Name(other), "");
  }
}

TEST_F(RulesScene, DungeonNamesWithAndWithoutAStage) {
  struct Case {
    int mode, stage;
    bool with;
    const char* name;
  };
  // Modes 5 and 10 count floors and add an F. Mode 9 reads its stage as an adventurer grade: stage
  // 12 gives the number, then the grade name with its cycle mark. Mode 11 never shows a stage, and
  // modes outside 1 to 12 give an empty name.
  const Case cases[] = {
      {1, 7, true, "t63 7"},
      {1, 7, false, "t63"},
      {2, 3, true, "t863 3"},
      {3, 3, true, "t862 3"},
      {4, 3, true, "t922 3"},
      {5, 7, true, "t535 7F"},
      {5, 7, false, "t535"},
      {6, 2, true, "t998 2"},
      {7, 2, true, "t534 2"},
      {8, 2, true, "t974 2"},
      {9, 3, true, "3.t1022 - t1019"},
      {9, 12, true, "12.t1020(t99) - t1019"},
      {9, 3, false, "t1019"},
      {10, 40, true, "t537 40F"},
      {10, 40, false, "t537"},
      {11, 7, true, "t1030"},
      {11, 7, false, "t1030"},
      {12, 5, true, "t1204 5"},
      {12, 5, false, "t1204"},
      {0, 1, true, ""},
      {13, 1, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mode) + "/" + std::to_string(c.stage) + (c.with ? " with stage" : ""));
    EXPECT_EQ(db->Get_String_Dungeon_Name(c.mode, c.stage, c.with), c.name);
  }
}

TEST_F(RulesScene, AdventurerGradeNamesAcrossTheirCycles) {
  struct Case {
    int grade;
    const char* name;
  };
  // The names repeat every 11 grades: the first cycle is bare, the second adds text 99 and the
  // third text 116. Grade 20 is 20 - 11 = 9, so it reads 424 with the mark of the second cycle.
  // From 34 on the names are bare again, so 34 reads like 1. Grades of 0 and below give text 41.
  const Case cases[] = {
      {-3, "t41"},         {0, "t41"},         {1, "t1020"},       {8, "t1027"},      {9, "t424"},
      {10, "t710"},        {11, "t709"},       {12, "t1020(t99)"}, {20, "t424(t99)"}, {22, "t709(t99)"},
      {23, "t1020(t116)"}, {33, "t709(t116)"}, {34, "t1020"},      {44, "t709"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.grade);
    EXPECT_EQ(db->Get_String_Advanturer_Grade(c.grade), c.name);
  }
}

TEST_F(RulesScene, WorldLabelsOfTheMapScreen) {
  // The first argument counts from 0 and is shown from 1. It matters only when the second argument
  // is 0; 1 and 2 select fixed texts, and 3 gives a literal word that does not go through the
  // language table.
  EXPECT_EQ(db->Get_String_Wolrd_Name(0, 0), "t995 - 1");
  EXPECT_EQ(db->Get_String_Wolrd_Name(4, 0), "t995 - 5");
  EXPECT_EQ(db->Get_String_Wolrd_Name(4, 1), "t1032");
  EXPECT_EQ(db->Get_String_Wolrd_Name(4, 2), "t1033");
  EXPECT_EQ(db->Get_String_Wolrd_Name(4, 3), "World");
}

TEST_F(RulesScene, HeroStatEffectTexts) {
  struct Case {
    int stat, effect;
    Triple text;
  };
  // The parts are name, sign and unit. Only the first effect of stat 2 has no sign, which matches
  // its value text. Stats outside 0 to 3 give three empty parts, not the text 1 that unknown
  // ability indexes give.
  const Case cases[] = {
      {0, 0, {"t161(t464)", "+", ""}},
      {0, 1, {"t715", "+", ""}},
      {1, 0, {"t698(t464)", "+", "%"}},
      {1, 1, {"t952(t464)", "+", "%"}},
      {2, 0, {"t883(t464)", "", "%"}},
      {2, 7, {"t953(t464)", "+", "%"}},
      {3, 0, {"t14(t464)", "+", ""}},
      {3, 1, {"t719(t464)", "+", ""}},
      {4, 0, {"", "", ""}},
      {-1, 1, {"", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.stat) + "/" + std::to_string(c.effect));
    EXPECT_EQ(db->Get_String_Stat_Data(c.stat, c.effect), c.text);
    // The name lookup has to stay equal to the first part of the triple, so a changed wording must
    // reach both.
    EXPECT_EQ(db->Get_String_Stat_Data_Name(c.stat, c.effect), c.text[0]);
  }
}

TEST_F(RulesScene, ChanceBandsAtTheirEdges) {
  struct Case {
    float chance;
    int band;
    const char* wording;
    eng::Color color;
    const char* tag;
  };
  const eng::Color orange = eng::Color::rgb255(199, 119, 0);
  // The upper edges 1, 10, 25, 50 and 75 belong to the lower band: 1.0 is band 1 and 1.01 band 2.
  // Bands 4 to 6 share one wording and differ only in colour. The colour and the text tag come
  // from separate palettes, so band 2 is orange in one and FF6262 in the other; changing one does
  // not change the other.
  const Case cases[] = {
      {-5.0f, 1, "t917", eng::Color::rgb255(255, 0, 0), "[FF0000]"},
      {1.0f, 1, "t917", eng::Color::rgb255(255, 0, 0), "[FF0000]"},
      {1.01f, 2, "t916", orange, "[FF6262]"},
      {10.0f, 2, "t916", orange, "[FF6262]"},
      {10.5f, 3, "t915", eng::Color::rgb255(255, 255, 255), "[FFFFFF]"},
      {25.0f, 3, "t915", eng::Color::rgb255(255, 255, 255), "[FFFFFF]"},
      {50.0f, 4, "t914", eng::Color::rgb255(0, 255, 0), "[99FF66]"},
      {50.01f, 5, "t914", eng::Color::rgb255(0, 255, 255), "[00D5FF]"},
      {75.0f, 5, "t914", eng::Color::rgb255(0, 255, 255), "[00D5FF]"},
      {75.5f, 6, "t914", eng::Color::rgb255(255, 0, 255), "[C700FF]"},
      {kNaN, 6, "t914", eng::Color::rgb255(255, 0, 255), "[C700FF]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chance);
    EXPECT_EQ(db->Get_Numb_Persent_Name_int(c.chance), c.band);
    EXPECT_EQ(db->Get_String_Persent_Name(c.chance), c.wording);
    EXPECT_EQ(db->Get_Color_Persent_Name(c.chance), c.color);
    EXPECT_EQ(db->Get_String_Color_Persent_Name(c.chance), c.tag);
  }
}

TEST_F(RulesScene, IncreaseAndAttackSpeedWordings) {
  struct Case {
    float value;
    const char* wording;
  };
  // Here the edges belong to the upper step: 1.0 and 50.0 already take the next wording, the
  // reverse of the chance bands.
  const Case ups[] = {{-1.0f, "t41"},  {0.99f, "t41"},  {1.0f, "t915"},
                      {49.9f, "t915"}, {50.0f, "t914"}, {kNaN, "t914"}};
  for (const Case& c : ups) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(db->Get_String_Up_Text(c.value), c.wording);
  }
  // These edges are inclusive again: 0.1, 0.2, 0.3 and 0.4 are the last values of their steps, and
  // 0.41 falls into the open last one.
  const Case speeds[] = {{0.0f, "t734"}, {0.1f, "t734"}, {0.15f, "t733"}, {0.2f, "t733"},
                         {0.3f, "t732"}, {0.4f, "t731"}, {0.41f, "t730"}, {kNaN, "t730"}};
  for (const Case& c : speeds) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(db->Get_String_Attack_Speed_Name(c.value), c.wording);
  }
}

TEST_F(RulesScene, DropChanceTypesWordingsAndColours) {
  struct Case {
    float chance;
    int type;
    const char* wording;
    eng::Color color;
  };
  // The type number falls as the chance rises: up to 1 is type 6, up to 5 is 5, up to 10 is 4, up
  // to 25 is 3, up to 99 is 2, and above that 1. The wording is text 1288 + type, so type 6 asks
  // for 1294; a missing text gives an empty string rather than an error.
  const Case cases[] = {
      {0.5f, 6, "", eng::Color::rgb255(255, 0, 0)},  // the fixture has no text 1294
      {1.0f, 6, "", eng::Color::rgb255(255, 0, 0)},
      {1.5f, 5, "t1293", eng::Color::rgb255(255, 140, 140)},
      {5.0f, 5, "t1293", eng::Color::rgb255(255, 140, 140)},
      {10.0f, 4, "t1292", eng::Color::rgb255(255, 65, 65)},
      {25.0f, 3, "t1291", eng::Color::rgb255(255, 255, 255)},
      {99.0f, 2, "t1290", eng::Color::rgb255(160, 255, 160)},
      {99.5f, 1, "t1289", eng::Color::rgb255(100, 255, 88)},
      {kNaN, 1, "t1289", eng::Color::rgb255(100, 255, 88)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chance);
    EXPECT_EQ(etc->Get_Drop_Text_Type(c.chance), c.type);
    EXPECT_EQ(etc->Get_String_Drop_Persent_Text(c.chance), c.wording);
    EXPECT_EQ(etc->Get_Color_Drop_Persent_Text(c.chance), c.color);
  }
  // The shared instance must be the component of the current scene, since code that goes through
  // it would otherwise work on another object.
  EXPECT_EQ(Database_Etc::instance.get(), etc);
}

}  // namespace
}  // namespace rvd
