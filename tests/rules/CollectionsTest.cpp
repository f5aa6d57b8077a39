// Collection rules over the fixture tables of CollectionsScene.hpp: completion, levels, bonus
// arrays, counts, red dots, book dots and bonus lines.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "CollectionsScene.hpp"
#include "engine/io/DebugLog.hpp"
#include "rules/ItemKindModel.hpp"

namespace rvd {
namespace {

using testing::CollectionsScene;
using Bonus = DataBaseScript::CollectionBonus;

/// The bonus array with only `value` at `ab`.
Bonus only(int ab, int value) {
  // The braces leave the other abilities at zero, so comparing a whole Bonus with this one also
  // fails when a value lands at a wrong ability.
  Bonus b{};
  b[static_cast<std::size_t>(ab)] = value;
  return b;
}

using CollectionTest = CollectionsScene;

// Collection kinds are numbered 1 monster, 2 to 4 equipment collections 1 to 3, 5 material, 6
// skin, 7 hero and 8 monster soul; kind 0 stands for all of them together. With a new record the
// total for kind 0 is therefore just what kind 6 gives: one entry, with 6 at ability 2.
TEST_F(CollectionTest, NewRecordCompletesOnlyTheSkinEntryWithoutSkins) {
  // Skin entry 2 names no skin at all, so it is complete from the start; nothing else is.
  for (int kind = 1; kind <= 8; ++kind) {
    SCOPED_TRACE(kind);
    EXPECT_EQ(db->Get_Now_Have_Collection(kind), kind == 6 ? 1 : 0);
    EXPECT_EQ(db->Get_All_Collection_Data(kind), kind == 6 ? only(2, 6) : Bonus{});
  }
  EXPECT_EQ(db->Get_Now_Have_Collection(0), 1);
  EXPECT_EQ(db->Get_All_Collection_Data(0), only(2, 6));
  EXPECT_TRUE(db->Check_Skin_Collection_Have(2));
  // This named getter reads the same skin bonus at ability 2, so it has to agree with the array
  // above.
  EXPECT_EQ(db->GetData_SkinCL_Added_Dam_Per(), 6);
}

// A plain TEST without the fixture, because CollectionsScene::SetUp overwrites the entry counts
// that are checked here. The total for kind 0 is 100 + 25 + 25 + 25 + 32 + 66 + 50 + 50 = 373, so
// a change to one default count must change the first row as well.
TEST(CollectionCounts, DefaultEntryCountsAddUpOverAllKinds) {
  const DataBaseScript fresh;
  struct Case {
    int kind;
    int count;
  };
  const Case cases[] = {{0, 373}, {1, 100}, {2, 25}, {3, 25}, {4, 25}, {5, 32},
                        {6, 66},  {7, 50},  {8, 50}, {9, 1},  {-1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(fresh.Get_Max_Index_Collection(c.kind), c.count);
  }
}

TEST_F(CollectionTest, MaximumIndexAndCompletedCountPerKind) {
  struct Case {
    int kind;
    int entries;
  };
  // The counts set by the fixture add up to 3 + 3 + 1 + 1 + 2 + 3 + 2 + 2 = 17 for kind 0. Kinds
  // outside 0 to 8 answer 1.
  const Case cases[] = {{0, 17}, {1, 3}, {2, 3}, {3, 1}, {4, 1}, {5, 2}, {6, 3}, {7, 2}, {8, 2}, {9, 1}, {-3, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(db->Get_Max_Index_Collection(c.kind), c.entries);
  }
  // An unknown kind answers 1 completed of 1 and adds nothing.
  EXPECT_EQ(db->Get_Now_Have_Collection(9), 1);
  EXPECT_EQ(db->Get_All_Collection_Data(9), Bonus{});
  EXPECT_EQ(db->Get_All_Collection_Data(-1), Bonus{});

  // Equipment collections are numbered 1..3 by their own operations.
  const int eq_counts[] = {1, 3, 1, 1, 1};  // collections 0..4
  // The loop runs one number past each end of the valid 1 to 3, where both operations fall back to
  // 1. The two names must give the same answer for every number.
  for (int ec = 0; ec <= 4; ++ec) {
    SCOPED_TRACE(ec);
    EXPECT_EQ(db->Get_Max_Index_Eq_Collection(ec), eq_counts[ec]);
    EXPECT_EQ(db->Get_EqCollection_Max_Index(ec), eq_counts[ec]);
  }
}

TEST_F(CollectionTest, EveryEntryCompletedCountsAsManyAsThereAreEntries) {
  GameData& g = record();
  // Entries are numbered from 1, so index 0 of the flag arrays is left alone.
  for (int n = 1; n <= 3; ++n) g.MONSTER_COLLECTION[n] = g.EQ_1_COLLECTION[n] = true;
  g.EQ_2_COLLECTION[1] = g.EQ_3_COLLECTION[1] = true;
  for (int n = 1; n <= 2; ++n)
    g.MATERIAL_COLLECTION[n] = g.Skin_Break_COLLECTION[n] = g.Mon_Break_COLLECTION[n] = true;
  // Skin entries have no completion flag to set here: they follow from the owned skins, and owning
  // skins 1 to 3 completes entries 1 and 3 beside the always complete entry 2.
  for (int s = 1; s <= 3; ++s) g.Skin_Bool[s] = true;
  // Flags beyond the entry count are not entries and never count.
  g.MONSTER_COLLECTION[4] = g.EQ_2_COLLECTION[2] = true;

  // Starting at 0 also compares the sums, 17 completed of 17, which would be off if one of the
  // stray flags above were counted.
  for (int kind = 0; kind <= 8; ++kind) {
    SCOPED_TRACE(kind);
    EXPECT_EQ(db->Get_Now_Have_Collection(kind), db->Get_Max_Index_Collection(kind));
  }
  EXPECT_EQ(db->Check_Mon_Collection_Now_On(), 3);
  EXPECT_EQ(db->Check_Eq_Collection_Now_On(1), 3);
  EXPECT_EQ(db->Check_Eq_Collection_Now_On(2), 1);
  EXPECT_EQ(db->Check_Eq_Collection_Now_On(3), 1);
  // An unknown equipment collection has 0 completed entries, although its entry count answers 1.
  // This differs from Get_Now_Have_Collection, which answers 1 for an unknown kind.
  EXPECT_EQ(db->Check_Eq_Collection_Now_On(4), 0);
  EXPECT_EQ(db->Check_Mat_Collection_Now_On(), 2);
  EXPECT_EQ(db->Check_Skin_Collection_Now_On(), 3);
  EXPECT_EQ(db->Check_Hero_Collection_Now_On(), 2);
  EXPECT_EQ(db->Check_Monsoul_Collection_Now_On(), 2);
}

// One completed entry per stored kind, at level 0 and at level 3: value, then value x 4, both in
// the kind's own array and in the array of all kinds.
TEST_F(CollectionTest, CompletedEntryAddsItsValueTimesOnePlusLevel) {
  // One row per kind that stores its completion. The member pointers choose the flag and level
  // arrays of the record, so the same steps run for each kind; ab and value must match the fixture
  // row of the chosen entry.
  struct Case {
    const char* name;
    int kind;
    std::vector<bool> GameData::*done;
    std::vector<std::int32_t> GameData::*level;
    int entry;
    int ab;
    int value;
    // The kind's own operations: own returns the whole bonus array, own_entry a single ability of
    // it. Both are held against the by-kind operations, so the two routes to a bonus cannot drift
    // apart.
    std::function<Bonus(const DataBaseScript&)> own;
    std::function<int(const DataBaseScript&, int)> own_entry;
  };
  const Case cases[] = {
      {"monster", 1, &GameData::MONSTER_COLLECTION, &GameData::MONSTER_COLLECTION_LV, 2, 2, 2,
       [](const DataBaseScript& d) { return d.Get_Data_Mon_Collection_Data_All(); },
       [](const DataBaseScript& d, int ab) { return d.GetData_MonCL_by_ab_index(ab); }},
      {"equipment 1", 2, &GameData::EQ_1_COLLECTION, &GameData::EQ_1_COLLECTION_LV, 2, 3, 4,
       [](const DataBaseScript& d) { return d.Get_Data_Eq_Collection_Data_All(1); },
       [](const DataBaseScript& d, int ab) { return d.GetData_EqCL_by_ab_index(1, ab); }},
      {"equipment 2", 3, &GameData::EQ_2_COLLECTION, &GameData::EQ_2_COLLECTION_LV, 1, 5, 50,
       [](const DataBaseScript& d) { return d.Get_Data_Eq_Collection_Data_All(2); },
       [](const DataBaseScript& d, int ab) { return d.GetData_EqCL_by_ab_index(2, ab); }},
      {"equipment 3", 4, &GameData::EQ_3_COLLECTION, &GameData::EQ_3_COLLECTION_LV, 1, 6, 3,
       [](const DataBaseScript& d) { return d.Get_Data_Eq_Collection_Data_All(3); },
       [](const DataBaseScript& d, int ab) { return d.GetData_EqCL_by_ab_index(3, ab); }},
      {"material", 5, &GameData::MATERIAL_COLLECTION, &GameData::MATERIAL_COLLECTION_LV, 2, 2, 1,
       [](const DataBaseScript& d) { return d.Get_Data_Mat_Collection_Data_All(); },
       [](const DataBaseScript& d, int ab) { return d.GetData_MatCL_by_ab_index(ab); }},
      {"hero", 7, &GameData::Skin_Break_COLLECTION, &GameData::Skin_Break_COLLECTION_LV, 1, 3, 2,
       [](const DataBaseScript& d) { return d.Get_Data_Hero_Collection_Data_All(); },
       [](const DataBaseScript& d, int ab) { return d.GetData_HeroCL_by_ab_index(ab); }},
      {"monster soul", 8, &GameData::Mon_Break_COLLECTION, &GameData::Mon_Break_COLLECTION_LV, 2, 6, 2,
       [](const DataBaseScript& d) { return d.Get_Data_Monsoul_Collection_Data_All(); },
       [](const DataBaseScript& d, int ab) { return d.GetData_MonsoulCL_by_ab_index(ab); }},
  };
  // Read once before the loop and used as the base of each total for kind 0. It stays valid after
  // the resets below, since entry 2 needs nothing from the record.
  const Bonus skins = db->Get_All_Collection_Data(6);  // the entry without skins, always complete
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh record for each case; otherwise the entry completed by the previous case would still
    // be counted in the total for kind 0. The rules read the record at the time of the call, so no
    // reload is needed.
    record() = GameData{};
    EXPECT_EQ(c.own(*db), Bonus{});
    (record().*c.done)[static_cast<std::size_t>(c.entry)] = true;
    EXPECT_EQ(db->Get_Now_Have_Collection(c.kind), 1);
    EXPECT_EQ(db->Get_All_Collection_Data(c.kind), only(c.ab, c.value));
    EXPECT_EQ(c.own(*db), only(c.ab, c.value));
    EXPECT_EQ(c.own_entry(*db, c.ab), c.value);

    (record().*c.level)[static_cast<std::size_t>(c.entry)] = 3;
    // Level 3 multiplies the value by 1 + 3: the monster entry's 2 becomes 8, equipment 2's 50
    // becomes 200.
    EXPECT_EQ(c.own(*db), only(c.ab, 4 * c.value));
    Bonus all = skins;
    // Added rather than assigned, because the monster and material cases share ability 2 with the
    // skin entry: the monster case expects 6 + 8 = 14 there.
    all[static_cast<std::size_t>(c.ab)] += 4 * c.value;
    EXPECT_EQ(db->Get_All_Collection_Data(0), all);
    // The level part a row shows beside the base value.
    EXPECT_EQ(db->Get_Data_Collection_Plus_By_Lv(c.value, 3), 3 * c.value);
  }
}

// Levels multiply per entry before the sum is taken. Monster entries 1 and 3 give 5 x 1 + 7 x 2 =
// 19, not (5 + 7) x 2, and the total over all kinds at ability 1 comes to 63.
TEST_F(CollectionTest, EntriesNamingOneAbilityAddUpAcrossEntriesAndKinds) {
  GameData& g = record();
  g.MONSTER_COLLECTION[1] = g.MONSTER_COLLECTION[3] = true;  // 5 and 7 at ability 1
  g.MONSTER_COLLECTION_LV[3] = 1;                             // 7 x 2
  g.EQ_1_COLLECTION[1] = true;                                // 5
  g.MATERIAL_COLLECTION[1] = true;                            // 10
  g.MATERIAL_COLLECTION_LV[1] = 2;                            // 10 x 3
  g.Skin_Break_COLLECTION[2] = true;                          // 4
  g.Mon_Break_COLLECTION[1] = true;                           // 5
  EXPECT_EQ(db->GetData_MonCL_by_ab_index(1), 19);
  const Bonus all = db->Get_All_Collection_Data(0);
  EXPECT_EQ(all[1], 5 + 14 + 5 + 30 + 4 + 5);
  EXPECT_EQ(all[2], 6);  // the skin entry without skins
  EXPECT_EQ(all[0], 0);
}

TEST_F(CollectionTest, SkinEntryIsCompleteWhileEveryNamedSkinIsOwned) {
  GameData& g = record();
  // Skin_Have counts copies and Skin_Bool marks ownership; the skin entries look at Skin_Bool,
  // while the hero entries count Skin_Have.
  g.Skin_Have[1] = g.Skin_Have[2] = 5;  // spare copies play no part
  EXPECT_FALSE(db->Check_Skin_Collection_Have(1));
  g.Skin_Bool[1] = true;
  EXPECT_FALSE(db->Check_Skin_Collection_Have(1));
  g.Skin_Bool[2] = true;
  EXPECT_TRUE(db->Check_Skin_Collection_Have(1));
  EXPECT_FALSE(db->Check_Skin_Collection_Have(3));  // its skin stands in the third slot
  g.Skin_Bool[3] = true;
  EXPECT_TRUE(db->Check_Skin_Collection_Have(3));
  // A missing entry must not be taken for one that names no skins: entry 2 is complete for that
  // very reason, and entry 4 would then give a bonus from nowhere.
  EXPECT_FALSE(db->Check_Skin_Collection_Have(4));  // no such entry

  // A complete skin entry adds its value alone, whatever is stored as a level.
  EXPECT_EQ(db->GetData_SkinCL_Added_Def(), 4 + 1);
  EXPECT_EQ(db->Get_Data_Skin_Collection_Data_All()[2], 6);
  g.Skin_Bool[2] = false;  // selling a skin undoes the entry
  // Entry 1 needs both of its skins, so losing skin 2 takes away its 4 and leaves the 1 of entry
  // 3. Nothing is stored that could keep the bonus alive.
  EXPECT_EQ(db->GetData_SkinCL_Added_Def(), 1);
  EXPECT_EQ(db->Check_Skin_Collection_Now_On(), 2);
}

TEST_F(CollectionTest, EquipmentCollectionDataByCollectionNumber) {
  using Four = std::array<int, 4>;
  // The four values are item kinds, one per slot. The item numbers and copy counts below use the
  // same slot order, so slot 0 of collection 1 is the weapon in all three arrays.
  EXPECT_EQ(db->Get_EqCollection_Data_Eq_Type(1), (Four{1, 3, 4, 5}));
  EXPECT_EQ(db->Get_EqCollection_Data_Eq_Type(2), (Four{6, 7, 8, 15}));
  EXPECT_EQ(db->Get_EqCollection_Data_Eq_Type(3), (Four{9, 10, 11, 12}));
  EXPECT_EQ(db->Get_EqCollection_Need_Eq_Index_Data(1, 2), (Four{2, 2, 2, 2}));
  // Entry 2 asks item 2 in all four slots but two copies in the weapon slot, which shows that
  // counts are kept per slot and not per entry.
  EXPECT_EQ(db->Get_EqCollection_Need_Eq_Numb_Data(1, 2), (Four{2, 1, 1, 1}));
  // The pair is ability first, then value: ability 3 with value 4. The second operation below
  // returns its pair in the same order.
  EXPECT_EQ(db->Get_EqCollection_Sp_Data(1, 2), (std::array<int, 2>{3, 4}));
  EXPECT_EQ(db->Get_Data_Eq_Collection_Sp_Data(3, 1), (std::array<int, 2>{6, 3}));
  EXPECT_EQ(db->Get_EqCollection_Rare(1, 3), 3);
  // Numbers just outside 1 to 3 give zeros and an empty bonus, but the grade falls back to 1.
  for (int ec : {0, 4, -1}) {
    SCOPED_TRACE(ec);
    EXPECT_EQ(db->Get_EqCollection_Data_Eq_Type(ec), Four{});
    EXPECT_EQ(db->Get_EqCollection_Need_Eq_Index_Data(ec, 1), Four{});
    EXPECT_EQ(db->Get_EqCollection_Need_Eq_Numb_Data(ec, 1), Four{});
    EXPECT_EQ(db->Get_EqCollection_Sp_Data(ec, 1), (std::array<int, 2>{0, 0}));
    EXPECT_EQ(db->Get_EqCollection_Rare(ec, 1), 1);
    EXPECT_EQ(db->Get_Data_Eq_Collection_Data_All(ec), Bonus{});
  }
}

TEST_F(CollectionTest, EquipmentCollectionWritesReachOnlyTheirOwnArrays) {
  // Completing and levelling are separate steps on separate arrays. After two level-ups the value
  // 50 counts 1 + 2 times, hence the 150 expected at ability 5.
  db->toBool_EqCollection_On(2, 1);
  db->toLevelup_EqCollection(2, 1);
  db->toLevelup_EqCollection(2, 1);
  EXPECT_TRUE(record().EQ_2_COLLECTION[1]);
  EXPECT_EQ(record().EQ_2_COLLECTION_LV[1], 2);
  EXPECT_TRUE(db->Get_Bool_EqCollection_On(2, 1));
  EXPECT_EQ(db->Get_Level_EqCollection(2, 1), 2);
  // Collection 1 has an entry with the same number; it must not be touched by a write meant for
  // collection 2.
  EXPECT_FALSE(db->Get_Bool_EqCollection_On(1, 1));
  EXPECT_EQ(db->GetData_EqCL_by_ab_index(2, 5), 150);

  // Another collection number, and an entry beyond the record, change nothing.
  const GameData before = record();
  for (int ec : {0, 4}) {
    db->toBool_EqCollection_On(ec, 1);
    db->toLevelup_EqCollection(ec, 1);
    EXPECT_FALSE(db->Get_Bool_EqCollection_On(ec, 1));
    EXPECT_EQ(db->Get_Level_EqCollection(ec, 1), 0);
  }
  // Valid collections with entries outside their arrays, one too high and one negative. Comparing
  // the whole record afterwards catches a write that lands in any other field.
  db->toBool_EqCollection_On(1, 200);
  db->toLevelup_EqCollection(3, -1);
  EXPECT_TRUE(record() == before);
  EXPECT_TRUE(engine.log().contains("equipment collection 1 has no entry 200"));
}

TEST_F(CollectionTest, EquipmentRedDotNeedsOneCompletableEntryOfTheRarity) {
  ItemKindModel items = player_items();
  // Entry 1 (grade 2) asks one copy of item 1 of weapons, helmets, gloves and armours.
  for (int kind : {1, 3, 4, 5}) items.add_count(kind, 1, 1);
  // Entry 2 (grade 2) asks two copies of weapon 2: one is not enough.
  for (int kind : {1, 3, 4, 5}) items.add_count(kind, 2, 1);
  // Entry 1 alone lights this dot, as entry 2 still lacks a weapon. For grade 3 the entry asks
  // item 3, of which no copies were added.
  EXPECT_TRUE(db->Check_Red_On_EqCL_Numb_Type_Star(1, 2));
  EXPECT_FALSE(db->Check_Red_On_EqCL_Numb_Type_Star(1, 3));
  EXPECT_FALSE(db->Check_Red_On_EqCL_Numb_Type_Star(2, 2));  // collection 2 asks other kinds

  record().EQ_1_COLLECTION[1] = true;  // completed entries light nothing
  // With entry 1 out of the way, entry 2 decides: it has 1 of 2 weapons, and the three other slots
  // being filled does not help.
  EXPECT_FALSE(db->Check_Red_On_EqCL_Numb_Type_Star(1, 2));
  // The second copy of weapon 2 fills the last slot. The item model works on the player's own
  // record, so the next check sees the copy at once.
  items.add_count(1, 2, 1);
  EXPECT_TRUE(db->Check_Red_On_EqCL_Numb_Type_Star(1, 2));
  EXPECT_FALSE(db->Check_Red_On_EqCL_Numb_Type_Star(4, 2));
}

TEST_F(CollectionTest, MaterialEntryWithEmptySlotsAndItsUpgradeCost) {
  GameData& g = record();
  g.Material_Have[1] = 20;
  g.Material_Have[5] = 20;
  g.Material_Have[6] = 1.99;  // whole units only
  // Material amounts are fractional in the record. 1.99 counts as 1 against the 2 that are needed,
  // so the entry is not ready although its other slots are covered.
  EXPECT_EQ(db->Check_Red_On_MatCL_Numb(1), 0);
  g.Material_Have[6] = 2;
  EXPECT_EQ(db->Check_Red_On_MatCL_Numb(1), 1);  // slots 4 and 5 (material 0, count 0) are covered
  // The argument is a grade. Entry 2 is the one of grade 2, and none of its five materials has
  // been given.
  EXPECT_EQ(db->Check_Red_On_MatCL_Numb(2), 0);
  g.MATERIAL_COLLECTION[1] = true;
  EXPECT_EQ(db->Check_Red_On_MatCL_Numb(1), 0);

  // From level 2 each slot asks 1 + 2^2 = 5 times its base count; the empty slots nothing.
  struct Case {
    int base;
    int level;
    int need;
  };
  // The need is base x (1 + level x level): 4 at level 9 gives 4 x 82 = 328. In the last row the
  // square alone is beyond 32 bits, so the result must stop at INT32_MAX instead of wrapping to a
  // small or negative cost.
  const Case cases[] = {{20, 2, 100}, {2, 2, 10}, {0, 2, 0}, {20, 0, 20}, {4, 9, 328}, {10, 100000, INT32_MAX}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.base * 1000 + c.level);
    EXPECT_EQ(db->Get_Data_Need_Material_MatCL_upgrade(c.base, c.level), c.need);
  }
  // Material entries take their top level from the table, 10 and 5 here; entry numbers without a
  // row fall back to 10.
  EXPECT_EQ(db->Get_Max_Lv_MatCL(1), 10);
  EXPECT_EQ(db->Get_Max_Lv_MatCL(2), 5);
  EXPECT_EQ(db->Get_Max_Lv_MatCL(0), 10);
  EXPECT_EQ(db->Get_Max_Lv_MatCL(9), 10);
}

TEST_F(CollectionTest, OtherKindsUpgradeByLevelPlusOneUpToLevelTen) {
  struct Case {
    int base;
    int level;
    int need;
  };
  // Here the need grows linearly, base x (level + 1): 60 at level 3 gives 240, where the material
  // rule would ask 600. The last row would be three times INT32_MAX and is held at that limit.
  const Case cases[] = {{60, 0, 60}, {60, 3, 240}, {3, 9, 30}, {0, 5, 0}, {INT32_MAX, 2, INT32_MAX}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(db->Get_Data_Need_Item_Collection_upgrade(c.base, c.level), c.need);
    EXPECT_EQ(db->Get_Data_Need_Material_Collection_upgrade(c.base, c.level), c.need);
  }
  EXPECT_EQ(db->Get_Max_Lv_MonCL(1), 10);
  EXPECT_EQ(db->Get_Max_Lv_EqCL(2, 1), 10);
  EXPECT_EQ(db->Get_Max_Lv_HeroCL(1), 10);
  EXPECT_EQ(db->Get_Max_Lv_MonsoulCL(1), 10);
  // This is the part a level adds, value x level, without the base: 10 at level 2 adds 20, for 30
  // in all.
  EXPECT_EQ(db->Get_Data_Mat_Collection_Plus_By_Lv(10, 2), 20);
}

TEST_F(CollectionTest, MonsterHeroAndSoulRedDotsCountReadyEntries) {
  GameData& g = record();
  // One kill short of the 60 that entry 1 asks, so the limit itself is tested from both sides.
  g.KILL_MON[1] = 59;
  EXPECT_FALSE(db->Check_Red_On_MonCL_by_Elemental(1));
  g.KILL_MON[1] = 60;
  EXPECT_TRUE(db->Check_Red_On_MonCL_by_Elemental(1));
  EXPECT_FALSE(db->Check_Red_On_MonCL_by_Elemental(2));
  // The same entries are looked up by grade here and by element above. Entries 1 and 3 both have
  // grade 3, so this count goes from 1 to 2 once monster 3 has its 10 kills, and back to 1 when
  // entry 1 is completed.
  EXPECT_EQ(db->Check_Red_On_MonCL_Numb(3), 1);
  g.KILL_MON[3] = 10;
  EXPECT_EQ(db->Check_Red_On_MonCL_Numb(3), 2);
  EXPECT_EQ(db->Check_Red_On_MonCL_Numb(1), 0);
  g.MONSTER_COLLECTION[1] = true;
  EXPECT_EQ(db->Check_Red_On_MonCL_Numb(3), 1);

  // Hero entries take the grade of their skin: skin 1 has rarity 2.
  g.Skin_Have[1] = 3;
  EXPECT_TRUE(db->Check_Red_On_HeroCL_by_star(2));
  EXPECT_FALSE(db->Check_Red_On_HeroCL_by_star(1));
  g.Skin_Break_COLLECTION[1] = true;
  EXPECT_FALSE(db->Check_Red_On_HeroCL_by_star(2));

  // Monster-soul entries count spare copies of the monster (monster 2 is of element 2).
  g.Eq_0_Mon_Have[2] = 4;
  EXPECT_FALSE(db->Check_Red_On_MonsoulCL_by_Elemental(2));
  g.Eq_0_Mon_Have[2] = 5;
  EXPECT_TRUE(db->Check_Red_On_MonsoulCL_by_Elemental(2));
  EXPECT_FALSE(db->Check_Red_On_MonsoulCL_by_Elemental(1));
}

// An item lights the dot while it is owned and not booked. Both flags are set in turn through the
// item model, and the checks per item, per kind and per panel have to follow.
TEST_F(CollectionTest, BookDotWaitsForOwnedItemsNotYetRegistered) {
  ItemKindModel items = player_items();
  EXPECT_FALSE(db->Get_Book_Redon(1, 2));  // never registered, but not owned either
  EXPECT_FALSE(db->Check_Book_Redon_by_Eq_Type(1));
  items.set_owned(1, 2);
  EXPECT_TRUE(db->Get_Book_Redon(1, 2));
  EXPECT_TRUE(db->Check_Book_Redon_by_Eq_Type(1));
  EXPECT_TRUE(db->Check_Bool_Red_On_Eq_Book_On(1));
  items.set_booked(1, 2);
  EXPECT_FALSE(db->Get_Book_Redon(1, 2));
  EXPECT_FALSE(db->Check_Bool_Red_On_Eq_Book_On(1));

  // Kind 0 is the monsters, whose dots are split by element, so owning monster 3 may light the dot
  // of element 1 but not that of element 2.
  items.set_owned(0, 3);  // element 1
  EXPECT_TRUE(db->Check_Bool_Red_On_Monster_Book_On(1));
  EXPECT_FALSE(db->Check_Bool_Red_On_Monster_Book_On(2));
  items.set_booked(0, 3);
  EXPECT_FALSE(db->Check_Bool_Red_On_Monster_Book_On(1));
}

TEST_F(CollectionTest, StatTotalsFollowCompletionAndLevels) {
  // The totals start from what the new record's weapon and skin give; the collections add to it.
  const int attack = db->Get_Total_1_Dam_Plus();
  // The starting totals are kept as base lines, so the checks below measure just what the
  // collections add and do not depend on the weapon and skin numbers.
  const int defence = db->Get_Total_3_Def_Plus();
  const int hp_percent = db->Get_Total_6_Hp_Persent();

  record().MONSTER_COLLECTION[1] = true;  // ability 1, value 5
  EXPECT_EQ(db->Get_Total_1_Dam_Plus(), attack + 5);
  record().MONSTER_COLLECTION_LV[1] = 3;
  EXPECT_EQ(db->Get_Total_1_Dam_Plus(), attack + 20);
  db->toBool_EqCollection_On(1, 1);  // ability 1, value 5
  EXPECT_EQ(db->Get_Total_1_Dam_Plus(), attack + 25);
  // Level 1 doubles the equipment entry from 5 to 10. Together with the monster entry's 5 x 4 = 20
  // that makes the 30 above the base line.
  db->toLevelup_EqCollection(1, 1);
  EXPECT_EQ(db->Get_Total_1_Dam_Plus(), attack + 30);
  // The arguments are kind, then ability: kind 0 gives the 30 of both collections, kind 2 just the
  // 10 of the equipment entry.
  EXPECT_EQ(db->Get_All_Collection_Data_by_index(0, 1), 30);
  EXPECT_EQ(db->Get_All_Collection_Data_by_index(2, 1), 10);

  record().Skin_Bool[1] = record().Skin_Bool[2] = true;  // skin entry 1: ability 3, value 4
  EXPECT_EQ(db->Get_Total_3_Def_Plus(), defence + 4);
  record().Mon_Break_COLLECTION[2] = true;  // ability 6, value 2
  record().Mon_Break_COLLECTION_LV[2] = 1;
  // The value 2 at level 1 counts twice, giving 4. The lookup by ability number below must return
  // the same total as a float.
  EXPECT_EQ(db->Get_Total_6_Hp_Persent(), hp_percent + 4);
  EXPECT_FLOAT_EQ(db->Get_Total_Ab_up(6), static_cast<float>(hp_percent + 4));
}

TEST_F(CollectionTest, BonusLineCarriesTheLevelPartInItsColourBeforeTheSuffix) {
  struct Case {
    int ab;
    int value;
    int plus;
    std::string line;
  };
  // A line is the ability's name, a space, its sign, the value, the level part if plus is above 0,
  // and the suffix. The sign is fixed text and not derived from the value, so -2 reads "+-2"; a
  // plus of 0 or -1 leaves the brackets out. Ability 0 has no texts, so its line starts with the
  // space.
  const Case cases[] = {
      {2, 10, 0, "Attack +10%"},
      {2, 10, 4, "Attack +10([99ff00]+4[-])%"},
      {1, 15, 45, "Attack +15([99ff00]+45[-])"},
      {3, -2, -1, "Defence +-2"},
      {0, 7, 3, " 7([99ff00]+3[-])"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(db->Get_String_Collection_Data(c.ab, c.value, c.plus), c.line);
    EXPECT_EQ(db->Get_String_Mat_Collection_Data(c.ab, c.value, c.plus), c.line);
    EXPECT_EQ(db->Get_String_Eq_Collection_Data(c.ab, c.value, c.plus), c.line);
  }
  EXPECT_EQ(db->Get_String_Skin_Collection_Data(6, 5), "HP +5%");
  // The pieces come in the order name, sign, suffix. Abilities 1 and 2 share the name "Attack" and
  // differ in the percent suffix.
  EXPECT_EQ(db->Get_String_Collection_Text(2), (std::array<std::string, 3>{"Attack", "+", "%"}));
  EXPECT_EQ(db->Get_String_Skin_Collection_Text(0), (std::array<std::string, 3>{}));
}

TEST_F(CollectionTest, BrokenContentNeverReachesBeyondTablesOrRecord) {
  // A completed entry beyond the table adds nothing and is reported.
  db->MAX_MONCL_INDEX = 4;
  // With the entry count raised to 4 this flag is no longer ignored as a stray one: the rules look
  // for its row, find none and have to go on without it.
  record().MONSTER_COLLECTION[4] = true;
  EXPECT_EQ(db->Get_Data_Mon_Collection_Data_All(), Bonus{});
  EXPECT_TRUE(engine.log().contains("collection 1 entry 4 is completed but has no row"));
  // Entry counts beyond the record read its absent entries as not completed.
  db->MAX_HEROCL_INDEX = 1000;
  // The count of 1000 exceeds the flags the record holds, so the scan must check the array's size
  // and not trust the entry count alone.
  EXPECT_EQ(db->Check_Hero_Collection_Now_On(), 0);
  EXPECT_FALSE(db->Check_Red_On_HeroCL_by_star(2));
  // Ability numbers outside the bonus array have to be refused before they are used as an index; a
  // negative one turned into an unsigned index would point far past the end.
  for (int ab : {-1, 50, 1000}) {
    SCOPED_TRACE(ab);
    EXPECT_EQ(db->GetData_MonCL_by_ab_index(ab), 0);
    EXPECT_EQ(db->GetData_EqCL_by_ab_index(1, ab), 0);
  }
}

}  // namespace
}  // namespace rvd
