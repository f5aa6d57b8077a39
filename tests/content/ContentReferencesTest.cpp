// Every number a row points to names something that exists: names and texts, monsters, skills,
// conditions, skins, weapons, items, materials and ability indexes.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ShippedTables.hpp"
#include "scenes/kit/EditorValues.hpp"

using namespace content_test;
namespace ed = rvd::editor;

namespace {

/// Checks that every value of column `column` of `asset` lies in `keys` (0 allowed when `zero_ok`).
void expect_refs(const std::string& asset, const std::string& column, const std::set<int>& keys, bool zero_ok,
                 const std::string& what) {
  // The row key goes into each failure message, so a bad cell can be found in its table. The loop
  // runs on after a failure and reports every bad row of the column in one run.
  const TableText& t = table(asset);
  for (std::size_t r = 0; r < t.rows.size(); ++r) {
    const int v = t.num(r, column);
    // Zero is skipped before the lookup because most key sets here start at 1 and would refuse it.
    // Without `zero_ok`, 0 is looked up like any other value, which the slash effects rely on:
    // they are numbered from 0.
    if (zero_ok && v == 0) continue;
    EXPECT_TRUE(keys.count(v)) << asset << " row " << t.key(r) << " " << column << " = " << v << " is no " << what;
  }
}

// These tables share the column names `EQ_NAME_INT`, `EQ_D_INDEX`, `EQ_SP_INDEX` and `EQ_P_INDEX`,
// so one loop can check them. Charms are left out because their columns are named differently;
// csv_Skin is added by the tests that need it.
const std::vector<std::string> kEquipmentAssets = {
    "csv_1_Weapon", "csv_3_helmet",  "csv_4_glove",   "csv_5_armor",    "csv_6_belt", "csv_7_wing", "csv_8_shoes",
    "csv_9_neckless", "csv_10_earring", "csv_11_ring", "csv_12_guarder", "csv_14_book", "csv_15_pet", "csv_16_honor"};

/// The table of item kind `kind`.
std::string kind_asset(int kind) {
  // The numbers are the ones stored in the drop type columns, so a case must not be renumbered
  // without the tables. Any other kind gives an empty name, which the drop test checks before it
  // opens a table.
  switch (kind) {
    case 0: return "csv_Rividudo";
    case 1: return "csv_1_Weapon";
    case 2: return "csv_Skin";
    case 3: return "csv_3_helmet";
    case 4: return "csv_4_glove";
    case 5: return "csv_5_armor";
    case 6: return "csv_6_belt";
    case 7: return "csv_7_wing";
    case 8: return "csv_8_shoes";
    case 9: return "csv_9_neckless";
    case 10: return "csv_10_earring";
    case 11: return "csv_11_ring";
    case 12: return "csv_12_guarder";
    case 13: return "csv_13_charm";
    case 14: return "csv_14_book";
    case 15: return "csv_15_pet";
    case 16: return "csv_16_honor";
    default: return "";
  }
}

// The stage tables that share the columns `STAGE_BOSS_INDEX`, `STAGE_M1` to `STAGE_M5`,
// `STAGE_ENEMY_TRAINER` and `STAGE_DROP_MAT1_INDEX`. csv_Stage_1, csv_Stage5_Nazaric and
// csv_Stage_11_Arena are laid out differently and get their own checks in each test; adding one
// here would ask it for columns under the wrong names.
const std::vector<std::string> kDungeonStages = {"csv_Stage_2_DarkTown", "csv_Stage_3_Beast", "csv_Stage_4_Chest",
                                                 "csv_Stage_6_Bong",     "csv_Stage_7_Golem", "csv_Stage_8_Dragon",
                                                 "csv_Stage9_Adv",       "csv_Stage_10_Tower", "csv_Stage_12_ElderDragon"};

}  // namespace

