// The item service in a scene: row lookups, display names, sprite names and frame colours, counts
// over a kind, monster level-ups from experience, the drop gates, and changes through the service.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "ItemsScene.hpp"
#include "scenes/kit/EditorValues.hpp"
#include "engine/io/DebugLog.hpp"
#include "data/record/GameData.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/ItemKindModel.hpp"

namespace rvd {
namespace {

using testing::ItemsScene;

// Each row asks three lookups for one kind and index, so a kind that reads the wrong table shows
// up in rarity, name number or element. The by-monster and by-trainer lookups afterwards treat
// index 0 and missing rows differently from the by-kind ones.
TEST_F(ItemsScene, RowLookupsReadEachKindsTableAndReadEmptyCellsAsRowOne) {
  struct Case {
    int kind, index, rare, name_int, element;
  };
  // Columns are kind, index, rarity, name number and element. Weapon 12 (kind 1) reads 4, 2012 and
  // 1 straight from its fixture row. Kinds 19, 20, 98 and the unknown 42 answer rarity 1, name 1
  // and element 0, while material 11 (kind 99) takes rarity 3 from its row but still answers name
  // 1.
  const Case cases[] = {
      {0, 3, 5, 1003, 1},  {0, 0, 1, 1001, 1},  // index 0 reads monster row 1
      {97, 5, 4, 1005, 0},                      // soul pieces: the monster's row, no element
      {1, 0, 2, 2001, 3},  {1, 12, 4, 2012, 1}, {2, 3, 4, 3003, 1},  {3, 1, 3, 2101, 4},  {3, 5, 6, 2105, 2},
      {13, 5, 3, 4005, 0}, {17, 2, 5, 4702, 0}, {18, 4, 3, 4804, 0}, {15, 7, 7, 2507, 3}, {19, 5, 1, 1, 0},
      {20, 1, 1, 1, 0},    {98, 2, 1, 1, 0},    {99, 11, 3, 1, 0},   {99, 0, 1, 1, 0},    {42, 1, 1, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.index));
    EXPECT_EQ(qel->Get_Equipment_Rare(c.kind, c.index), c.rare);
    EXPECT_EQ(qel->Get_Name_Int_Equipment(c.kind, c.index), c.name_int);
    EXPECT_EQ(qel->Get_Elemental_Eq(c.kind, c.index), c.element);
  }
  // The element reads every index below 2 as row 1; rarity reads only 0 so.
  EXPECT_EQ(qel->Get_Elemental_Eq(3, -4), 4);
  // Helmet 1 has rarity 3, so this 1 is the answer for a missing row and not a read of row 1; the
  // log line confirms that row -4 was looked for.
  EXPECT_EQ(qel->Get_Equipment_Rare(3, -4), 1);
  EXPECT_TRUE(engine.log().contains("ref3Helmet has no row -4"));

