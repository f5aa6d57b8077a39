// Every item kind: weapons, armour, jewellery, magic books, pets, honors, skins, charms, sword
// souls, secret books, adventurer grades and artifacts.
//
// The equipment kinds share one grid: item i has rarity (i - 1) / 5 + 1 and element (i - 1) % 5 + 1,
// so every kind holds one item of each rarity 1 to 7 in each element, which is what crafting (1 to
// 7), draws (1 to 4) and the dungeon drops (by rarity range) ask for. Items 1 to 5 are the common
// ones of each element; weapon a is the starter weapon of element area a.
#include <algorithm>
#include <array>
#include <string>

#include "scenes/kit/EditorValues.hpp"
#include "tools/content/ContentBuilder.hpp"
#include "tools/content/ContentIds.hpp"
#include "tools/content/ContentWords.hpp"

namespace rvd::content {
namespace {

using words::kElement;
using words::kOutfits;
using words::kRarity;

int item_rarity(int index) { return (index - 1) / 5 + 1; }
int item_element(int index) { return (index - 1) % 5 + 1; }

/// Value of a bonus at ability index `ability` for an item of rarity `rare`: flat stats grow about
/// 1.6 times per rarity, percentages more gently.
int ability_value(int ability, int rare) {
  static constexpr std::array<int, 8> kFlatAttack = {0, 10, 25, 50, 90, 150, 240, 380};
  static constexpr std::array<int, 8> kFlatDefence = {0, 3, 6, 10, 16, 24, 34, 46};
  static constexpr std::array<int, 8> kFlatHp = {0, 40, 90, 160, 260, 400, 600, 850};
  static constexpr std::array<int, 8> kPercent = {0, 1, 2, 3, 5, 7, 10, 13};
  static constexpr std::array<int, 8> kSmallPercent = {0, 1, 1, 2, 2, 3, 4, 5};
  static constexpr std::array<int, 8> kSpeed = {0, 1, 2, 3, 4, 5, 7, 9};
  static constexpr std::array<int, 8> kCritChance = {0, 1, 1, 2, 3, 4, 5, 6};
  static constexpr std::array<int, 8> kCritDamage = {0, 3, 5, 8, 12, 17, 23, 30};
  static constexpr std::array<int, 8> kGain = {0, 2, 3, 5, 7, 10, 14, 18};
  static constexpr std::array<int, 8> kPoints = {0, 5, 10, 15, 25, 40, 60, 80};
  const auto r = static_cast<std::size_t>(rare);
  switch (ability) {
    case 1: case 28: case 29: case 30: case 31: case 32: return kFlatAttack[r];
    case 3: case 38: case 39: case 40: case 41: case 42: return kFlatDefence[r];
    case 5: case 33: case 34: case 35: case 36: case 37: return kFlatHp[r];
    case 2: case 4: case 6: return kPercent[r];
    case 7: case 20: return kSmallPercent[r];
    case 17: case 8: case 15: case 14: return kSpeed[r];
    case 18: return kCritChance[r];
    case 19: return kCritDamage[r];
    case 16: case 10: case 11: case 25: case 26: case 27: return kGain[r];
    case 9: case 12: case 13: return kPoints[r];
    case 21: case 22: case 23: case 24: return kSmallPercent[r];
    default: return 0;
  }
}

/// A passive bonus (every owned item gives it) is two fifths of the full value, at least 1.
int passive_value(int ability, int rare) {
  const int v = ability_value(ability, rare) * 2 / 5;
  return v < 1 ? 1 : v;
}

struct KindShape {
  const char* noun;
  int main;     // main ability (equipped)
  int special;  // special ability (equipped, own element)
  int passive;  // passive ability (owned, own element)
};

/// The abilities of each equipment kind; special and passive ones are the element-bound stats the
/// monster totals read (attack, defence, HP, their percents and attack speed).
const KindShape& kind_shape(int kind) {
  static const KindShape kShapes[17] = {
      {"", 0, 0, 0},
      {"Wand", 1, 2, 1},        // 1 weapon: flat attack, also the trainer's own hit
      {"", 0, 0, 0},            // 2 skins have their own table
      {"Helm", 3, 4, 3},        // 3
      {"Gloves", 2, 1, 2},      // 4
      {"Armor", 5, 6, 5},       // 5
      {"Belt", 6, 5, 6},        // 6
      {"Wings", 7, 17, 17},     // 7
      {"Boots", 17, 2, 17},     // 8
      {"Necklace", 19, 1, 1},   // 9
      {"Earring", 18, 6, 5},    // 10
      {"Ring", 20, 2, 2},       // 11
      {"Guard", 4, 3, 4},       // 12
      {"", 0, 0, 0},            // 13 charms have their own table
      {"Tome", 16, 17, 2},      // 14 magic book
      {"", 25, 1, 5},           // 15 pet: experience gain
      {"Medal", 10, 4, 3},      // 16 honor: gold gain
  };
  return kShapes[kind];
}

constexpr const char* kPetSpecies[8] = {"", "Chick", "Kit", "Pup", "Owlet", "Lynx", "Wyvern", "Qilin"};

std::string equipment_name(int kind, int index) {
  const int r = item_rarity(index), e = item_element(index);
  if (kind == 15) return std::string(kElement[e]) + " " + kPetSpecies[r];
  return std::string(kRarity[r]) + " " + kElement[e] + " " + kind_shape(kind).noun;
}

constexpr const char* kStarTitle[8] = {"", "Apprentice", "Seasoned", "Veteran", "Elite", "Champion", "Grand", "Legendary"};

}  // namespace

CsvTable ContentBuilder::equipment_table(int kind) {
  static constexpr const char* kAssets[17] = {"",           "csv_1_Weapon", "",           "csv_3_helmet",
                                              "csv_4_glove", "csv_5_armor", "csv_6_belt", "csv_7_wing",
                                              "csv_8_shoes", "csv_9_neckless", "csv_10_earring", "csv_11_ring",
                                              "csv_12_guarder", "", "csv_14_book", "csv_15_pet", "csv_16_honor"};
  CsvTable table(kAssets[kind], {text_col("EQ_NAME"), int_col("EQ_NAME_INT"), int_col("EQ_RARE"),
                                 int_col("EQ_ELEMENTAL"), int_col("EQ_D_INDEX"), int_col("EQ_D_VALUE"),
                                 int_col("EQ_SP_INDEX"), int_col("EQ_SP_VALUE"), int_col("EQ_P_INDEX"),
                                 int_col("EQ_P_VALUE"), text_col("EQ_ETC")});
  const KindShape& shape = kind_shape(kind);
  for (int i = 1; i <= editor::MAX_EQ_INDEX[static_cast<std::size_t>(kind)]; ++i) {
    const int r = item_rarity(i), e = item_element(i);
    const std::string name = equipment_name(kind, i);
    const int name_id = names_.set(ids::name_item(kind, i), name);
    table.row(i)
        .t(name)
        .i(name_id)
        .i(r)
        .i(e)
        .i(shape.main)
        .i(ability_value(shape.main, r))
        .i(shape.special)
        .i(ability_value(shape.special, r))
        .i(shape.passive)
        .i(passive_value(shape.passive, r))
        .t(r == 1 && kind == 1 ? "starter" : "");
  }
  return table;
}

CsvTable ContentBuilder::skin_table() {
  CsvTable table("csv_Skin", {text_col("EQ_NAME"), int_col("EQ_NAME_INT"), int_col("EQ_RARE"),
                              int_col("EQ_ELEMENTAL"), int_col("EQ_D_INDEX"), int_col("EQ_D_VALUE"),
                              int_col("EQ_SP_INDEX"), int_col("EQ_SP_VALUE"), int_col("EQ_P_INDEX"),
                              int_col("EQ_P_VALUE"), int_col("SKIN_TRAINER_BOOK_INDEX"),
                              int_col("SKIN_TRAINER_SKILL_INDEX"), text_col("EQ_ETC")});
  for (int k = 1; k <= editor::kSkinCount; ++k) {
    const int star = (k - 1) / 10 + 1;
    const words::Outfit& outfit = kOutfits[(k - 1) % 10];
    const std::string name = std::string(kStarTitle[star]) + " " + outfit.name;
    const int name_id = names_.set(ids::name_item(2, k), name);
    // An enemy trainer in this outfit holds the weapon of its element and star.
    const int weapon = 5 * (star - 1) + outfit.element;
    table.row(k)
        .t(name)
        .i(name_id)
        .i(star)
        .i(outfit.element)
        .i(2)
        .i(ability_value(2, star))
        .i(6)
        .i(ability_value(6, star))
        .i(1)
        .i(passive_value(1, star))
        .i(weapon)
        .i(outfit.skill)
        .t(k == 1 ? "starter" : "");
  }
  return table;
}

CsvTable ContentBuilder::charm_table() {
  CsvTable table("csv_13_charm", {text_col("ITEM_NAME"), int_col("ITEM_NAME_INT"), int_col("ITEM_RARE"),
                                  int_col("ITME_SP_1_INDEX"), int_col("ITME_SP_1_VAL"), int_col("ITME_SP_2_INDEX"),
                                  int_col("ITME_SP_2_VAL")});
  // Ten motifs, each a pair of bonuses; ten charms per rarity 1 to 5, then six and four.
  struct Motif {
    const char* name;
    int first, second;
  };
  static constexpr Motif kMotifs[10] = {
      {"Coin", 10, 11},  {"Clover", 25, 26}, {"Feather", 27, 13}, {"Eye", 8, 15},    {"Flask", 12, 14},
      {"Fang", 18, 19},  {"Blade", 1, 5},    {"Heart", 2, 6},     {"Shell", 9, 3},   {"Comet", 16, 17},
  };
  static constexpr const char* kMetal[8] = {"", "Tin", "Copper", "Silver", "Golden", "Jeweled", "Runic", "Starlit"};
  for (int n = 1; n <= editor::kCharmCount; ++n) {
    const int rare = n <= 50 ? (n - 1) / 10 + 1 : (n <= 56 ? 6 : 7);
    const Motif& motif = kMotifs[(n - 1) % 10];
    const std::string name = std::string(kMetal[rare]) + " " + motif.name + " Charm";
    const int name_id = names_.set(ids::name_item(13, n), name);
    table.row(n)
        .t(name)
        .i(name_id)
        .i(rare)
        .i(motif.first)
        .i(ability_value(motif.first, rare))
        .i(motif.second)
        .i(ability_value(motif.second, rare));
  }
  return table;
}

CsvTable ContentBuilder::sword_soul_table() {
  CsvTable table("csv_17_swordsoul",
                 {text_col("ITEM_NAME"), int_col("ITEM_NAME_INT"), int_col("ITEM_RARE"), int_col("ITME_DAM_UP"),
                  int_col("ITME_SP_1_INDEX"), int_col("ITME_SP_1_VAL"), int_col("ITME_SP_2_INDEX"),
                  int_col("ITME_SP_2_VAL"), int_col("BUY_TYPE"), int_col("BUY_PRICE")});
  static constexpr const char* kBlades[21] = {"",        "Rusted",  "Wandering", "Quiet",   "Swift",  "Iron",
                                              "Crimson", "Azure",   "Verdant",   "Golden",  "Shadow", "Storm",
                                              "Frost",   "Inferno", "Starlight", "Eclipse", "Dragon", "Heaven",
                                              "Abyss",   "Titan",   "Eternal"};
  static constexpr std::array<int, 8> kDamUp = {0, 1, 2, 3, 5, 7, 10, 15};
  // Rarity 2 and 3 cost boss coins, the rest rubies.
  static constexpr std::array<int, 8> kPrice = {0, 0, 500, 1500, 3000, 8000, 20000, 50000};
  static constexpr int kPairs[5][2] = {{18, 19}, {20, 17}, {8, 18}, {19, 2}, {17, 16}};
  for (int n = 1; n <= editor::kSwordSoulCount; ++n) {
    const int rare = n <= 5 ? 2 : n <= 10 ? 3 : n <= 14 ? 4 : n <= 17 ? 5 : n <= 19 ? 6 : 7;
    const std::string name = std::string("Soul of the ") + kBlades[n] + " Blade";
    const int name_id = names_.set(ids::name_item(17, n), name);
    const int* pair = kPairs[(n - 1) % 5];
    table.row(n)
        .t(name)
        .i(name_id)
        .i(rare)
        .i(kDamUp[static_cast<std::size_t>(rare)])
        .i(pair[0])
        .i(ability_value(pair[0], rare))
        .i(pair[1])
        .i(ability_value(pair[1], rare))
        .i(rare <= 3 ? 4 : 3)
        .i(kPrice[static_cast<std::size_t>(rare)]);
  }
  return table;
}

CsvTable ContentBuilder::secret_book_table() {
  CsvTable table("csv_18_tb", {text_col("ITEM_NAME"), int_col("ITEM_NAME_INT"), int_col("ITEM_RARE"),
                               int_col("ITME_DAM_UP"), int_col("ITME_ATK"), int_col("ITME_DEF"), int_col("ITME_HP"),
                               int_col("ITME_HP_UP")});
  static constexpr const char* kSubjects[21] = {
      "",          "First Steps", "Quick Hands", "Patience", "the Hunter", "the Wall",  "Swift Wind",
      "the Tamer", "Iron Will",   "Embers",      "Tides",    "Roots",      "Dawn",      "Dusk",
      "Storms",    "Stars",       "Giants",      "Dragons",  "Ages",       "Heroes",    "Legends"};
  static constexpr std::array<int, 7> kDamUp = {0, 1, 2, 3, 5, 7, 10};
  for (int n = 1; n <= editor::kSecretBookCount; ++n) {
    // Three books per rarity 1 to 5, then the five rarity-6 books past the draw's reach.
    const int rare = n <= 15 ? (n - 1) / 3 + 1 : 6;
    const std::string name = std::string("Tome of ") + kSubjects[n];
    const int name_id = names_.set(ids::name_item(18, n), name);
    table.row(n)
        .t(name)
        .i(name_id)
        .i(rare)
        .i(kDamUp[static_cast<std::size_t>(rare)] + (n - 1) % 3)
        .i(4 * n)
        .i(2 * n)
        .i(40 * n)
        .i(2 + n / 2);
  }
  return table;
}

CsvTable ContentBuilder::adventurer_table() {
  CsvTable table("csv_19_advanturer", {text_col("EQ_NAME"), int_col("EQ_NAME_INT"), int_col("EQ_RARE"),
                                       int_col("EQ_DAM_UP"), int_col("EQ_HP_UP"), int_col("EQ_POTION_UP"),
                                       text_col("EQ_ETC")});
  // The grade names are UI texts chosen by grade; the name kept here repeats them.
  static constexpr int kGradeText[12] = {0, 1020, 1021, 1022, 1023, 1024, 1025, 1026, 1027, 424, 710, 709};
  for (int g = 1; g <= editor::kAdventurerGradeCount; ++g) {
    const int position = (g - 1) % 11 + 1;
    std::string name = text_.at(kGradeText[position]) + " Adventurer";
    if (g > 22) name += " (" + text_.at(116) + ")";
    else if (g > 11) name += " (" + text_.at(99) + ")";
    const int name_id = names_.set(ids::name_item(19, g), name);
    table.row(g)
        .t(name)
        .i(name_id)
        .i(std::min(7, 1 + (g - 1) / 5))
        .i(2 * g)
        .i(2 * g)
        .i(g)
        .t("trial " + std::to_string(g));
  }
  return table;
}

CsvTable ContentBuilder::artifact_table() {
  CsvTable table("csv_artipact", {text_col("ITEM_NAME"), int_col("ITEM_NAME_INT"), int_col("ITEM_RARE"),
                                  int_col("ITEM_DEFENSE"), int_col("ITME_SP_1_INDEX"), int_col("ITME_SP_1_VAL"),
                                  int_col("ITME_SP_2_INDEX"), int_col("ITME_SP_2_VAL")});
  static constexpr const char* kArtifacts[11] = {"",
                                                 "Broken Compass",
                                                 "Weathered Map",
                                                 "Old Lantern",
                                                 "Stone Idol",
                                                 "Silver Hourglass",
                                                 "Sunken Crown",
                                                 "Dragon Egg Shell",
                                                 "Starlit Mirror",
                                                 "Eclipse Orb",
                                                 "Heart of the World"};
  for (int n = 1; n <= editor::kArtifactCount; ++n) {
    const int rare = n <= 7 ? n : 7;
    const int name_id = names_.set(ids::name_item(20, n), kArtifacts[n]);
    table.row(n)
        .t(kArtifacts[n])
        .i(name_id)
        .i(rare)
        .i(ability_value(3, rare))
        .i(10)
        .i(ability_value(10, rare))
        .i(11)
        .i(ability_value(11, rare));
  }
  return table;
}

}  // namespace rvd::content