TEST(ContentReferences, EveryNameIdHasAName) {
  const std::set<int> names = key_set("csv_Name");
  struct Ref {
    const char* asset;
    const char* column;
  };
  // The name column differs from table to table, so each entry pairs a table with its column. A
  // table with two such columns, such as csv_skill with its name and its description, appears
  // twice.
  std::vector<Ref> refs = {{"csv_Rividudo", "MM_NAME_INT"},    {"csv_Skin", "EQ_NAME_INT"},
                           {"csv_19_advanturer", "EQ_NAME_INT"}, {"csv_13_charm", "ITEM_NAME_INT"},
                           {"csv_17_swordsoul", "ITEM_NAME_INT"}, {"csv_18_tb", "ITEM_NAME_INT"},
                           {"csv_artipact", "ITEM_NAME_INT"},  {"csv_Material", "ITEM_NAME_INT"},
                           {"csv_skill", "S_NAME"},            {"csv_skill", "S_INFOR"},
                           {"csv_skillPassive", "S_NAME"},     {"csv_skillPassive", "S_INFOR"},
                           {"csv_Magicshop", "MS_NAME_INT"},   {"csv_Fastquest", "Q_NAME"},
                           {"csv_Skin_Collect", "S_SCO_NAME_INT"}};
  for (const char* a : {"csv_Mon_Collect", "csv_Eq_Collect", "csv_Eq2_Collect", "csv_Eq3_Collect", "csv_Hero_Collect",
                        "csv_Monsoul_Collect", "csv_monster_pro", "csv_wp_pro", "csv_skin_pro"})
    refs.push_back({a, "S_SCO_NAME_INT"});
  for (const std::string& a : kEquipmentAssets) {
    SCOPED_TRACE(a);
    expect_refs(a, "EQ_NAME_INT", names, false, "name");
  }
  for (const Ref& r : refs) {
    SCOPED_TRACE(r.asset);
    expect_refs(r.asset, r.column, names, false, "name");
  }
  // The names the screens ask for by number: unknown, the fifteen chapters, the trainer skills.
  for (int id : {1, 1451, 1452, 1453, 1455, 1456, 1460, 1461, 1469, 1478}) EXPECT_TRUE(names.count(id)) << id;
  // Chapter names sit at a fixed offset in the name table: chapter 1 is id 1051 and chapter 15 is
  // id 1065.
  for (int c = 1; c <= 15; ++c) EXPECT_TRUE(names.count(1050 + c)) << "chapter " << c;
}

TEST(ContentReferences, EveryTextIdHasAText) {
  const std::set<int> texts = key_set("csv_Language");
  expect_refs("csv_Condition", "NAME_INT", texts, false, "text");
  expect_refs("csv_Condition", "INFOR_INT", texts, false, "text");
  expect_refs("csv_ability", "ITEM_NAME_1", texts, false, "text");
  expect_refs("csv_ability", "ITEM_INFOR_1", texts, false, "text");
  // The second name and description are optional, so 0 is accepted here, while the first pair must
  // be filled in every row.
  expect_refs("csv_ability", "ITEM_NAME_2", texts, true, "text");
  expect_refs("csv_ability", "ITEM_INFOR_2", texts, true, "text");
}

