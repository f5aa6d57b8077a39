// The item-kind model over a save record: which record fields each kind reads and writes, grants,
// spending, equipping, monster level-ups and the team, new-item dots, and indexes outside the record.
#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "data/record/GameData.hpp"
#include "engine/io/DebugLog.hpp"
#include "rules/ItemKindModel.hpp"

namespace rvd {
namespace {

using K = EquipmentType;

// ---- record fields by their stored names, so the tests state the mapping independently ----

template <class M>
M member_named(std::string_view name) {
  // Finds the member pointer stored under a field's name. A misspelt name or one of another type
  // throws, which GoogleTest reports as a failure of the running test instead of letting the
  // lookup return something unusable.
  for (const GameDataField& f : game_data_fields()) {
    if (f.name != name) continue;
    // get_if gives null when the variant holds another alternative, which separates a field found
    // with the wrong type from a name that does not exist.
    if (const M* m = std::get_if<M>(&f.member)) return *m;
    throw std::logic_error("field of another type: " + std::string(name));
  }
  throw std::logic_error("no such field: " + std::string(name));
}

// A vector of bool packs its bits, so there is no bool to refer to; the returned proxy writes
// through to g on assignment and is valid only while that vector keeps its storage. operator[]
// does not check, so i must lie within the named field.
std::vector<bool>::reference flag(GameData& g, std::string_view name, int i) {
  return (g.*member_named<std::vector<bool> GameData::*>(name))[static_cast<std::size_t>(i)];
}
std::int32_t& ints(GameData& g, std::string_view name, int i) {
  return (g.*member_named<std::vector<std::int32_t> GameData::*>(name))[static_cast<std::size_t>(i)];
}
std::int32_t& scalar(GameData& g, std::string_view name) {
  return g.*member_named<std::int32_t GameData::*>(name);
}

/// Every field of the record set to a "present" value: flags true, numbers 5 (5.5 for reals).
GameData filled_record() {
  GameData g;
  for (const GameDataField& f : game_data_fields()) {
    std::visit(
        [&](auto m) {
          auto& v = g.*m;
          using V = std::remove_cvref_t<decltype(v)>;
          // The branches have to be if constexpr: the lambda is instantiated for each alternative
          // of the variant, and v.assign would not compile for a plain number or bool. A field
          // that matches no branch keeps its default.
          if constexpr (std::is_same_v<V, std::vector<bool>>) {
            // Assigning size() elements keeps the array's length, which the index checks depend
            // on.
            v.assign(v.size(), true);
          } else if constexpr (std::is_same_v<V, std::vector<std::int32_t>>) {
            v.assign(v.size(), 5);
          } else if constexpr (std::is_same_v<V, std::vector<double>> ||
                               std::is_same_v<V, std::vector<float>>) {
            v.assign(v.size(), 5.5);
          } else if constexpr (std::is_same_v<V, bool>) {
            v = true;
          } else if constexpr (std::is_arithmetic_v<V>) {
            v = 5;
          }
        },
        f.member);
  }
  return g;
}

// ---- the family of fields of every kind ----

struct Family {
  // The names follow no single pattern, so they are written out in full: kind 2 has Skin_Bool
  // beside Eq_2_Skin_Plus, and kind 17 has Eq_17_Swordsoul_Have beside Eq_17_Locked.
  int kind;
  const char* owned;
  const char* count;
  const char* level;
  const char* book;
  const char* lock;
  const char* slot;  // single equipped slot
  const char* worn;  // per-item equipped flags
};

// The record's fields per kind, by name; nullptr where the kind has none.
const Family kFamilies[] = {
    {0, "Eq_0_Mon_Bool", "Eq_0_Mon_Have", "Eq_0_Mon_Level", "Eq_0_Mon_Book", "Eq_0_Mon_Locked", nullptr,
     nullptr},
    {1, "Eq_1_Wp_Bool", "Eq_1_Wp_Have", "Eq_1_Wp_Plus", "Eq_1_Wp_Book", "Eq_1_Wp_Locked", "Equiped_1_Wp",
     nullptr},
    {2, "Skin_Bool", "Skin_Have", "Eq_2_Skin_Plus", "Skin_Book", "Eq_2_Skin_Locked", "Equiped_Skin", nullptr},
    {3, "Eq_3_Helmet_Bool", "Eq_3_Have", "Eq_3_Helmet_Plus", "Eq_3_Helmet_Book", "Eq_3_Locked",
     "Equiped_3_Helmet", nullptr},
    {4, "Eq_4_Glove_Bool", "Eq_4_Have", "Eq_4_Glove_Plus", "Eq_4_Glove_Book", "Eq_4_Locked",
     "Equiped_4_Glove", nullptr},
    {5, "Eq_5_Armor_Bool", "Eq_5_Have", "Eq_5_Armor_Plus", "Eq_5_Armor_Book", "Eq_5_Locked",
     "Equiped_5_Armor", nullptr},
    {6, "Eq_6_Belt_Bool", "Eq_6_Have", "Eq_6_Belt_Plus", "Eq_6_Belt_Book", "Eq_6_Locked", "Equiped_6_Belt",
     nullptr},
    {7, "Eq_7_Wing_Bool", "Eq_7_Have", "Eq_7_Wing_Plus", "Eq_7_Wing_Book", "Eq_7_Locked", "Equiped_7_Wing",
     nullptr},
    {8, "Eq_8_Shoes_Bool", "Eq_8_Have", "Eq_8_Shoes_Plus", "Eq_8_Shoes_Book", "Eq_8_Locked",
     "Equiped_8_Shoes", nullptr},
    {9, "Eq_9_Kneck_Bool", "Eq_9_Have", "Eq_9_Kneck_Plus", "Eq_9_Kneck_Book", "Eq_9_Locked",
     "Equiped_9_Kneck", nullptr},
    {10, "Eq_10_Earing_Bool", "Eq_10_Have", "Eq_10_Earing_Plus", "Eq_10_Earing_Book", "Eq_10_Locked",
     "Equiped_10_Earing", nullptr},
    {11, "Eq_11_Ring_Bool", "Eq_11_Have", "Eq_11_Ring_Plus", "Eq_11_Ring_Book", "Eq_11_Locked",
     "Equiped_11_Ring", nullptr},
    {12, "Eq_12_Guarder_Bool", "Eq_12_Have", "Eq_12_Guarder_Plus", "Eq_12_Guarder_Book", "Eq_12_Locked",
     "Equiped_12_Guarder", nullptr},
    {13, "Eq_13_Charm_Bool", "Eq_13_Have", "Eq_13_Charm_Plus", "Eq_13_Charm_Book", "Eq_13_Locked", nullptr,
     "Eq_13_Charm_Equiped"},
    {14, "Eq_14_MagicBook_Bool", "Eq_14_Have", "Eq_14_MagicBook_Plus", "Eq_14_MagicBook_Book", "Eq_14_Locked",
     "Equiped_14_MagicBook", nullptr},
    {15, "Eq_15_Pet_Bool", "Eq_15_Have", "Eq_15_Pet_Plus", "Eq_15_Pet_Book", "Eq_15_Locked", "Equiped_15_Pet",
     nullptr},
    {16, "Eq_16_Honor_Bool", "Eq_16_Have", "Eq_16_Honor_Plus", "Eq_16_Honor_Book", "Eq_16_Locked",
     "Equiped_16_Honor", nullptr},
    {17, "Eq_17_Swordsoul_Bool", "Eq_17_Swordsoul_Have", "Eq_17_Swordsoul_Plus", "Eq_17_Swordsoul_Book",
     "Eq_17_Locked", nullptr, "Eq_17_Swordsoul_Equiped"},
    {18, "Eq_18_Tb_Bool", "Eq_18_Tb_Have", "Eq_18_Tb_Plus", "Eq_18_Tb_Book", "Eq_18_Locked", "Equiped_18_Tb",
     nullptr},
    {19, "Bool_Advanturer", nullptr, nullptr, nullptr, "Eq_19_Locked", "Now_Advanturer", nullptr},
    // Artifacts: copies and levels are only ever added to, so the queries read neither.
    {20, nullptr, nullptr, nullptr, nullptr, "Eq_20_Locked", nullptr, nullptr},
};

TEST(ItemKindModel, EveryKindReadsItsOwnFamilyOfFields) {
  constexpr int kIndex = 7;
  for (const Family& f : kFamilies) {
    SCOPED_TRACE(f.kind);
    // A fresh record for each kind means that a value read through another kind's field comes back
    // as 0 or false and fails.
    GameData g;
    // Equipping the monster kind goes through the team, not a slot of its own.
    if (f.kind == K::Monster) g.Equiped_0_Mon.assign(g.Equiped_0_Mon.size(), 0);
    // The model is built before the fields are written, so the checks below also show that it
    // reads the record at the time of the call and keeps no copy.
    const ItemKindModel items(g);
    EXPECT_FALSE(items.owned(f.kind, kIndex));
    if (f.owned) flag(g, f.owned, kIndex) = true;
    // Count, level and slot get the different values 3, 4 and 7, so a query that reads the wrong
    // one of them gives a wrong number.
    if (f.count) ints(g, f.count, kIndex) = 3;
    if (f.level) ints(g, f.level, kIndex) = 4;
    if (f.book) flag(g, f.book, kIndex) = true;
    if (f.lock) flag(g, f.lock, kIndex) = true;
    if (f.slot) scalar(g, f.slot) = kIndex;
    if (f.worn) flag(g, f.worn, kIndex) = true;

    EXPECT_EQ(items.owned(f.kind, kIndex), f.owned != nullptr);
    EXPECT_EQ(items.count(f.kind, kIndex), f.count ? 3 : 0);
    EXPECT_EQ(items.level(f.kind, kIndex), f.level ? 4 : 0);
    EXPECT_EQ(items.booked(f.kind, kIndex), f.book != nullptr);
    EXPECT_EQ(items.locked(f.kind, kIndex), f.lock != nullptr);
    EXPECT_EQ(items.equipped(f.kind), f.slot ? kIndex : 0);
    EXPECT_EQ(items.worn(f.kind, kIndex), f.worn != nullptr);
    // The neighbour index stays untouched by all of it.
    EXPECT_FALSE(items.owned(f.kind, kIndex - 1));
    EXPECT_EQ(items.count(f.kind, kIndex - 1), 0);
    EXPECT_FALSE(items.locked(f.kind, kIndex - 1));
  }
}

TEST(ItemKindModel, QueriesAnswerOnlyForTheKindsTheyHandle) {
  // With flags, counts and slots filled, a false or 0 comes from the model not serving that kind,
  // not from an empty field.
  GameData g = filled_record();
  const ItemKindModel items(g);
  // The slot column is false for 0, 13 and 17 because the team or per-item flags hold what is
  // equipped there. Kind 19 has an owned flag, a lock and a slot but no copies, levels or book.
  struct Case {
    int kind;
    bool owned, count, level, locked, booked, slot;
  };
  // "count" also covers 97 (soul pieces), 98 (currencies) and 99 (materials).
  const Case cases[] = {
      {-1, false, false, false, false, false, false}, {0, true, true, true, true, true, false},
      {1, true, true, true, true, true, true},        {2, true, true, true, true, true, true},
      {12, true, true, true, true, true, true},       {13, true, true, true, true, true, false},
      {17, true, true, true, true, true, false},      {18, true, true, true, true, true, true},
      {19, true, false, false, true, false, true},    {20, false, false, false, true, false, false},
      {21, false, false, false, false, false, false}, {96, false, false, false, false, false, false},
      {97, false, true, false, false, false, false},  {98, false, true, false, false, false, false},
      {99, false, true, false, false, false, false},  {100, false, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(items.owned(c.kind, 3), c.owned);
    // The filled arrays hold 5 or 5.5, so the test asks whether the count is non-zero. For kind 98
    // the index 3 picks a currency, the ruby, instead of an array entry.
    EXPECT_EQ(items.count(c.kind, 3) != 0, c.count);
    EXPECT_EQ(items.level(c.kind, 3) != 0, c.level);
    EXPECT_EQ(items.locked(c.kind, 3), c.locked);
    EXPECT_EQ(items.booked(c.kind, 3), c.booked);
    EXPECT_EQ(items.equipped(c.kind) != 0, c.slot);
  }
}

TEST(ItemKindModel, SoulPiecesCurrenciesAndMaterialsCountTruncated) {
  GameData g;
  // Fractions are cut off, not rounded: 7.9 pieces count as 7 and 1234.99 gold as 1234. The record
  // itself keeps the fraction.
  g.Mon_Soul[4] = 7.9;
  g.gold = 1234.99;
  g.gem = 17;
  g.Material_Have[11] = 2.5;
  const ItemKindModel items(g);
  EXPECT_EQ(items.count(K::SoulPieces, 4), 7);
  EXPECT_EQ(items.count(K::Currency, 1), 1234);
  EXPECT_EQ(items.count(K::Currency, 2), 17);
  EXPECT_EQ(items.count(K::Material, 11), 2);
  EXPECT_EQ(items.count(K::Currency, 6), 0);  // no such currency
  g.gold = 1e30;                              // beyond the int range: saturates instead of overflowing
  // Casting 1e30 straight to int is undefined behaviour in C++, so the value has to be clamped
  // before it is converted.
  EXPECT_EQ(items.count(K::Currency, 1), INT_MAX);
}

// ---- grants ----

TEST(ItemKindModel, GrantMarksANewItemAndCountsLaterCopies) {
  struct Case {
    int kind;
    const char* owned;
    const char* count;  // nullptr: the kind keeps no copies
    const char* dot;    // a scalar dot, or nullptr for Red_On_Equipments[kind]
  };
  const Case cases[] = {
      {0, "Eq_0_Mon_Bool", "Eq_0_Mon_Have", "Red_On_Monster"},
      {1, "Eq_1_Wp_Bool", "Eq_1_Wp_Have", nullptr},
      {2, "Skin_Bool", "Skin_Have", "Red_On_Trainer"},
      {9, "Eq_9_Kneck_Bool", "Eq_9_Have", nullptr},
      {13, "Eq_13_Charm_Bool", "Eq_13_Have", nullptr},
      {17, "Eq_17_Swordsoul_Bool", "Eq_17_Swordsoul_Have", nullptr},
      {18, "Eq_18_Tb_Bool", "Eq_18_Tb_Have", nullptr},
      {19, "Bool_Advanturer", nullptr, nullptr},
  };
  constexpr int kIndex = 5;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    GameData g;
    ItemKindModel items(g);

    // First grant: owned flag and dot, nothing else.
    EXPECT_TRUE(items.grant(c.kind, kIndex));
    // want is a second default record that receives just the expected writes. Comparing whole
    // records also catches a write to a field the test does not name.
    GameData want;
    flag(want, c.owned, kIndex) = true;
    const std::string_view dot = c.dot ? c.dot : "";
    if (dot == "Red_On_Monster")
      want.Red_On_Monster = true;
    else if (dot == "Red_On_Trainer")
      want.Red_On_Trainer = true;
    else
      want.Red_On_Equipments[static_cast<std::size_t>(c.kind)] = true;
    EXPECT_EQ(first_difference(g, want), "");
    // The count holds extra copies: the first grant sets the owned flag and leaves it at 0, the
    // second brings it to 1.
    EXPECT_EQ(items.count(c.kind, kIndex), 0);

    // The player clears the dot; a second grant adds exactly one copy and leaves the dot alone.
    items.set_red_dot(c.kind, false);
    EXPECT_FALSE(items.grant(c.kind, kIndex));
    if (c.count) ints(want, c.count, kIndex) = 1;
    // The dots are expected to be off after the second grant, so a grant that raised one again for
    // a repeated item would show up as a difference.
    want.Red_On_Monster = want.Red_On_Trainer = false;
    want.Red_On_Equipments.assign(want.Red_On_Equipments.size(), false);
    EXPECT_EQ(first_difference(g, want), "");
  }
}

TEST(ItemKindModel, GrantingAnArtifactOnlyRaisesItsDot) {
  GameData g;
  ItemKindModel items(g);
  GameData want;
  want.Red_On_Equipments[K::Artifact] = true;
  // There is no owned flag that could mark the artifact as known, so a repeated grant is again
  // answered as new, and the copies are left for add_count to change.
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(items.grant(K::Artifact, 4));
    EXPECT_EQ(first_difference(g, want), "");
  }
}

// ---- spending and adding ----

TEST(ItemKindModel, AddingCopiesReachesEveryKindThatKeepsThem) {
  // One of real, reals and ints_name is set per row and tells value() where to look. In the 98
  // rows index selects the currency, so the changed field is a single number there.
  struct Case {
    int kind, index;
    double GameData::*real;                // or
    std::vector<double> GameData::*reals;  // or
    const char* ints_name;                 // the field that changes
    double before, after;
  };
  const Case cases[] = {
      {0, 6, nullptr, nullptr, "Eq_0_Mon_Have", 4, 1},
      {1, 6, nullptr, nullptr, "Eq_1_Wp_Have", 4, 1},
      {18, 6, nullptr, nullptr, "Eq_18_Tb_Have", 4, 1},
      {20, 6, nullptr, nullptr, "Eq_20_Artipact_Have", 4, 1},
      {97, 6, nullptr, &GameData::Mon_Soul, nullptr, 4.5, 1.5},
      {98, 1, &GameData::gold, nullptr, nullptr, 4.5, 1.5},
      {98, 3, &GameData::ruby, nullptr, nullptr, 4, 1},
      {99, 11, nullptr, &GameData::Material_Have, nullptr, 4, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    GameData g;
    ItemKindModel items(g);
    // Captures g by reference and reads the field when called, so it sees what add_count wrote. A
    // row of 4.5 ends at 1.5, which shows that reals keep their fraction.
    auto value = [&]() -> double {
      if (c.real) return g.*c.real;
      if (c.reals) return (g.*c.reals)[static_cast<std::size_t>(c.index)];
      return ints(g, c.ints_name, c.index);
    };
    if (c.real)
      g.*c.real = c.before;
    else if (c.reals)
      (g.*c.reals)[static_cast<std::size_t>(c.index)] = c.before;
    else
      ints(g, c.ints_name, c.index) = static_cast<int>(c.before);
    items.add_count(c.kind, c.index, -3);
    EXPECT_EQ(value(), c.after);
  }
  // Gems are added as an int, and may go down.
  GameData g;
  g.gem = 10;
  ItemKindModel(g).add_count(K::Currency, 2, -5);
  EXPECT_EQ(g.gem, 5);
}

TEST(ItemKindModel, KindsWithoutCopiesIgnoreAddingAndCountsSaturate) {
  GameData g;
  ItemKindModel items(g);
  const GameData before = g;
  items.add_count(K::AdventurerGrade, 3, 5);
  items.add_count(K::Currency, 6, 5);  // no such currency
  items.add_count(42, 3, 5);           // no such kind
  items.add_level(K::AdventurerGrade, 3, 5);
  EXPECT_EQ(first_difference(g, before), "");

  // INT_MAX - 1 plus 5 would overflow a signed int, which is undefined, so the sum stops at
  // INT_MAX; the gem case below stops at INT_MIN the same way.
  g.Eq_1_Wp_Have[3] = INT_MAX - 1;
  items.add_count(K::Weapon, 3, 5);
  EXPECT_EQ(g.Eq_1_Wp_Have[3], INT_MAX);
  g.gem = INT_MIN + 2;
  // add_holding takes the currency number first, while add_count takes kind 98 with that number as
  // its index; both reach gem. The index matters for type 0, the materials.
  items.add_holding(2, 0, -5);
  EXPECT_EQ(g.gem, INT_MIN);
}

TEST(ItemKindModel, UpgradeLevelsRiseByTheAmountExceptAMonsterRisesOneLevel) {
  GameData g;
  ItemKindModel items(g);
  items.add_level(K::Weapon, 2, 3);
  items.add_level(K::Artifact, 2, 4);
  EXPECT_EQ(g.Eq_1_Wp_Plus[2], 3);
  EXPECT_EQ(g.Eq_20_Artipact_Plus[2], 4);
  EXPECT_EQ(items.level(K::Artifact, 2), 0);  // added to, never read

  g.Eq_0_Mon_Level[8] = 12;
  g.Eq_0_Mon_Exp[8] = 90;
  // The amount of 5 is ignored for a monster: level 12 becomes 13 and its experience starts over
  // at 0.
  items.add_level(K::Monster, 8, 5);
  EXPECT_EQ(g.Eq_0_Mon_Level[8], 13);
  EXPECT_EQ(g.Eq_0_Mon_Exp[8], 0);
}

// ---- locks, books, equipping ----

TEST(ItemKindModel, LocksAndBooksSetAndClear) {
  GameData g;
  ItemKindModel items(g);
  items.set_locked(K::Artifact, 9, true);
  items.set_locked(K::AdventurerGrade, 9, true);
  EXPECT_TRUE(g.Eq_20_Locked[9]);
  EXPECT_TRUE(g.Eq_19_Locked[9]);
  items.set_locked(K::Artifact, 9, false);
  EXPECT_FALSE(items.locked(K::Artifact, 9));

  items.set_booked(K::Pet, 9);
  EXPECT_TRUE(g.Eq_15_Pet_Book[9]);
  const GameData before = g;
  items.set_booked(K::AdventurerGrade, 9);  // grades keep no book flag
  items.set_booked(K::Artifact, 9);
  EXPECT_EQ(first_difference(g, before), "");
}

TEST(ItemKindModel, EquippingUsesTheSlotOrTheItemsOwnFlag) {
  GameData g;
  g.Equiped_0_Mon.assign(6, 0);
  ItemKindModel items(g);

  items.equip(K::Helmet, 5);
  EXPECT_EQ(g.Equiped_3_Helmet, 5);
  EXPECT_TRUE(items.is_equipped(K::Helmet, 5));
  EXPECT_FALSE(items.is_equipped(K::Helmet, 4));
  items.unequip(K::Helmet, 99);  // any index empties the slot
  EXPECT_EQ(g.Equiped_3_Helmet, 0);

  items.equip(K::AdventurerGrade, 3);
  EXPECT_EQ(g.Now_Advanturer, 3);

  // Charms are worn by a flag per item, so the second one does not push out the first as it would
  // in a slot, and taking off 5 leaves 6 on.
  items.equip(K::Charm, 5);
  items.equip(K::Charm, 6);
  EXPECT_TRUE(g.Eq_13_Charm_Equiped[5] && g.Eq_13_Charm_Equiped[6]);
  EXPECT_TRUE(items.is_equipped(K::Charm, 5));
  items.unequip(K::Charm, 5);
  EXPECT_FALSE(g.Eq_13_Charm_Equiped[5]);
  EXPECT_TRUE(g.Eq_13_Charm_Equiped[6]);

  // Sword souls are worn by flags too, but the equipped question answers only for charms.
  items.equip(K::SwordSoul, 2);
  EXPECT_TRUE(g.Eq_17_Swordsoul_Equiped[2]);
  // For sword souls, worn() is the query that reads this flag; is_equipped answers false even
  // while the flag is set.
  EXPECT_FALSE(items.is_equipped(K::SwordSoul, 2));

  EXPECT_FALSE(items.is_equipped(K::Charm, 0));
  EXPECT_FALSE(items.is_equipped(K::Helmet, 0));  // an empty slot holds 0, which is no item

  // A team slot is chosen through set_team_slot, so equip and unequip leave the team alone;
  // artifacts have neither slot nor flag, and the call changes nothing.
  const GameData before = g;
  items.equip(K::Monster, 4);  // monsters go into team slots
  items.equip(K::Artifact, 4);
  items.unequip(K::Monster, 4);
  EXPECT_EQ(first_difference(g, before), "");
}

// ---- new-item dots ----

TEST(ItemKindModel, EquipmentDotsIgnoreEntryZero) {
  GameData g;
  ItemKindModel items(g);
  // Monster and skin dots live in fields of their own, so entry 0 is not the monster dot and must
  // not light the equipment badge. Entry 29 is the last one.
  g.Red_On_Equipments[0] = true;
  EXPECT_FALSE(items.any_equipment_red_dot());
  g.Red_On_Equipments[29] = true;
  EXPECT_TRUE(items.any_equipment_red_dot());

  items.set_red_dot(K::Monster, true);
  items.set_red_dot(K::Skin, true);
  EXPECT_TRUE(g.Red_On_Monster);
  EXPECT_TRUE(g.Red_On_Trainer);
  EXPECT_FALSE(g.Red_On_Equipments[2]);
  items.set_red_dot(K::Pet, true);
  EXPECT_TRUE(items.red_dot(K::Pet));
}

// ---- monsters ----

TEST(ItemKindModel, MonsterLevelUpsEarnAStatPointEveryTenthLevel) {
  struct Case {
    int from, points;
  };
  // The level reached decides, not the level left: 9 to 10 and 99 to 100 earn a point, 10 to 11
  // does not.
  const Case cases[] = {{9, 1}, {19, 1}, {29, 1}, {10, 0}, {1, 0}, {99, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    GameData g;
    g.Eq_0_Mon_Level[3] = c.from;
    g.Eq_0_Mon_Exp[3] = 55;
    g.Eq_0_Mon_Stat_Point[3] = 2;
    ItemKindModel(g).level_up_monster(3);
    EXPECT_EQ(g.Eq_0_Mon_Level[3], c.from + 1);
    EXPECT_EQ(g.Eq_0_Mon_Exp[3], 0);
    EXPECT_EQ(g.Eq_0_Mon_Stat_Point[3], 2 + c.points);
  }
}

TEST(ItemKindModel, GrantingAMonsterSetsItsLevelOnlyWhenNew) {
  GameData g;
  // These values are already in the record before the monster is owned. The grant overwrites the
  // level with 12 and clears the experience, but keeps the grade of 3.
  g.Eq_0_Mon_Level[4] = 1;
  g.Eq_0_Mon_Grade[4] = 3;
  g.Eq_0_Mon_Exp[4] = 40;
  ItemKindModel items(g);

  EXPECT_TRUE(items.grant_monster(4, 12));
  EXPECT_TRUE(g.Eq_0_Mon_Bool[4]);
  EXPECT_TRUE(g.Red_On_Monster);
  EXPECT_EQ(g.Eq_0_Mon_Level[4], 12);
  EXPECT_EQ(g.Eq_0_Mon_Exp[4], 0);
  EXPECT_EQ(g.Eq_0_Mon_Grade[4], 3);
  EXPECT_EQ(g.Eq_0_Mon_Have[4], 0);

  // Experience 25 and a cleared dot make an unwanted reset visible. The second grant ignores the
  // level 30 it is given and adds one copy.
  g.Eq_0_Mon_Exp[4] = 25;
  g.Red_On_Monster = false;
  EXPECT_FALSE(items.grant_monster(4, 30));
  EXPECT_EQ(g.Eq_0_Mon_Level[4], 12);
  EXPECT_EQ(g.Eq_0_Mon_Exp[4], 25);
  EXPECT_EQ(g.Eq_0_Mon_Grade[4], 3);
  EXPECT_EQ(g.Eq_0_Mon_Have[4], 1);
  EXPECT_FALSE(g.Red_On_Monster);
}

TEST(ItemKindModel, MonsterLevelAndGradeReadZeroBelowIndexOne) {
  GameData g;
  // Entry 0 is filled to prove that it is not read: index 0 stands for an empty slot and belongs
  // to no monster.
  g.Eq_0_Mon_Level[0] = 9;
  g.Eq_0_Mon_Grade[0] = 9;
  const ItemKindModel items(g);
  EXPECT_EQ(items.monster_level(0), 0);
  EXPECT_EQ(items.monster_grade(-3), 0);
  GameData g2;
  ItemKindModel more(g2);
  // Each call raises the grade by one, from 0 to 2 here; ownership plays no part in it.
  more.advance_monster(6);
  more.advance_monster(6);
  EXPECT_EQ(g2.Eq_0_Mon_Grade[6], 2);
}

// ---- the team ----

TEST(ItemKindModel, TeamSlotsAnswerMembershipAndTheHighestSlot) {
  struct Case {
    std::vector<std::int32_t> team;
    int monster;
    bool in_team, fighting;
    int highest;
  };
  const Case cases[] = {
      {{7, 0, 0, 0, 0, 0}, 7, true, true, 0},  // slot 0 and no slot both give 0
      {{0, 0, 0, 0, 0, 0}, 7, false, false, 0}, {{0, 7, 0, 7, 0, 0}, 7, true, true, 3},
      {{0, 0, 0, 0, 7, 0}, 7, true, false, 4},  // slots 4 and 5 hold reserves, which do not fight
      {{0, 0, 0, 0, 0, 7}, 7, true, false, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.highest);
    GameData g;
    g.Equiped_0_Mon = c.team;
    const ItemKindModel items(g);
    EXPECT_EQ(items.in_team(c.monster), c.in_team);
    // For monsters, being equipped means standing in slots 0 to 3, while in_team looks at all six.
    EXPECT_EQ(items.is_equipped(K::Monster, c.monster), c.fighting);
    // A result of 0 is ambiguous, so a caller has to ask in_team as well to tell slot 0 from no
    // slot.
    EXPECT_EQ(items.highest_team_slot(c.monster), c.highest);
  }
  GameData g;
  g.Equiped_0_Mon = {3, 0, 9, 0, 0, 2};
  ItemKindModel items(g);
  // The size is the number of non-empty slots: 3, 9 and 2 are counted, the zeros between them are
  // not.
  EXPECT_EQ(items.team_size(), 3);
  items.set_team_slot(1, 9);  // the same monster may stand in two slots: nobody looks
  EXPECT_EQ(g.Equiped_0_Mon, (std::vector<std::int32_t>{3, 9, 9, 0, 0, 2}));
  EXPECT_EQ(items.team_slot(5), 2);
}

// ---- counts over a kind ----

TEST(ItemKindModel, CountsOverAKindStopAtTheGivenLastIndex) {
  GameData g;
  for (int i : {0, 1, 4, 9, 10}) g.Eq_18_Tb_Bool[static_cast<std::size_t>(i)] = true;
  const ItemKindModel items(g);
  // The last index is included: of 0, 1, 4, 9 and 10 the range 1 to 9 keeps three. With 8 as the
  // limit below, 9 drops out and 4 is the highest.
  EXPECT_EQ(items.owned_count(K::SecretBook, 9), 3);  // entry 0 is no item
  EXPECT_EQ(items.owned_count(K::SecretBook, 0), 0);
  EXPECT_EQ(items.highest_owned(K::SecretBook, 9), 9);
  EXPECT_EQ(items.highest_owned(K::SecretBook, 8), 4);
  EXPECT_EQ(items.highest_owned(K::Weapon, 100), 0);
  EXPECT_EQ(items.owned_count(K::Artifact, 10), 0);  // no owned flags
  // This is the length of the saved array, not a number of owned items, and it stays 100 although
  // four of the flags set above lie in the first ten entries.
  EXPECT_EQ(items.owned_length(K::SecretBook), 100);
}

// ---- indexes outside the record ----

TEST(ItemKindModel, IndexesOutsideTheRecordGiveNeutralValuesAndALogLine) {
  GameData g;
  eng::DebugLog log;
  ItemKindModel items(g, &log);
  const GameData before = g;
  struct Case {
    const char* logged;
    // A lambda without captures converts to a plain function pointer, so the model comes in as an
    // argument. Rows that write have no answer to give and return false, which lets one
    // expectation serve them and the queries.
    bool (*run)(ItemKindModel&);  // the query's answer (false or 0 expected)
  };
  const Case cases[] = {
      {"Eq_0_Mon_Bool[500]", [](ItemKindModel& m) { return m.owned(0, 500); }},
      {"Eq_1_Wp_Have[200]", [](ItemKindModel& m) { return m.count(1, 200) != 0; }},
      {"Eq_18_Tb_Plus[100]", [](ItemKindModel& m) { return m.level(18, 100) != 0; }},
      {"Eq_0_Mon_Locked[-1]", [](ItemKindModel& m) { return m.locked(0, -1); }},
      {"Mon_Soul[500]", [](ItemKindModel& m) { return m.count(97, 500) != 0; }},
      {"Material_Have[200]", [](ItemKindModel& m) { return m.count(99, 200) != 0; }},
      {"Equiped_0_Mon[6]", [](ItemKindModel& m) { return m.team_slot(6) != 0; }},
      {"Eq_13_Charm_Equiped[500]", [](ItemKindModel& m) { return m.is_equipped(13, 500); }},
      {"Red_On_Equipments[30]", [](ItemKindModel& m) { return m.red_dot(30); }},
      {"item kind 25 is no item kind", [](ItemKindModel& m) { return m.owned(25, 1); }},
      {"Eq_0_Mon_Bool[600]", [](ItemKindModel& m) { return m.owned_count(0, 600) != 0; }},
      {"Eq_18_Tb_Bool[100]",
       [](ItemKindModel& m) {
         m.set_owned(18, 100);
         return false;
       }},
      {"Eq_1_Wp_Have[-5]",
       [](ItemKindModel& m) {
         m.add_count(1, -5, 3);
         return false;
       }},
      {"Mon_Soul[-1]",
       [](ItemKindModel& m) {
         m.add_count(97, -1, 3);
         return false;
       }},
      {"Material_Have[250]",
       [](ItemKindModel& m) {
         m.add_holding(0, 250, 3);
         return false;
       }},
      {"Eq_0_Mon_Level[500]",
       [](ItemKindModel& m) {
         m.level_up_monster(500);
         return false;
       }},
      {"Eq_0_Mon_Grade[500]",
       [](ItemKindModel& m) {
         m.advance_monster(500);
         return false;
       }},
      {"Equiped_0_Mon[-1]",
       [](ItemKindModel& m) {
         m.set_team_slot(-1, 4);
         return false;
       }},
      {"Eq_17_Swordsoul_Equiped[200]",
       [](ItemKindModel& m) {
         m.equip(17, 200);
         return false;
       }},
      {"Red_On_Equipments[97]",
       [](ItemKindModel& m) {
         m.set_red_dot(97, true);
         return false;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.logged);
    // Without clearing, a line left by an earlier row could satisfy the check for this one.
    log.clear();
    EXPECT_FALSE(c.run(items));
    EXPECT_TRUE(log.contains(c.logged));
  }
  // Setting an out-of-range secret book still raised the kind's dot, as a grant does; nothing
  // else of the record moved.
  GameData want = before;
  want.Red_On_Equipments[K::SecretBook] = true;
  EXPECT_EQ(first_difference(g, want), "");
}

TEST(ItemKindModel, ArraysOfDifferentLengthsAreEachCheckedOnTheirOwn) {
  // Secret-book locks keep 200 entries while their other arrays keep 100.
  GameData g;
  eng::DebugLog log;
  ItemKindModel items(g, &log);
  // 150 is a valid lock index but lies past the 100 owned flags, so the same item number is
  // accepted by one query and refused with a log line by the other. A single length per kind would
  // get one of them wrong.
  items.set_locked(K::SecretBook, 150, true);
  EXPECT_TRUE(g.Eq_18_Locked[150]);
  EXPECT_TRUE(items.locked(K::SecretBook, 150));
  EXPECT_FALSE(items.owned(K::SecretBook, 150));
  EXPECT_TRUE(log.contains("Eq_18_Tb_Bool[150]"));
  EXPECT_EQ(log.count("Eq_18_Locked"), 0u);
}

}  // namespace
}  // namespace rvd