  EXPECT_EQ(qel->Get_Elemental_by_mon_index(4), 3);
  EXPECT_EQ(qel->Get_Rare_by_mon_index(6), 7);
  // Index 0 gives 0 here, although Get_Equipment_Rare(0, 0) above answers 1 from monster row 1.
  // Callers can't swap the two lookups for an empty slot.
  EXPECT_EQ(qel->Get_Rare_by_mon_index(0), 0);
  EXPECT_EQ(qel->Get_Elemental_by_trainer_index(3), 1);
  EXPECT_EQ(qel->Get_Rare_by_trainer_index(1), 2);
  EXPECT_EQ(qel->Get_Rare_by_trainer_index(-1), 0);
  EXPECT_EQ(qel->Get_Rare_by_mon_index(77), 0);  // no such row
  EXPECT_TRUE(engine.log().contains("refRividudo has no row 77"));
}

// Weapons, helmets, monsters and charms show "(no.index) " before a text, so weapon 12 with name
// number 2012 becomes "(no.12) n2012". Secret books put the index after text 857 instead, and kind
// 19 shows the adventurer grade string alone.
TEST_F(ItemsScene, DisplayNamesFollowTheKind) {
  struct Case {
    int kind, index;
    std::string want;
  };
  const Case cases[] = {
      {1, 12, "(no.12) n2012"}, {3, 5, "(no.5) n2105"},
      {0, 5, "(no.5) n1005"},   {13, 5, "(no.5) t876"},  // every charm is named by the same word
      {18, 4, "t857 4"},        {19, 3, db->Get_String_Advanturer_Grade(3)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.want);
    EXPECT_EQ(qel->Get_String_Equipment_Name(c.kind, c.index), c.want);
  }
  // The plain monster name carries no number prefix, unlike the same monster shown as equipment of
  // kind 0.
  EXPECT_EQ(qel->Get_String_Monster_Name(5), "n1005");
}

TEST_F(ItemsScene, SpriteNamesFollowTheKindAndTheGrade) {
  // The grades must be written before the table below, because its rows call the service while the
  // array is being built. Grades 2 and 1 put one monster on each side of the point where the
  // sprite name gains "_2".
  record().Eq_0_Mon_Grade[5] = 2;
  record().Eq_0_Mon_Grade[4] = 1;
  struct Case {
    const char* what;
    std::string got, want;
  };
  // The number in the sprite isn't always the index: charm 5 uses its rarity 3, and the soul icon
  // of monster 6 uses its rarity 7. Grade 3 shares the "_2" sprite with grade 2. Index 0 of a
  // monster or trainer gives an empty name.
  const Case cases[] = {
      {"weapon 12", qel->Get_Sprite_Name_Equipment(1, 12), "eq_1_12"},
      {"pet 7", qel->Get_Sprite_Name_Equipment(15, 7), "eq_15_7"},
      {"monster 5", qel->Get_Sprite_Name_Equipment(0, 5), "mm_5"},
      {"monster 0", qel->Get_Sprite_Name_Equipment(0, 0), ""},
      {"souls of 3", qel->Get_Sprite_Name_Equipment(97, 3), "mm_3"},
      {"skin 3", qel->Get_Sprite_Name_Equipment(2, 3), "c_3"},
      {"secret book 4", qel->Get_Sprite_Name_Equipment(18, 4), "tb_4"},
      {"charm 5 (rarity 3)", qel->Get_Sprite_Name_Equipment(13, 5), "eq_charm_3"},
      {"gold", qel->Get_Sprite_Name_Equipment(98, 1), db->Get_Item_Sprite_Name(1, 0)},
      {"material 11", qel->Get_Sprite_Name_Equipment(99, 11), db->Get_Item_Sprite_Name(0, 11)},
      {"trainer 3", qel->Get_Sprite_Name_Trainer(3), "c_3"},
      {"trainer 0", qel->Get_Sprite_Name_Trainer(0), ""},
      {"default -2", qel->Get_Sprite_Name_Monster_Default(-2), ""},
      {"grade 1", qel->Get_Sprite_Name_Monster_by_Grade(5, 1), "mm_5"},
      {"grade 2", qel->Get_Sprite_Name_Monster_by_Grade(5, 2), "mm_5_2"},
      {"grade 3", qel->Get_Sprite_Name_Monster_by_Grade(5, 3), "mm_5_2"},
      {"grade of no monster", qel->Get_Sprite_Name_Monster_by_Grade(0, 3), ""},
      {"player's grade 2", qel->Get_Sprite_Name_Monster_By_PlayerData(5), "mm_5_2"},
      {"player's grade 1", qel->Get_Sprite_Name_Monster_By_PlayerData(4), "mm_4"},
      {"player's monster 0", qel->Get_Sprite_Name_Monster_By_PlayerData(0), ""},
      {"souls icon of 6", qel->Get_Sprite_Name_Soul_by_Monster(6), "Icon_Soul_7"},
      {"souls icon of 0", qel->Get_Sprite_Name_Soul_by_Monster(0), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.got, c.want);
  }
}

TEST_F(ItemsScene, FrameColoursComeFromRarityOrTheKindsOwnColour) {
  // Weapon 12 has rarity 4 and monster 6 rarity 7, so both go through the star colours. The three
  // kinds below pass their index to a colour lookup of their own.
  EXPECT_EQ(qel->Get_Color_Equipment(1, 12), db->Get_Color_Star(4));
  EXPECT_EQ(qel->Get_Color_Equipment(0, 6), db->Get_Color_Star(7));
  EXPECT_EQ(qel->Get_Color_Equipment(19, 3), db->Get_Color_Advanturer_Grade(3));
  EXPECT_EQ(qel->Get_Color_Equipment(98, 2), db->Get_Color_By_Item_Type(2, 0));
  EXPECT_EQ(qel->Get_Color_Equipment(99, 11), db->Get_Color_Material(11));
}

TEST_F(ItemsScene, DropGatesOpenOneLevelApartAroundTheEquipmentUnlock) {
  unlock->LV_0_Equipment_BTN = 5;
  struct Case {
    int level;
    bool equipment, charm;
  };
  // With the unlock at 5, level 4 opens equipment alone, level 5 opens charms as well, and level 3
  // opens neither.
  const Case cases[] = {{3, false, false}, {4, true, false}, {5, true, true}, {9, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    record().playerLevel = c.level;
    EXPECT_EQ(qel->Check_Bool_Drop_Equipment_Lv(), c.equipment);
    EXPECT_EQ(qel->Check_Bool_Drop_Charm_Lv(), c.charm);
  }
}

TEST_F(ItemsScene, TheShippedUnlockLevelsGateDrops) {
  editor::apply(*unlock);
  EXPECT_EQ(unlock->LV_0_Equipment_BTN, editor::LV_0_Equipment_BTN);
  EXPECT_EQ(unlock->LV_UNLOCK_MODE, editor::LV_UNLOCK_MODE);
  // One level below the unlock is where the two gates disagree, so both can be checked against the
  // shipped value with a single player level.
  record().playerLevel = editor::LV_0_Equipment_BTN - 1;
  EXPECT_TRUE(qel->Check_Bool_Drop_Equipment_Lv());
  EXPECT_FALSE(qel->Check_Bool_Drop_Charm_Lv());
}

TEST_F(ItemsScene, CountsOverAKindAreBoundedByItsItemCount) {
  for (int i : {1, 2, 3}) record().Eq_0_Mon_Bool[static_cast<std::size_t>(i)] = true;
  for (int i : {1, 5, 12, 13}) record().Eq_1_Wp_Bool[static_cast<std::size_t>(i)] = true;
  // Until the scene sets the item counts nothing is found.
  EXPECT_EQ(qel->GeT_Total_Number_Monster_Bool_All(), 0);
  EXPECT_EQ(qel->Get_Equipment_Bool_Max_Have(1), 0);

  db->MAX_EQ_INDEX[0] = 6;
  db->MAX_EQ_INDEX[1] = 12;
  // Weapons 1, 5 and 12 count. Weapon 13 is owned too but lies past the item count of 12, so the
  // answer is 3 and not 4; the last index itself is included.
  EXPECT_EQ(qel->Get_Equipment_Bool_Max_Have(1), 3);
  EXPECT_EQ(db->Check_Have_Number_Equipments(1), 3);
  EXPECT_EQ(qel->GeT_Total_Number_Monster_Bool_All(), 3);
  struct Case {
    int element, owned, all;
  };
  // Monsters 1 to 6 have elements 1, 2, 1, 3, 2 and 5, and 1 to 3 are owned. Element 1 therefore
  // gives 2 of 2 and element 2 gives 1 of 2. Element 0 stands for all elements, 3 of 6, and
  // element 4 has no monster.
  const Case cases[] = {{0, 3, 6}, {1, 2, 2}, {2, 1, 2}, {3, 0, 1}, {5, 0, 1}, {4, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.element);
    EXPECT_EQ(qel->GeT_Total_Number_Monster_Bool_by_Elemental(c.element), c.owned);
    EXPECT_EQ(qel->GeT_Total_Max_Number_Monster_by_Elemental(c.element), c.all);
  }
  EXPECT_EQ(qel->Get_Equipment_Bool_Max_Have(25), 0);
  EXPECT_TRUE(engine.log().contains("MAX_EQ_INDEX has no entry for item kind 25"));
}

TEST_F(ItemsScene, ExperienceRaisesAMonsterAtMostOneLevelAndNotPastItsCap) {
  struct Case {
    int grade, level, exp, want_level, want_exp;
  };
  // Columns are grade, level and experience before, then level and experience after. A level-up
  // sets experience to 0, but a monster at its cap keeps what it has, as the 99,999 at level 30
  // shows.
  const Case cases[] = {
      {1, 10, 10'000, 11, 0},       // enough for many levels: one, and the rest is lost
      {1, 10, 110, 11, 0},          // exactly the need of level 10
      {1, 10, 109, 10, 109},        // one short
      {1, 30, 99'999, 30, 99'999},  // at grade 1's cap
      {2, 30, 2250, 31, 0},         // grade 2 lets it pass 30
      {9, 10, 500, 10, 500},        // grade 9 is capped at 10
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.grade) + "/" + std::to_string(c.level) + "/" + std::to_string(c.exp));
    // The cases share monster 2, so all three fields are rewritten before each call; otherwise a
    // level raised by one case would carry over into the next.
    GameData& g = record();
    g.Eq_0_Mon_Grade[2] = c.grade;
    g.Eq_0_Mon_Level[2] = c.level;
    g.Eq_0_Mon_Exp[2] = c.exp;
    qel->ToCheck_LevelUp_Monster_by_Exp(2);
    EXPECT_EQ(g.Eq_0_Mon_Level[2], c.want_level);
    EXPECT_EQ(g.Eq_0_Mon_Exp[2], c.want_exp);
  }
  // Comparing against a copy of the whole record also catches a stray write outside monster 0's
  // own entries. An empty text means no difference was found.
  const GameData before = record();
  qel->ToCheck_LevelUp_Monster_by_Exp(0);
  EXPECT_EQ(first_difference(record(), before), "");
}

TEST_F(ItemsScene, TheServiceChangesThePlayersRecord) {
  // The steps run on one record and build on each other: the weapon gained first is the one whose
  // count is pushed to its limit later, and monster 4 must be gained before it is levelled and
  // equipped.
  GameData& g = record();
  EXPECT_TRUE(qel->ToGet_Equipments(1, 12));
  EXPECT_FALSE(qel->ToGet_Equipments(1, 12));
  EXPECT_TRUE(qel->Get_Equipment_Bool(1, 12));
  // The second ToGet_Equipments call returned false and added no copy, so the count is still 1.
  EXPECT_EQ(qel->Get_Equipment_Have(1, 12), 1);
  EXPECT_TRUE(qel->Get_Equipment_RedOn(1));
  EXPECT_TRUE(qel->Check_Equipments_RedOn_All());

  g.gem = 20;
  // Kind 98 with index 2 addresses the gem counter, so the generic spend and the direct field must
  // agree: 20 - 5 = 15.
  qel->ToMinus_Equipment_Have(98, 2, 5);
  EXPECT_EQ(g.gem, 15);
  EXPECT_EQ(qel->Get_Equipment_Have(98, 2), 15);
  qel->ToPlus_Equipment_Have(99, 11, 4);
  EXPECT_EQ(g.Material_Have[11], 4.0);
  // Spending the lowest int is negated without overflow.
  qel->ToMinus_Equipment_Have(1, 12, INT_MIN);
  // Weapon 12 held 1, and removing -2147483648 would make 2147483649, so the count stops at
  // INT_MAX.
  EXPECT_EQ(g.Eq_1_Wp_Have[12], INT_MAX);

  EXPECT_TRUE(qel->ToGet_Monster(4, 7));
  EXPECT_TRUE(qel->Check_Monster_RedOn_All());
  EXPECT_EQ(qel->Get_Level_by_mon_index(4), 7);
  qel->ToPlus_Equipment_Level(0, 4, 5);
  EXPECT_EQ(qel->Get_Equipment_Plus(0, 4), 8);
  qel->ToAdvance_Monster(4);
  EXPECT_EQ(qel->Get_Grade_by_mon_index(4), 1);

  qel->ToEquip_Monster(2, 4);
  // The slot comes first and the monster second: slot 2 holds monster 4, and asking for monster 4
  // below gives slot 2 back.
  EXPECT_EQ(qel->Get_Monster_Equiped(2), 4);
  EXPECT_TRUE(qel->Check_Equiped(4));
  EXPECT_EQ(qel->Check_Numb_Equiped_Slot(4), 2);
  EXPECT_EQ(qel->Get_Number_Monster_Equipeds(), 1);
  EXPECT_TRUE(qel->Get_Equipment_Equiped_this_Index_(0, 4));

  qel->ToEquip_Equipment(13, 5);
  EXPECT_TRUE(qel->Get_Equipment_Equiped_this_Index_(13, 5));
  qel->ToUnEquiped_Equipment(13, 5);
  EXPECT_FALSE(qel->Get_Equipment_Equiped_this_Index_(13, 5));
  qel->ToLock_Equipment_Booked(20, 3, true);
  EXPECT_TRUE(qel->Get_Equipment_Locked(20, 3));
  qel->Tofill_Equipment_Booked(2, 3);
  EXPECT_TRUE(qel->Get_Equipment_Booked(2, 3));
}

TEST(ItemService, ArrayMembershipLooksAtEveryEntry) {
  // The 3 stands last and behind zeros, so a scan that ended at a 0 or one entry early would miss
  // it. A 0 is found like any other value, yet an empty array doesn't contain it.
  const int work[] = {0, 7, 0, 3};
  EXPECT_TRUE(DataBaseScript_QEL::Check_Array_In_Number(work, 3));
  EXPECT_TRUE(DataBaseScript_QEL::Check_Array_In_Number(work, 0));
  EXPECT_FALSE(DataBaseScript_QEL::Check_Array_In_Number(work, 5));
  EXPECT_FALSE(DataBaseScript_QEL::Check_Array_In_Number({}, 0));
}

// ---- the shipped content ----

/// The item service over the shipped tables, with the shipped item counts.
class ShippedItems : public testing::ItemsScene {
 protected:
  ShippedItems() : ItemsScene(RVD_SOURCE_DIR "/assets") {}

  void SetUp() override {
    // The base must run first: db is null until it has loaded the scene.
    ItemsScene::SetUp();
    editor::apply(*db);
  }
};

TEST_F(ShippedItems, EveryCountedItemHasTheRowItsKindReads) {
  for (int kind = 0; kind <= EquipmentType::SecretBook; ++kind) {
    SCOPED_TRACE(kind);
    const int count = db->MAX_EQ_INDEX[static_cast<std::size_t>(kind)];
    // Without this check a count of 0 would skip the inner loop and let the kind pass untested.
    EXPECT_GT(count, 0);
    for (int i = 1; i <= count; ++i) {
      EXPECT_GE(qel->Get_Equipment_Rare(kind, i), 1);
      // The results are dropped on purpose: these two calls matter for the log lines they leave
      // when a row is missing. Rarity can't reveal that either, since a missing row also answers
      // 1, so the log check after the loops decides.
      qel->Get_Name_Int_Equipment(kind, i);
      qel->Get_Elemental_Eq(kind, i);
    }
  }
  EXPECT_FALSE(engine.log().contains("has no row"));
}

}  // namespace
}  // namespace rvd