TEST(ContentReferences, EveryMonsterCellNamesAMonster) {
  const std::set<int> monsters = key_set("csv_Rividudo");
  std::vector<std::string> cells = {"STAGE_BOSS_INDEX", "STAGE_M1", "STAGE_M2", "STAGE_M3", "STAGE_M4", "STAGE_M5"};
  for (const std::string& a : kDungeonStages) {
    SCOPED_TRACE(a);
    // Zero is allowed only for `STAGE_M2` to `STAGE_M5`: a stage in these tables needs a boss and
    // a first monster, and the other four cells may stay empty.
    for (const std::string& c : cells) expect_refs(a, c, monsters, c != "STAGE_BOSS_INDEX" && c != "STAGE_M1", "monster");
  }
  expect_refs("csv_Stage_11_Arena", "STAGE_BOSS_INDEX", monsters, false, "monster");
  expect_refs("csv_Stage5_Nazaric", "BOSS_INDEX", monsters, false, "monster");
  // Unlike the shared dungeon tables, these two may leave even `STAGE_M1` at 0; only their boss is
  // required.
  for (const char* c : {"STAGE_M1", "STAGE_M2", "STAGE_M3", "STAGE_M4", "STAGE_M5"}) {
    expect_refs("csv_Stage_11_Arena", c, monsters, true, "monster");
    expect_refs("csv_Stage5_Nazaric", c, monsters, true, "monster");
  }
  // An adventure row holds three waves side by side, so the column names are put together from
  // wave and slot, as in `STAGE_2_M3`. Every one of these cells may be 0, so this proves only that
  // a filled cell is valid. That each wave in use has a first monster, and the last one a boss, is
  // checked on the stage vectors.
  for (int w = 1; w <= 3; ++w) {
    for (int k = 1; k <= 5; ++k)
      expect_refs("csv_Stage_1", "STAGE_" + std::to_string(w) + "_M" + std::to_string(k), monsters, true, "monster");
    expect_refs("csv_Stage_1", "STAGE_" + std::to_string(w) + "_BOSS", monsters, true, "monster");
  }
  expect_refs("csv_Stage_1", "DROP_MON_INDEX", monsters, false, "monster");
  for (const char* a : {"csv_Stage_6_Bong", "csv_Stage_7_Golem", "csv_Stage_8_Dragon", "csv_Stage_12_ElderDragon"})
    expect_refs(a, "STAGE_SOUL_INDEX", monsters, false, "monster");
  expect_refs("csv_Mon_Collect", "S_SCO_MON_INDEX", monsters, false, "monster");
  expect_refs("csv_Monsoul_Collect", "S_SCO_MON_INDEX", monsters, false, "monster");
  // Monsters the rules grant by number: the starters, the soul rewards of the level passes, the
  // treasure vault and the gift quest, the level-quest monsters and the pack monster.
  for (int m : {1, 22, 47, 72, 97, 82, 119, 106, 53, 54, 15, 16, 41, 66, 91, 116, 20, 45, 70, 95, 120, 21, 46, 71, 96, 121})
    EXPECT_TRUE(monsters.count(m)) << m;
  // Areas count from 1, so slot 0 of the array is not read.
  for (int area = 1; area <= 5; ++area) EXPECT_TRUE(monsters.count(ed::Selected_Monster_Index[static_cast<std::size_t>(area)]));
}

TEST(ContentReferences, MonstersUseRealSkillsAndConditionSlots) {
  const std::set<int> skills = key_set("csv_skill");
  std::set<int> slots;  // conditions a packet can carry: slots 1 to 49 (slot 0 does nothing)
  for (int c : key_set("csv_Condition"))
    if (c >= 1 && c <= 49) slots.insert(c);
  expect_refs("csv_Rividudo", "MM_SKILL_INDEX", skills, false, "skill");
  expect_refs("csv_Rividudo", "MM_SKILL_SP_INDEX", slots, true, "condition slot");
  expect_refs("csv_Rividudo", "MM_M_SP_INDEX", slots, true, "condition slot");
  expect_refs("csv_skill", "SP_INDEX", slots, true, "condition slot");
  std::set<int> slashes;
  // Effects are numbered from 0, so the last valid one is the count minus 1. The check below
  // therefore passes false for `zero_ok`: 0 is a real effect here and not an empty cell.
  for (int i = 0; i < ed::kMonsterSlashCount; ++i) slashes.insert(i);
  expect_refs("csv_Rividudo", "MM_M_SLASH", slashes, false, "slash effect");
}

