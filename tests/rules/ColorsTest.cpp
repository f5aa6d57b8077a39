// Colours by grade, element, item kind, adventurer grade and world, the fixed palette, colour tags
// and the sprite names built from fixed prefixes.
#include <gtest/gtest.h>

#include <string>

#include "RulesScene.hpp"

namespace rvd {
namespace {

using eng::Color;
using testing::RulesScene;

// White doubles as the fallback in these tests: most indexes outside a table are expected to give
// it, so a white result can mean either a real white entry or no entry at all.
const Color kWhite = Color::rgb255(255, 255, 255);
// Written as floats because 0.5 is 127.5 / 255, which no whole-number rgb255 component can
// express.
const Color kGray{0.5f, 0.5f, 0.5f, 1.0f};

// One index is run through both colour tables at once, so each row holds two independent
// expectations, and a row such as 6 has a grade colour but no element colour.
TEST_F(RulesScene, GradeAndElementColours) {
  struct Case {
    int n;
    Color grade, element;
  };
  // Elements 1 to 5 have a colour and the other indexes tried are white. Grades are not a plain
  // range: 7 and 11 share one orange, while 8, which lies between them, is white. A simple upper
  // bound on the grade would therefore break either row 8 or row 11.
  const Case cases[] = {
      {0, kWhite, kWhite},
      {1, kWhite, Color::rgb255(255, 100, 0)},
      {2, Color::rgb255(0, 255, 0), Color::rgb255(0, 160, 255)},
      {3, Color::rgb255(0, 160, 255), Color::rgb255(0, 255, 12)},
      {4, Color::rgb255(255, 0, 0), Color::rgb255(255, 248, 0)},
      {5, Color::rgb255(255, 0, 255), Color::rgb255(201, 0, 170)},
      {6, Color::rgb255(255, 235, 4), kWhite},
      {7, Color::rgb255(255, 164, 0), kWhite},
      {8, kWhite, kWhite},
      {11, Color::rgb255(255, 164, 0), kWhite},
      {-1, kWhite, kWhite},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    EXPECT_EQ(db->Get_Color_By_Star(c.n), c.grade);
    // The two grade getters must stay in step: both are held to the same expected column, so
    // changing one table alone fails here.
    EXPECT_EQ(db->Get_Color_Star(c.n), c.grade);
    EXPECT_EQ(db->Get_Color_Elemental_By_Numb(c.n), c.element);
  }
  // Alpha is always full; components are value / 255.
  EXPECT_EQ(db->Get_Color_By_Star(3).a, 1.0f);
  // Grade 3 is (0, 160, 255), so blue is 255 / 255 = 1 and green is 160 / 255. These comparisons
  // are exact, with no tolerance.
  EXPECT_EQ(db->Get_Color_By_Star(3).b, 1.0f);
  EXPECT_EQ(db->Get_Color_By_Star(3).g, 160.0f / 255.0f);
}

TEST_F(RulesScene, ItemColoursByKindMaterialAndMonster) {
  struct Case {
    const char* what;
    Color got, want;
  };
  // The getters run while this table is being built, before the loop starts, so the trace names
  // only a failed comparison. Zero and negative materials are grey, but a positive material
  // without a row is white. Monster 3 takes the colour of its element 2, and material 5 the colour
  // of grade 4, so both follow the tables checked in the previous test. Kind 0 defers to the
  // material, while kinds 1 to 5 keep their own colour even with material 0, which would otherwise
  // be grey.
  const Case cases[] = {
      {"monster 3 (element 2)", db->Get_Color_Monster(3), Color::rgb255(0, 160, 255)},
      {"monster 0", db->Get_Color_Monster(0), kWhite},
      {"monster without a row", db->Get_Color_Monster(99), kWhite},
      {"material 0", db->Get_Color_Material(0), kGray},
      {"material -2", db->Get_Color_Material(-2), kGray},
      {"material 1 (rare 1)", db->Get_Color_Material(1), kWhite},
      {"material 5 (rare 4)", db->Get_Color_Material(5), Color::rgb255(255, 0, 0)},
      {"material without a row", db->Get_Color_Material(77), kWhite},
      {"kind 0 material 5", db->Get_Color_By_Item_Type(0, 5), Color::rgb255(255, 0, 0)},
      {"kind 0 material 0", db->Get_Color_By_Item_Type(0, 0), kGray},
      {"gold", db->Get_Color_By_Item_Type(1, 0), Color::rgb255(255, 235, 4)},
      {"gem", db->Get_Color_By_Item_Type(2, 0), Color::rgb255(0, 255, 255)},
      {"ruby", db->Get_Color_By_Item_Type(3, 0), Color::rgb255(255, 0, 0)},
      {"boss coin", db->Get_Color_By_Item_Type(4, 0), Color::rgb255(255, 0, 255)},
      {"exp stone", db->Get_Color_By_Item_Type(5, 0), Color::rgb255(0, 255, 0)},
      {"kind 6", db->Get_Color_By_Item_Type(6, 0), kWhite},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.got, c.want);
  }
}

TEST_F(RulesScene, AdventurerGradeColoursRunOnTheCycleOfEleven) {
  struct Case {
    int grade;
    Color color;
  };
  // Grades above 11 wrap onto 1 to 11 and never onto 0: 12 gives 1, 20 gives 9, and 45 = 4 x 11 +
  // 1 gives 1. Grade 22 is the edge case, since a plain remainder would be 0 and white, whereas
  // (22 - 1) % 11 + 1 = 11 gives the orange expected here. Grades 0 and -1 stay outside the cycle.
  const Case cases[] = {
      {-1, kWhite},
      {0, kWhite},
      {1, Color::rgb255(217, 144, 127)},
      {2, Color::rgb255(115, 115, 115)},
      {3, Color::rgb255(140, 140, 148)},
      {4, Color::rgb255(217, 184, 140)},
      {5, Color::rgb255(154, 179, 196)},
      {6, Color::rgb255(103, 176, 135)},
      {7, Color::rgb255(206, 206, 206)},
      {8, Color::rgb255(121, 154, 181)},
      {9, Color::rgb255(255, 0, 255)},
      {10, Color::rgb255(255, 235, 4)},
      {11, Color::rgb255(255, 164, 0)},
      {12, Color::rgb255(217, 144, 127)},
      {20, Color::rgb255(255, 0, 255)},
      {22, Color::rgb255(255, 164, 0)},
      {45, Color::rgb255(217, 144, 127)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.grade);
    EXPECT_EQ(db->Get_Color_Advanturer_Grade(c.grade), c.color);
  }
}

TEST_F(RulesScene, WorldColoursPaletteAndColourTags) {
  // The first argument stays at 3 throughout, so these lines pin only the effect of the second: 1
  // and 2 select a colour, while 0 and 9 fall back to white.
  EXPECT_EQ(db->Get_Color_Wolrd(3, 0), kWhite);
  EXPECT_EQ(db->Get_Color_Wolrd(3, 1), Color::rgb255(255, 235, 4));
  EXPECT_EQ(db->Get_Color_Wolrd(3, 2), Color::rgb255(0, 255, 255));
  EXPECT_EQ(db->Get_Color_Wolrd(3, 9), kWhite);

  struct Fixed {
    const char* what;
    Color got, want;
  };
  // The greys are separate values: the tab-off grey is the exact 0.5 one, not the 109 of the plain
  // grey entry.
  const Fixed palette[] = {
      {"orange", db->Get_Color_Orange(), Color::rgb255(199, 119, 0)},
      {"brown", db->Get_Color_Brown(), Color::rgb255(181, 112, 82)},
      {"gray", db->Get_Color_Gray(), Color::rgb255(109, 109, 109)},
      {"green", db->Get_Color_Green(), Color::rgb255(0, 219, 74)},
      {"green dark", db->Get_Color_Green_Dark(), Color::rgb255(32, 131, 0)},
      {"gray dark", db->Get_Color_Gray_Dark(), Color::rgb255(68, 68, 68)},
      {"gray text", db->Get_Color_Gray_Text(), Color::rgb255(193, 193, 193)},
      {"tab on", db->Get_Color_Btn_On(), Color::rgb255(255, 164, 0)},
      {"tab off", db->Get_Color_Btn_Off(), kGray},
  };
  for (const Fixed& f : palette) {
    SCOPED_TRACE(f.what);
    EXPECT_EQ(f.got, f.want);
  }

  // Tags carry red, green and blue as six hex digits in square brackets. Their shades are
  // independent of the palette above: the orange tag FF6F00 is (255, 111, 0), but the palette
  // orange is (199, 119, 0).
  EXPECT_EQ(db->Get_String_Color_Parts_Red(), "[FF0000]");
  EXPECT_EQ(db->Get_String_Color_Parts_Red_Low(), "[FF6262]");
  EXPECT_EQ(db->Get_String_Color_Parts_Orange(), "[FF6F00]");
  EXPECT_EQ(db->Get_String_Color_Parts_Green(), "[99FF66]");
  EXPECT_EQ(db->Get_String_Color_Parts_Blue(), "[00D5FF]");
  EXPECT_EQ(db->Get_String_Color_Parts_Pupple(), "[C700FF]");
  EXPECT_EQ(db->Get_String_Color_Parts_White(), "[FFFFFF]");
}

TEST_F(RulesScene, SpriteNamesFromFixedPrefixes) {
  struct Case {
    // Holding the result as std::string makes the comparison below one of text; with two const
    // char* values EXPECT_EQ would compare addresses.
    std::string got;
    const char* want;
  };
  // The numeric cut-offs are inclusive: a range of 4.0 already counts as ranged and 3.99 does not,
  // both for the attack icon and for the suffix of monster type 1. Type 3 has no suffix at the
  // range tried. The soul icon of monster 3 ends in 5, so its number is not the monster index. An
  // unknown item kind or game speed gives an empty name, whereas an unmatched star count gives
  // plain SetStar.
  const Case cases[] = {
      {db->Get_Item_Sprite_Name(0, 12), "m12"},
      {db->Get_Item_Sprite_Name(1, 0), "Icon_Gold"},
      {db->Get_Item_Sprite_Name(2, 0), "Icon_Gem"},
      {db->Get_Item_Sprite_Name(3, 0), "Icon_Ruby"},
      {db->Get_Item_Sprite_Name(4, 0), "Icon_Bcoin"},
      {db->Get_Item_Sprite_Name(5, 0), "Icon_ExpStone"},
      {db->Get_Item_Sprite_Name(6, 0), ""},
      {db->Get_Sprite_Monster_Soul(3), "Icon_Soul_5"},
      {db->Get_Sprite_Monster_Soul(0), "Icon_Soul_0"},
      {db->Get_Sprite_Name_Sp(17), "sp_icon_17"},
      {sp->Get_Sprite_Name_Sp(17), "sp_icon_17"},
      {db->Get_Sprite_Name_Elemental(4), "ele_4"},
      {db->Get_Sprite_Name_Icon_Monster_Type(1, 3.99f), "Icon_mm_type_1_0"},
      {db->Get_Sprite_Name_Icon_Monster_Type(1, 4.0f), "Icon_mm_type_1_1"},
      {db->Get_Sprite_Name_Icon_Monster_Type(3, 1.0f), "Icon_mm_type_3"},
      {db->Get_Sprite_Name_Icon_Monster_Attack_Range(3.99f), "Icon_w_Atk_Melee"},
      {db->Get_Sprite_Name_Icon_Monster_Attack_Range(4.0f), "Icon_w_Atk_Range"},
      {db->Get_String_Sprite_Bg_By_Rare(6), "Flame_bg_6"},
      {db->Get_String_Sprite_Star_Name_By_Rare(2), "star_full_2"},
      {db->Get_Sprite_Key(7), "Key_7"},
      {db->Get_Sprite_Potion(3), "po3"},
      {db->Get_Sprite_Egg(2), "Egg_2"},
      {db->Get_Sprite_Egg_Normal(2), "Egg_n_2"},
      {db->Get_String_Btn_On_Off(true), "Btn_On"},
      {db->Get_String_Btn_On_Off(false), "Btn_Off"},
      {db->Get_String_Btn_Tap_On_Off(true), "Btn_Green_On"},
      {db->Get_String_Btn_Tap_On_Off(false), "Btn_Gray_Off"},
      {db->Get_String_Btn_Tap_GameSpeed(0), "Btn_Gray_Off"},
      {db->Get_String_Btn_Tap_GameSpeed(1), "Btn_Green_On"},
      {db->Get_String_Btn_Tap_GameSpeed(2), "Btn_Blue_On"},
      {db->Get_String_Btn_Tap_GameSpeed(3), ""},
      {db->Get_String_Star_Send(2), "SetStar"},
      {db->Get_String_Star_Send(3), "SetStar_Rare"},
      {db->Get_String_Star_Send(4), "SetStar_Unique"},
      {db->Get_String_Star_Send(5), "SetStar_Legend"},
      {db->Get_String_Star_Send(6), "SetStar"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.want);
    EXPECT_EQ(c.got, c.want);
  }
}

}  // namespace
}  // namespace rvd
