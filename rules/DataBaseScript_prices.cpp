// The fixed economy: what shop goods and services cost, what upgrades, advances and level-ups
// consume, what breaking returns, what crafting takes, and which reward each pack, exchange, pass
// step and star chest pays. Lookups only: the screens spend and grant through the wallet.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/tables/DataTableManager.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/ItemKindModel.hpp"
#include "rules/Numbers.hpp"
#include "rules/RuleInputs.hpp"

namespace rvd {
namespace {

const DataBaseScript_QEL* item_service() { return DataBaseScript_QEL::instance.get(); }

// ---- flat prices ----
constexpr int kPriceResetMagicShop = 500;  // gems
constexpr int kPriceResetStat = 1;         // gold
constexpr int kPricePotionFullGem = 100;
constexpr int kPriceEggFullGem = 200;
constexpr int kPriceDrawEquipment = 200;  // gems per single draw
constexpr int kPriceOfUnknownPotionOrEgg = 10000;
constexpr std::array<int, 7> kPotionPrices{50, 100, 200, 1000, 100, 500, 1000};  // kinds 0..6
constexpr std::array<int, 6> kEggPrices{50, 100, 100, 100, 100, 100};            // kinds 0..5

// ---- upgrades, advances, summons ----
constexpr int kHighestDoublingPlus = 10;  // 2^plus up to plus 10; every other plus costs 1
constexpr std::array<int, 8> kAdvanceCopies{5, 20, 100, 200, 300, 400, 500, 600};  // grades 2..9
constexpr std::array<int, 7> kSummonSouls{10, 10, 10, 25, 100, 250, 1000};         // rarities 1..7
constexpr int kSummonSoulsOtherRarity = 100;

// ---- breaking ----
constexpr int kBreakOfUnknownRarity = 31;  // material of an item whose rarity is outside 1..6
constexpr int kSecretBookBreakMaterial = 146;
constexpr int kMonsterBreakMaterialBase = 110;                              // + the monster's element
constexpr std::array<int, 5> kMonsterBreakCounts{10, 50, 250, 2000, 5000};  // rarities 3..7

// ---- crafting ----
struct CraftFamily {
  int base;   ///< crafting base material A
  int stone;  ///< first material B of the upgrade-stone family
};
constexpr CraftFamily kCraftFamilyOther{1, 11};
// Kinds 1..12; kind 2 (skins) is not crafted and takes the default family. Necklace and ring share
// the family that starts at 56.
constexpr std::array<CraftFamily, 12> kCraftFamilies{{
    {5, 11},  // 1 weapon
    {1, 11},  // 2 skin
    {1, 26},  // 3 helmet
    {5, 31},  // 4 glove
    {1, 16},  // 5 armor
    {2, 46},  // 6 belt
    {2, 36},  // 7 wing
    {3, 41},  // 8 shoes
    {3, 56},  // 9 necklace
    {4, 51},  // 10 earring
    {4, 56},  // 11 ring
    {1, 21},  // 12 guarder
}};

struct CraftCost {
  int base_count;   ///< count of material A
  int stone_step;   ///< material B' = B + this
  int stone_count;  ///< count of B'
  int gold;
};
// Rarities 1..7; rarity 7 gold is 500,000,000, so the screen's x11 craft needs 64-bit gold.
constexpr std::array<CraftCost, 7> kCraftCosts{{
    {10, 0, 1, 500},
    {25, 1, 4, 10'000},
    {50, 2, 10, 100'000},
    {500, 3, 15, 1'000'000},
    {2'000, 4, 20, 10'000'000},
    {5'000, 4, 200, 50'000'000},
    {50'000, 4, 5'000, 500'000'000},
}};
constexpr std::array<int, 5> kCraftOfUnknownRarity{3, 10, 11, 10, 1'000};
constexpr std::array<int, 3> kCraftMaterialDefault{11, 10, 1'000};

// ---- shop goods and rewards ----
constexpr std::array<int, 6> kMagicshopDefault{0, 1, 1, 1, 1, 1000};
constexpr std::array<std::array<int, 2>, 4> kGoldPacks{
    {{100, 10'000}, {500, 50'000}, {1'000, 100'000}, {5'000, 500'000}}};
constexpr std::array<int, 2> kGoldPackOther{100, 1'000};
constexpr int kMileageBoxBase = 150;  // exchange n gives box material 150 + n
constexpr int kMileageBoxCount = 11;
constexpr int kMileageLastExchange = 10;
constexpr int kMileageCheap = 500;
constexpr int kMileageDear = 2000;
constexpr std::array<int, 4> kMileageOutside{50, 0, 151, 11};
constexpr std::array<int, 7> kBookGems{15, 25, 50, 75, 100, 125, 150};  // rarities 1..7
constexpr std::array<std::array<int, 2>, 3> kStarChests{{{151, 3}, {152, 1}, {152, 2}}};
constexpr std::array<int, 2> kStarChestOther{1, 1};

// Level passes 3 and 4: ten steps each.
using Triple = std::array<int, 3>;
constexpr int kPassSteps = 10;
constexpr Triple kPassFallback{0, 1, 1};
constexpr std::array<Triple, kPassSteps> kPassFreeTrack{{
    {98, 2, 100},
    {99, 153, 11},
    {99, 155, 11},
    {98, 2, 200},
    {99, 154, 11},
    {99, 156, 11},
    {98, 2, 300},
    {99, 158, 11},
    {99, 159, 11},
    {99, 160, 11},
}};
// The main track pays 50 soul pieces of one monster per step: the first monster for steps 0..4,
// the second for 5..9.
constexpr int kPassSoulPieces = 50;
constexpr int kPassSecondMonsterFrom = 5;
constexpr std::array<int, 2> kPass3Monsters{22, 47};
constexpr std::array<int, 2> kPass4Monsters{72, 97};

// ---- skill orbs ----
constexpr std::array<int, 7> kOrbStart{1, 21, 26, 10, 10, 1, 1000};
constexpr int kOrbCount = 5;

}  // namespace

// ---- flat prices ----

int DataBaseScript::Get_Price_Reset_MagicShop() const { return kPriceResetMagicShop; }
int DataBaseScript::Get_Price_Reset_Stat() const { return kPriceResetStat; }
int DataBaseScript::Get_Price_Potion_Full_Gem() const { return kPricePotionFullGem; }
int DataBaseScript::Get_Price_Egg_Full_Gem() const { return kPriceEggFullGem; }
int DataBaseScript::Get_Price_Draw_Equipment(int /*eq_type_*/) const { return kPriceDrawEquipment; }

int DataBaseScript::Get_Price_Potion(int index_potion_) const {
  return table_entry(kPotionPrices, 0, index_potion_, kPriceOfUnknownPotionOrEgg);
}

int DataBaseScript::Get_Price_Eggs(int index_eggs_) const {
  return table_entry(kEggPrices, 0, index_eggs_, kPriceOfUnknownPotionOrEgg);
}

// ---- upgrades, advances, level-ups, summons ----

int DataBaseScript::Get_Price_Upgrade_Eq(int plus_) const {
  if (plus_ < 1 || plus_ > kHighestDoublingPlus) return 1;
  return 1 << plus_;
}

int DataBaseScript::Get_Price_Advance_Monster(int now_grade_) const {
  return table_entry(kAdvanceCopies, 2, now_grade_, 1);
}

int DataBaseScript::Get_Price_Lvup_Monster(int lv_) const {
  constexpr int kStoneShare = 10;  // one stone per ten experience
  const int need = Need_Exp_Monster(lv_);
  return need < kStoneShare ? 1 : need / kStoneShare;
}

int DataBaseScript::Get_Summon_Number_By_Rare(int rare_) const {
  return table_entry(kSummonSouls, 1, rare_, kSummonSoulsOtherRarity);
}

std::array<int, 7> DataBaseScript::GetData_Skill_Orbs_Material(int /*index_skill*/, int index_orbs,
                                                               int rare_) const {
  std::array<int, 7> m = kOrbStart;
  if (index_orbs >= 1 && index_orbs <= kOrbCount) {
    // A grade from the record can be anything; squares go through 64 bits.
    const std::int64_t r = rare_;
    m[0] = index_orbs;
    m[1] = 20 + index_orbs;
    m[2] = saturate_to_int(r + 25);
    m[3] = saturate_to_int(10 * r * r);
    m[4] = saturate_to_int(5 * r * r);
    m[5] = saturate_to_int(r + 1);
    m[6] = saturate_to_int(500 * r * r);
  }
  if (rare_ == 1) {
    m[4] = 2;
    m[5] = 1;
  }
  return m;
}

// ---- breaking ----

std::array<int, 2> DataBaseScript::Get_Mat_Break_Equipment(int type_eq, int rare) const {
  const int stone = Get_Data_Craft_Need_Default_Mat_by_Type(type_eq)[1];
  constexpr int kTopStoneStep = 4;
  if (rare >= 1 && rare <= 4) return {stone + rare, 1};
  if (rare == 5) return {stone + kTopStoneStep, 5};
  if (rare == 6) return {stone + kTopStoneStep, 10};
  return {kBreakOfUnknownRarity, 1};
}

std::array<int, 2> DataBaseScript::Get_Mat_Break_Tb(int index_) const {
  return {kSecretBookBreakMaterial, saturate_to_int(mul64(2, index_))};
}

std::array<int, 2> DataBaseScript::Get_Mat_Break_Monster(int index_) const {
  if (index_ < 1) return {1, 1};
  const DataBaseScript_QEL* qel = item_service();
  const int rare = qel ? qel->Get_Rare_by_mon_index(index_) : 0;
  const int element = qel ? qel->Get_Elemental_by_mon_index(index_) : 0;
  return {kMonsterBreakMaterialBase + element, table_entry(kMonsterBreakCounts, 3, rare, 1)};
}

// ---- crafting ----

std::array<int, 2> DataBaseScript::Get_Data_Craft_Need_Default_Mat_by_Type(int eq_type_) const {
  const CraftFamily f = table_entry(kCraftFamilies, 1, eq_type_, kCraftFamilyOther);
  return {f.base, f.stone};
}

std::array<int, 5> DataBaseScript::GetData_Craft_Equipment(int eq_type_, int rare_) const {
  if (rare_ < 1 || rare_ > static_cast<int>(kCraftCosts.size())) return kCraftOfUnknownRarity;
  const std::array<int, 2> family = Get_Data_Craft_Need_Default_Mat_by_Type(eq_type_);
  const CraftCost& c = kCraftCosts[static_cast<std::size_t>(rare_ - 1)];
  return {family[0], c.base_count, family[1] + c.stone_step, c.stone_count, c.gold};
}

std::array<int, 3> DataBaseScript::GetData_Craft_Material(int index_) const {
  if (index_ < 1) return kCraftMaterialDefault;
  const RefMaterial* row = rule_row(&DataTableManager::refMaterial, index_);
  if (!row) {
    // Never a free recipe: a material without a row costs what the default recipe costs.
    rule_warning("refMaterial has no row " + int_text(index_));
    return kCraftMaterialDefault;
  }
  return {row->ITEM_CRAFT_INDEX, row->ITEM_CRAFT_NUMB, row->ITEM_CRAFT_GOLD};
}

bool DataBaseScript::Check_Bool_Craft_Eq_Possible(int eq_type_, int eq_rare_) const {
  const std::array<int, 5> cost = GetData_Craft_Equipment(eq_type_, eq_rare_);
  const ItemKindModel items = player_items();
  // Holdings count whole materials: 9.9 held does not pay a need of 10.
  return items.count(EquipmentType::Material, cost[0]) >= cost[1] &&
         items.count(EquipmentType::Material, cost[2]) >= cost[3] && player_record().gold >= cost[4];
}

// ---- shop goods and rewards ----

std::array<int, 6> DataBaseScript::Get_Data_Magicshop_2(int numb_) const {
  if (numb_ < 1) return kMagicshopDefault;
  const RefMagicshop* row = rule_row(&DataTableManager::refMagicshop, numb_);
  if (!row) {
    rule_warning("refMagicshop has no row " + int_text(numb_));
    return kMagicshopDefault;
  }
  return {row->MS_ITEM_TYPE, row->MS_ITEM_INDEX, row->MS_ITEM_NUMB,
          row->MS_BUY_TYPE,  row->MS_BUY_INDEX,  row->MS_BUY_PRICE};
}

std::array<int, 2> DataBaseScript::Get_Data_GoldPack(int index_) const {
  return table_entry(kGoldPacks, 0, index_, kGoldPackOther);
}

std::array<int, 4> DataBaseScript::Get_Mileage_Data_Potion(int index_) const {
  if (index_ < 0 || index_ > kMileageLastExchange) return kMileageOutside;
  // Exchange 0 repeats exchange 1.
  const int n = index_ == 0 ? 1 : index_;
  const bool cheap = n == 1 || n == 3 || n == 5;
  return {cheap ? kMileageCheap : kMileageDear, 0, kMileageBoxBase + n, kMileageBoxCount};
}

int DataBaseScript::Get_Gem_Book_by_Rare(int rare_) const { return table_entry(kBookGems, 1, rare_, 0); }

std::array<int, 2> DataBaseScript::Get_Reward_Star_Clear(int /*chapter*/, int clear_) const {
  return table_entry(kStarChests, 0, clear_, kStarChestOther);
}

std::array<int, 3> DataBaseScript::Get_LVPACK_GET_ITEM_One(int lvpack_type_, int numb_,
                                                           bool bool_free_) const {
  if ((lvpack_type_ != 3 && lvpack_type_ != 4) || numb_ < 0 || numb_ >= kPassSteps) return kPassFallback;
  if (bool_free_) return kPassFreeTrack[static_cast<std::size_t>(numb_)];
  const std::array<int, 2>& monsters = lvpack_type_ == 3 ? kPass3Monsters : kPass4Monsters;
  return {EquipmentType::SoulPieces, monsters[numb_ < kPassSecondMonsterFrom ? 0 : 1], kPassSoulPieces};
}

// ---- summon and advance checks ----

bool DataBaseScript::Check_Bool_Can_Summon_Monster(int index_) const {
  const GameData& d = player_record();
  const double souls = record_entry(d.Mon_Soul, index_);
  const DataBaseScript_QEL* qel = item_service();
  const int rare = qel ? qel->Get_Rare_by_mon_index(index_) : 0;
  return souls >= static_cast<double>(Get_Summon_Number_By_Rare(rare));
}

bool DataBaseScript::Check_Bool_Can_Summon_Monster_By_Elemental(int ele_) const {
  const DataBaseScript_QEL* qel = item_service();
  if (!qel) return false;
  const ItemKindModel items = player_items();
  const int last = max_item_index(EquipmentType::Monster);
  for (int m = 1; m <= last; ++m) {
    if (!items.owned(EquipmentType::Monster, m) && qel->Get_Elemental_by_mon_index(m) == ele_ &&
        Check_Bool_Can_Summon_Monster(m))
      return true;
  }
  return false;
}

bool DataBaseScript::Check_Advance_On_Equiped_Mon(int slot_) const {
  const ItemKindModel items = player_items();
  const int m = items.team_slot(slot_);
  if (m < 1) return false;
  const DataBaseScript_QEL* qel = item_service();
  const int table_rare = qel ? qel->Get_Rare_by_mon_index(m) : 0;
  const int grade = items.monster_grade(m);
  return grade < table_rare && items.count(EquipmentType::Monster, m) >= Get_Price_Advance_Monster(grade);
}

}  // namespace rvd