TEST(ContentReferences, TrainersWearRealSkinsAndCarryRealWeapons) {
  const std::set<int> skins = key_set("csv_Skin");
  const std::set<int> weapons = key_set("csv_1_Weapon");
  for (const std::string& a : kDungeonStages) {
    SCOPED_TRACE(a);
    // Only the trials must have a trainer in every row; in the other dungeon tables 0 is accepted.
    // `a` is a `std::string`, so this compares the text and not two pointers.
    expect_refs(a, "STAGE_ENEMY_TRAINER", skins, a != "csv_Stage9_Adv", "skin");
  }
  expect_refs("csv_Stage_11_Arena", "STAGE_ENEMY_TRAINER", skins, false, "skin");
  expect_refs("csv_Stage_11_Arena", "STAGE_ENEMY_TRAINER_BOOK", weapons, false, "weapon");
  expect_refs("csv_Stage_10_Tower", "STAGE_ENEMY_BOOK", weapons, true, "weapon");
  expect_refs("csv_Skin", "SKIN_TRAINER_BOOK_INDEX", weapons, false, "weapon");
  expect_refs("csv_Skin", "SKIN_TRAINER_SKILL_INDEX", {1, 2, 3, 4, 5, 6, 7, 8, 9}, false, "trainer skill");
  for (const char* c : {"S_SCO_S1", "S_SCO_S2", "S_SCO_S3", "S_SCO_S4", "S_SCO_S5", "S_SCO_S6"})
    expect_refs("csv_Skin_Collect", c, skins, true, "skin");
  // Despite its column name, `S_SCO_MON_INDEX` holds a skin number in this table. In
  // csv_Mon_Collect and csv_Monsoul_Collect the same column names a monster.
  expect_refs("csv_Hero_Collect", "S_SCO_MON_INDEX", skins, false, "skin");
  EXPECT_TRUE(skins.count(41)) << "the outfit pack grants skin 41";
  for (int area = 1; area <= 5; ++area) EXPECT_TRUE(weapons.count(area)) << "starter weapon " << area;
  const std::set<int> souls = key_set("csv_17_swordsoul");
  for (int s : {6, 7, 17, 18}) EXPECT_TRUE(souls.count(s)) << "packs grant sword soul " << s;
}

TEST(ContentReferences, EveryDroppedOrCollectedItemExists) {
  const TableText& stage1 = table("csv_Stage_1");
  for (std::size_t r = 0; r < stage1.rows.size(); ++r) {
    for (const char* type_col : {"DROP_EQ1_TYPE", "DROP_EQ2_TYPE"}) {
      // A drop is a pair of kind and number, so each type column has to be read with its own index
      // column. The conversion to `std::string` makes the comparison look at the characters;
      // comparing the two pointers would not be reliable.
      const std::string index_col = std::string(type_col) == "DROP_EQ1_TYPE" ? "DROP_EQ1_INDEX" : "DROP_EQ2_INDEX";
      const int kind = stage1.num(r, type_col), index = stage1.num(r, index_col);
      const std::string asset = kind_asset(kind);
      // This has to be an ASSERT: an unknown kind gives an empty table name, and the lookup below
      // must not run with it.
      ASSERT_FALSE(asset.empty()) << "stage " << stage1.key(r) << " drops kind " << kind;
      // The same number can exist in one kind's table and be missing from another's, so it is
      // looked up only among the keys of the row's own kind.
      EXPECT_TRUE(key_set(asset).count(index)) << "stage " << stage1.key(r) << " drops " << asset << " " << index;
    }
    EXPECT_EQ(stage1.num(r, "DROP_EQ2_TYPE"), 13) << "the second adventure drop is the charm the unlock level gates";
  }
  // The position in each list is the collection slot and the value is the item kind. The order
  // matters: slot 4 of csv_Eq2_Collect is kind 15, a row of csv_15_pet, and not kind 9.
  const std::pair<const char*, std::vector<int>> collections[] = {
      {"csv_Eq_Collect", {1, 3, 4, 5}}, {"csv_Eq2_Collect", {6, 7, 8, 15}}, {"csv_Eq3_Collect", {9, 10, 11, 12}}};
  for (const auto& [asset, kinds] : collections)
    for (int slot = 1; slot <= 4; ++slot) {
      SCOPED_TRACE(asset);
      // Slots count from 1 and the list from 0, hence the minus 1. For csv_Eq_Collect, slot 2
      // reads `S_SCO_EQ2_INDEX` and checks it against kind 3, csv_3_helmet.
      expect_refs(asset, "S_SCO_EQ" + std::to_string(slot) + "_INDEX", key_set(kind_asset(kinds[static_cast<std::size_t>(slot - 1)])),
                  false, "item of its kind");
    }
}

TEST(ContentReferences, EveryMaterialNumberNamesAMaterial) {
  const std::set<int> materials = key_set("csv_Material");
  expect_refs("csv_Stage_1", "DROP_MAT_INDEX", materials, false, "material");
  for (const std::string& a : kDungeonStages) {
    SCOPED_TRACE(a);
    expect_refs(a, "STAGE_DROP_MAT1_INDEX", materials, false, "material");
  }
  expect_refs("csv_Stage5_Nazaric", "MATERIAL_INDEX", materials, false, "material");
  for (const char* a : {"csv_Mon_Collect", "csv_Hero_Collect", "csv_Monsoul_Collect", "csv_monster_pro", "csv_wp_pro",
                        "csv_skin_pro"})
    expect_refs(a, "S_SCO_MAT_INDEX", materials, false, "material");
  for (int k = 1; k <= 5; ++k) expect_refs("csv_Mat_Collect", "S_SCO_M" + std::to_string(k) + "_INDEX", materials, true, "material");
  // The table refers to itself here: a material may name another material, or hold 0.
  expect_refs("csv_Material", "ITEM_CRAFT_INDEX", materials, true, "material");

  const TableText& shop = table("csv_Magicshop");
  for (std::size_t r = 0; r < shop.rows.size(); ++r) {
    SCOPED_TRACE(shop.key(r));
    const int kind = shop.num(r, "MS_ITEM_TYPE");
    // The kind decides which table the next line opens, and anything other than 0 would be taken
    // for a monster there. Stopping here keeps a bad kind from being checked against the wrong
    // table.
    ASSERT_TRUE(kind == 0 || kind == 1);
    EXPECT_TRUE(key_set(kind == 0 ? "csv_Material" : "csv_Rividudo").count(shop.num(r, "MS_ITEM_INDEX")));
    EXPECT_GT(shop.num(r, "MS_ITEM_NUMB"), 0);
    const int currency = shop.num(r, "MS_BUY_TYPE");
    EXPECT_TRUE(currency >= 0 && currency <= 5);
    // `MS_BUY_INDEX` is checked as a material only when the currency is 0; for currencies 1 to 5
    // its value is left alone.
    if (currency == 0) { EXPECT_TRUE(materials.count(shop.num(r, "MS_BUY_INDEX"))); }
    EXPECT_GT(shop.num(r, "MS_BUY_PRICE"), 0);
  }
  // An ability paid in a material switches to the material five numbers higher from level 10.
  const TableText& ability = table("csv_ability");
  for (std::size_t r = 0; r < ability.rows.size(); ++r)
    if (ability.num(r, "ITME_UPGRADE_ITEM_TYPE") == 0) {
      // Both numbers must exist, since the price changes partway through the levels: a row that
      // pays with material 11 also needs material 16.
      const int m = ability.num(r, "ITME_UPGRADE_ITEM_ETC");
      EXPECT_TRUE(materials.count(m) && materials.count(m + 5)) << "ability " << ability.key(r) << " pays " << m;
    }
  const TableText& quests = table("csv_Fastquest");
  for (std::size_t r = 0; r < quests.rows.size(); ++r) {
    const int kind = quests.num(r, "Q_REWARD_TYPE_1");
    // The meaning of `Q_REWARD_TYPE_2` depends on the reward kind. Only kinds 0, 9 and 10 are
    // checked as naming a material; the other kinds are passed over.
    if (kind == 0 || kind == 9 || kind == 10) { EXPECT_TRUE(materials.count(quests.num(r, "Q_REWARD_TYPE_2"))); }
  }
}

TEST(ContentReferences, MaterialsCoverEveryNumberTheRulesName) {
  const std::set<int> materials = key_set("csv_Material");
  // Both ends of a range are included, so {106, 106} asks for a single material. Numbers between
  // the ranges, such as 7 to 10, are not required but may exist.
  std::vector<std::pair<int, int>> ranges = {{1, 6},     {11, 60},   {101, 103}, {106, 106}, {110, 120},
                                             {146, 148}, {150, 161}, {171, 172}};
  for (auto [lo, hi] : ranges)
    for (int m = lo; m <= hi; ++m) EXPECT_TRUE(materials.count(m)) << "material " << m;
  // A set is sorted, so `rbegin` gives the highest key. It has to stay below the 200 slots of the
  // material save array, whatever gaps the numbering has.
  EXPECT_LT(*materials.rbegin(), 200);
}

TEST(ContentReferences, AbilityIndexesLieInTheVocabulary) {
  std::set<int> all;       // 1 to 42
  for (int k = 1; k <= 42; ++k) all.insert(k);
  // The element-bound item abilities the monster totals read.
  const std::set<int> element_bound = {1, 2, 3, 4, 5, 6, 17};
  std::vector<std::string> items = kEquipmentAssets;
  // Skins carry the same three ability columns, so they join the list here. `items` is a copy,
  // which leaves the shared list as the other tests expect it.
  items.push_back("csv_Skin");
  for (const std::string& a : items) {
    SCOPED_TRACE(a);
    expect_refs(a, "EQ_D_INDEX", all, false, "ability");
    expect_refs(a, "EQ_SP_INDEX", element_bound, false, "element-bound ability");
    // 0: a kind without a passive (only a few kinds carry one, as every owned item adds it).
    expect_refs(a, "EQ_P_INDEX", element_bound, true, "element-bound ability");
  }
  for (const char* a : {"csv_13_charm", "csv_17_swordsoul"}) {
    // Both ability slots must be filled on charms and sword souls; 0 is refused, unlike the
    // passive column of the equipment above.
    expect_refs(a, "ITME_SP_1_INDEX", all, false, "ability");
    expect_refs(a, "ITME_SP_2_INDEX", all, false, "ability");
  }
  // Collection bonuses fill arrays of 50; the summary lists indexes 1 to 29.
  std::set<int> listed;
  // The limit is the summary and not the array: index 30 would fit into an array of 50, but the
  // summary would not list the bonus.
  for (int k = 1; k <= 29; ++k) listed.insert(k);
  for (const char* a : {"csv_Mon_Collect", "csv_Eq_Collect", "csv_Eq2_Collect", "csv_Eq3_Collect", "csv_Mat_Collect",
                        "csv_Skin_Collect", "csv_Hero_Collect", "csv_Monsoul_Collect"})
    expect_refs(a, "S_SCO_SP_INDEX", listed, false, "listed ability");
  // Proficiency: only attack percent (2) reaches the totals; passive skills keep indexes 1 to 20.
  for (const char* a : {"csv_monster_pro", "csv_wp_pro", "csv_skin_pro"}) expect_refs(a, "S_SCO_SP_INDEX", {2}, false, "ability 2");
  std::set<int> passive;
  // The narrower range matters: ability 25 is valid on an item's `EQ_D_INDEX` but is refused for a
  // passive skill.
  for (int k = 1; k <= 20; ++k) passive.insert(k);
  expect_refs("csv_skillPassive", "SP_INDEX", passive, false, "passive ability");
}
