// The eight collection kinds and the three proficiency tables.
//
// Collections reward completing sets with lasting bonuses that grow with each entry level (up to
// eleven times the base). Entries that many players will complete many times over give flat stats;
// percentages stay small and few so that the totals stay sane at the top: with every entry of every
// collection at its top level the flat attack, defence and HP they add stay below what the
// strongest monster has of its own (see collection_value), and a monster's power stays its own.
#include <algorithm>
#include <array>
#include <string>

#include "scenes/kit/EditorValues.hpp"
#include "tools/content/ContentBuilder.hpp"
#include "tools/content/ContentIds.hpp"
#include "tools/content/ContentWords.hpp"

namespace rvd::content {
namespace {

std::vector<Column> layout_a() {
  return {text_col("S_SCO_NAME_STRING"), int_col("S_SCO_NAME_INT"), int_col("S_SCO_RARE"),
          int_col("S_SCO_MON_INDEX"),    int_col("S_SCO_MON_NUM"),  int_col("S_SCO_MAT_INDEX"),
          int_col("S_SCO_MAT_NUM"),      int_col("S_SCO_SP_INDEX"), int_col("S_SCO_SP_VALUE"),
          text_col("S_SCO_ETC")};
}

int by_rarity(const std::array<int, 8>& values, int rare) { return values[static_cast<std::size_t>(rare)]; }

constexpr std::array<int, 8> kFlatAttack = {0, 2, 3, 5, 7, 10, 14, 20};
constexpr std::array<int, 8> kFlatHp = {0, 20, 30, 50, 70, 100, 140, 200};
constexpr std::array<int, 8> kFlatDefence = {0, 1, 1, 2, 3, 4, 6, 8};
constexpr std::array<int, 8> kPotion = {0, 2, 3, 4, 5, 6, 8, 10};
constexpr std::array<int, 8> kReduction = {0, 1, 1, 2, 2, 3, 4, 5};

/// Every entry of a collection kind adds its bonus at up to eleven times: a whole collection at its
/// top level would otherwise pass a monster's own numbers many times over (over a hundred entries of
/// flat HP), so the flat stats, the potion effect and the damage reduction a row shows are its
/// table value divided by this, at least 1.
constexpr int kFlatCollectionDivisor = 50;

/// The value a collection row gives for ability `ability`.
int collection_value(int ability, int value) {
  switch (ability) {
    case 1: case 3: case 5: case 9: case 12: return std::max(1, value / kFlatCollectionDivisor);
    default: return value;
  }
}

/// A flat bonus for a thing of element `element` and rarity `rare`: attack, HP, defence, potion
/// effect or damage reduction by element.
std::pair<int, int> element_bonus(int element, int rare) {
  switch (element) {
    case 1: return {1, by_rarity(kFlatAttack, rare)};
    case 2: return {5, by_rarity(kFlatHp, rare)};
    case 3: return {3, by_rarity(kFlatDefence, rare)};
    case 4: return {12, by_rarity(kPotion, rare)};
    default: return {9, by_rarity(kReduction, rare)};
  }
}


/// "The hunt of a monster", "the bond with a monster": patterns around the monster's name.
constexpr Term kHunt = {{"{} Hunt", "{} 사냥", "{}狩り", "{}狩猎", "{}狩獵", "Chasse : {}", "Caza: {}", "{}-Jagd",
                         "Caçada: {}", "Охота: {}"}};
constexpr Term kBond = {{"{} Bond", "{}의 유대", "{}の絆", "{}之羁绊", "{}之羈絆", "Lien : {}", "Vínculo: {}", "{}-Bund",
                         "Vínculo: {}", "Узы: {}"}};

/// The set nouns of the three equipment collections.
constexpr std::array<std::array<Noun, kLanguages>, 4> kSetNoun = {{
    {},
    {{{"Battle Set"}, {"전투 세트"}, {"戦闘セット"}, {"战斗套装"}, {"戰鬥套裝"}, {"panoplie de combat", F},
      {"conjunto de combate", M}, {"Kampfset", N}, {"conjunto de combate", M}, {"боевой комплект", M}}},
    {{{"Travel Set"}, {"여행 세트"}, {"旅セット"}, {"旅行套装"}, {"旅行套裝"}, {"panoplie de voyage", F},
      {"conjunto de viaje", M}, {"Reiseset", N}, {"conjunto de viagem", M}, {"походный комплект", M}}},
    {{{"Jewel Set"}, {"보석 세트"}, {"宝飾セット"}, {"珠宝套装"}, {"珠寶套裝"}, {"parure", F}, {"juego de joyas", M},
      {"Schmuckset", N}, {"jogo de joias", M}, {"комплект украшений", M}}},
}};

/// The outfit paths of the skin collection ("{}" takes the outfit's "of" form), and the last entry.
constexpr Term kPath = {{"{} Path", "{} 길", "{}道", "{}路", "{}路", "Voie {}", "Senda {}", "Pfad {}",
  "Caminho {}",
                         "Путь {}"}};
constexpr Term kHallOfLegends = {{"Hall of Legends", "전설의 전당", "伝説の殿堂", "传奇殿堂", "傳奇殿堂",
                                  "Panthéon des Légendes", "Salón de las Leyendas", "Halle der Legenden",
                                  "Salão das Lendas", "Зал легенд"}};
/// "The wardrobe of a skin": a pattern around the skin's name.
constexpr Term kWardrobe = {{"{} Wardrobe", "{} 의상실", "{}の衣装棚", "{}衣橱", "{}衣櫥", "Garde-robe : {}",
                             "Vestuario: {}", "Garderobe: {}", "Guarda-roupa: {}", "Гардероб: {}"}};

/// `pattern` filled with each language's text of `slot`.
Localised filled(const Term& pattern, const Localised& slot) {
  return each_language([&](Lang l) { return fill(pattern[l], slot[l]); });
}

}  // namespace

CsvTable ContentBuilder::monster_collection_table() {
  CsvTable table("csv_Mon_Collect", layout_a());
  // Kills of the monster needed per level; paid with a hunter badge of the monster's rarity.
  static constexpr std::array<int, 8> kKills = {0, 30, 40, 60, 80, 120, 200, 300};
  for (int n = 1; n <= editor::MAX_MONCL_INDEX; ++n) {
    const MonsterInfo& m = monster(n);
    const Localised name = filled(kHunt, names_.of(ids::kNameMonsterBase + n));
    const int name_id = names_.set(ids::kNameMonCollectBase + n, name);
    auto [ability, value] = element_bonus(m.element, m.rare);
    table.row(n).t(name[EN]).i(name_id).i(m.rare).i(n).i(by_rarity(kKills,
      m.rare)).i(81 + m.rare).i(3).i(ability).i(collection_value(ability, value)).t("");
  }
  return table;
}

CsvTable ContentBuilder::equipment_collection_table(int collection) {
  static constexpr const char* kAssets[4] = {"", "csv_Eq_Collect", "csv_Eq2_Collect", "csv_Eq3_Collect"};
  CsvTable table(kAssets[collection],
                 {text_col("S_SCO_NAME_STRING"), int_col("S_SCO_NAME_INT"), int_col("S_SCO_RARE"),
                  int_col("S_SCO_EQ1_INDEX"), int_col("S_SCO_EQ1_NUM"), int_col("S_SCO_EQ2_INDEX"),
                  int_col("S_SCO_EQ2_NUM"), int_col("S_SCO_EQ3_INDEX"), int_col("S_SCO_EQ3_NUM"),
                  int_col("S_SCO_EQ4_INDEX"), int_col("S_SCO_EQ4_NUM"), int_col("S_SCO_SP_INDEX"),
                  int_col("S_SCO_SP_VALUE"), text_col("S_SCO_ETC")});
  // Collection 1 (weapon, helmet, glove, armour) gives attack, 2 (belt, wing, shoes, pet) HP, 3
  // (necklace, earring, ring, guarder) defence or critical damage.
  static constexpr std::array<int, 8> kAttack = {0, 5, 10, 20, 35, 55, 80, 110};
  static constexpr std::array<int, 8> kHp = {0, 50, 100, 200, 350, 550, 800, 1100};
  static constexpr std::array<int, 8> kDefence = {0, 2, 4, 7, 11, 16, 22, 30};
  static constexpr std::array<int, 8> kCritDamage = {0, 1, 1, 2, 2, 3, 3, 4};
  for (int n = 1; n <= editor::kEquipmentCount; ++n) {
    const int rare = (n - 1) / 5 + 1, element = (n - 1) % 5 + 1;
    const Localised name = words::equipment_name(kSetNoun[static_cast<std::size_t>(collection)], rare, element);
    const int name_id = names_.set(ids::kNameEqCollectBase[collection - 1] + n, name);
    int ability = 1, value = by_rarity(kAttack, rare);
    if (collection == 2) ability = 5, value = by_rarity(kHp, rare);
    if (collection == 3) {
      if (element % 2 == 1) ability = 3, value = by_rarity(kDefence, rare);
      else ability = 19, value = by_rarity(kCritDamage, rare);
    }
    table.row(n).t(name[EN]).i(name_id).i(rare).i(n).i(1).i(n).i(1).i(n).i(1).i(n).i(1).i(ability).i(collection_value(ability, value)).t("");
  }
  return table;
}

CsvTable ContentBuilder::material_collection_table() {
  CsvTable table("csv_Mat_Collect",
                 {text_col("S_SCO_NAME_STRING"), int_col("S_SCO_MAXLV"), int_col("S_SCO_RARE"),
                  int_col("S_SCO_M1_INDEX"), int_col("S_SCO_M2_INDEX"), int_col("S_SCO_M3_INDEX"),
                  int_col("S_SCO_M4_INDEX"), int_col("S_SCO_M5_INDEX"), int_col("S_SCO_M1_NUM"),
                  int_col("S_SCO_M2_NUM"), int_col("S_SCO_M3_NUM"), int_col("S_SCO_M4_NUM"),
                  int_col("S_SCO_M5_NUM"), int_col("S_SCO_SP_INDEX"), int_col("S_SCO_SP_VALUE"),
                  text_col("S_SCO_ETC")});
  struct Entry {
    const char* name;
    int rare;
    int mat[5], count[5];
    int ability, value;
  };
  static constexpr Entry kEntries[32] = {
      {"Smithy Starter", 1, {1, 5, 6, 0, 0}, {20, 20, 2, 0, 0}, 1, 10},
      {"Tanner Kit", 1, {2, 3, 7, 0, 0}, {20, 20, 10, 0, 0}, 5, 100},
      {"Jeweler Kit", 1, {4, 3, 8, 0, 0}, {20, 10, 5, 0, 0}, 3, 5},
      {"Bone Pile", 1, {7, 8, 9, 10, 0}, {20, 10, 10, 5, 0}, 12, 5},
      {"Rough Stones", 1, {11, 16, 21, 26, 31}, {10, 10, 10, 10, 10}, 1, 10},
      {"Rough Trinkets", 1, {36, 41, 46, 51, 56}, {10, 10, 10, 10, 10}, 5, 100},
      {"Polished Arms", 2, {12, 17, 22, 27, 0}, {10, 10, 10, 10, 0}, 3, 8},
      {"Polished Trinkets", 2, {37, 42, 47, 52, 57}, {10, 10, 10, 10, 10}, 13, 10},
      {"Essence Sampler", 2, {111, 112, 113, 114, 115}, {20, 20, 20, 20, 20}, 10, 3},
      {"Hunter Kit", 2, {82, 8, 9, 0, 0}, {5, 20, 20, 0, 0}, 11, 2},
      {"Wardrobe Kit", 2, {89, 2, 3, 0, 0}, {5, 30, 30, 0, 0}, 25, 2},
      {"Lucky Purse", 2, {149, 6, 0, 0, 0}, {10, 10, 0, 0, 0}, 10, 3},
      {"Refined Arms", 3, {13, 18, 23, 28, 0}, {10, 10, 10, 10, 0}, 1, 30},
      {"Refined Trinkets", 3, {38, 43, 48, 53, 58}, {10, 10, 10, 10, 10}, 5, 300},
      {"Clear Gems", 3, {123, 128, 133, 138, 143}, {5, 5, 5, 5, 5}, 3, 15},
      {"Keep Trophies", 3, {162, 163, 164, 0, 0}, {10, 10, 10, 0, 0}, 26, 2},
      {"Library Dust", 3, {146, 147, 0, 0, 0}, {30, 30, 0, 0, 0}, 16, 2},
      {"Lantern Row", 3, {96, 97, 98, 99, 100}, {3, 3, 3, 3, 3}, 27, 2},
      {"Radiant Arms", 4, {14, 19, 24, 29, 0}, {10, 10, 10, 10, 0}, 2, 2},
      {"Radiant Trinkets", 4, {39, 44, 49, 54, 59}, {10, 10, 10, 10, 10}, 6, 2},
      {"Greater Essences", 4, {116, 117, 118, 119, 120}, {5, 5, 5, 5, 5}, 4, 2},
      {"Honor Rack", 4, {171, 172, 150, 0, 0}, {20, 20, 20, 0, 0}, 17, 2},
      {"Dungeon Relics", 4, {165, 166, 167, 169, 0}, {10, 10, 10, 10, 0}, 14, 2},
      {"Perfect Arms", 5, {15, 20, 25, 30, 35}, {5, 5, 5, 5, 5}, 1, 100},
      {"Perfect Trinkets", 5, {40, 45, 50, 55, 60}, {5, 5, 5, 5, 5}, 5, 1000},
      {"Royal Gems", 5, {125, 130, 135, 140, 145}, {3, 3, 3, 3, 3}, 18, 1},
      {"Celestial Fragments", 5, {104, 105, 106, 0, 0}, {3, 3, 3, 0, 0}, 19, 5},
      {"Dragon Hoard", 5, {168, 170, 104, 0, 0}, {10, 5, 2, 0, 0}, 20, 1},
      {"Dragon Heart", 6, {107, 168, 0, 0, 0}, {3, 20, 0, 0, 0}, 2, 3},
      {"Phoenix Rest", 6, {108, 101, 0, 0, 0}, {3, 5, 0, 0, 0}, 6, 3},
      {"Seed of Worlds", 6, {109, 110, 0, 0, 0}, {1, 1, 0, 0, 0}, 25, 5},
      {"Champion Vault", 6, {102, 103, 101, 0, 0}, {5, 5, 5, 0, 0}, 10, 5},
  };
  static_assert(sizeof kEntries / sizeof kEntries[0] == editor::MAX_MATCL_INDEX);
  for (int n = 1; n <= editor::MAX_MATCL_INDEX; ++n) {
    const Entry& e = kEntries[n - 1];
    const int max_lv = e.rare <= 2 ? 10 : e.rare <= 4 ? 8 : 5;
    CsvRow& row = table.row(n).t(e.name).i(max_lv).i(e.rare);
    for (int k = 0; k < 5; ++k) row.i(e.mat[k]);
    for (int k = 0; k < 5; ++k) row.i(e.count[k]);
    row.i(e.ability).i(collection_value(e.ability, e.value)).t("");
  }
  return table;
}

CsvTable ContentBuilder::skin_collection_table() {
  CsvTable table("csv_Skin_Collect",
                 {text_col("S_SCO_NAME_STRING"), int_col("S_SCO_NAME_INT"), int_col("S_SCO_S1"),
                   int_col("S_SCO_S2"),
                  int_col("S_SCO_S3"), int_col("S_SCO_S4"), int_col("S_SCO_S5"), int_col("S_SCO_S6"),
                  int_col("S_SCO_SP_INDEX"), int_col("S_SCO_SP_VALUE"), text_col("S_SCO_ETC")});
  // Entries 1 to 10: an outfit at stars 1 to 3; 11 to 20: the same outfit at stars 4 to 6; 21: six
  // outfits at star 7.
  for (int n = 1; n <= editor::MAX_SKINCL_INDEX; ++n) {
    std::array<int, 6> skins{};
    Localised name;
    int ability = 2, value = 5;
    if (n <= 20) {
      const int outfit = (n - 1) % 10, first_star = n <= 10 ? 1 : 4;
      for (int k = 0; k < 3; ++k) skins[static_cast<std::size_t>(k)] = outfit + 1 + 10 * (first_star - 1 + k);
      name = each_language([&](Lang l) {
        return fill(kPath[l], words::kOutfits[outfit].of[l]) + (n <= 10 ? " I" : " II");
      });
      auto [a, v] = element_bonus(words::kOutfits[outfit].element, n <= 10 ? 3 : 6);
      ability = a;
      value = v * (n <= 10 ? 2 : 4);
    } else {
      for (int k = 0; k < 6; ++k) skins[static_cast<std::size_t>(k)] = 61 + k;
      name = kHallOfLegends.localised();
    }
    const int name_id = names_.set(ids::kNameSkinCollectBase + n, name);
    CsvRow& row = table.row(n).t(name[EN]).i(name_id);
    for (int s : skins) row.i(s);
    row.i(ability).i(collection_value(ability, value)).t("");
  }
  return table;
}

CsvTable ContentBuilder::hero_collection_table() {
  CsvTable table("csv_Hero_Collect", layout_a());
  for (int k = 1; k <= editor::MAX_HEROCL_INDEX; ++k) {
    const int star = (k - 1) / 10 + 1, outfit = (k - 1) % 10;
    const int copies = star <= 2 ? 3 : star <= 4 ? 2 : 1;
    const Localised name = filled(kWardrobe, names_.of(ids::name_item(2, k)));
    const int name_id = names_.set(ids::kNameHeroCollectBase + k, name);
    auto [ability, value] = element_bonus(words::kOutfits[outfit].element, star);
    table.row(k).t(name[EN]).i(name_id).i(star).i(k).i(copies).i(88 + star).i(2).i(ability).i(collection_value(ability, value * 2)).t("");
  }
  return table;
}

CsvTable ContentBuilder::monster_soul_collection_table() {
  CsvTable table("csv_Monsoul_Collect", layout_a());
  static constexpr std::array<int, 8> kCopies = {0, 5, 4, 3, 2, 1, 1, 1};
  for (int n = 1; n <= editor::MAX_MONSOUL_CL_INDEX; ++n) {
    const MonsterInfo& m = monster(n);
    const Localised name = filled(kBond, names_.of(ids::kNameMonsterBase + n));
    const int name_id = names_.set(ids::kNameMonsoulCollectBase + n, name);
    // Light and dark bonds give the flat attack and HP that the hunt of those elements does not.
    auto [ability, value] = element_bonus(m.element == 4 ? 1 : m.element == 5 ? 2 : m.element, m.rare);
    table.row(n).t(name[EN]).i(name_id).i(m.rare).i(n).i(by_rarity(kCopies,
      m.rare)).i(95 + m.element).i(2).i(ability).i(collection_value(ability, value)).t("");
  }
  return table;
}

CsvTable ContentBuilder::proficiency_table(int kind) {
  static constexpr const char* kAssets[3] = {"csv_monster_pro", "csv_wp_pro", "csv_skin_pro"};
  CsvTable table(kAssets[kind], layout_a());
  // Only ability 2 (attack percent) counts toward the totals, so every row trains it, one percent a
  // level: every monster, weapon and skin at its top level then adds 2,300 % together, which the
  // power of the strongest team still holds well inside the int range. The mastery material of the
  // item's rarity pays each level.
  for (int n = 1; n <= editor::MAX_EQ_INDEX[static_cast<std::size_t>(kind)]; ++n) {
    int rare = 1, name_id = 0, base_exp = 1, material = 0, material_count = 2, value = 1;
    if (kind == 0) {
      rare = monster(n).rare;
      name_id = ids::kNameMonsterBase + n;
      base_exp = 20 * rare;  // one point per attack the monster makes
      material = 74 + rare;
    } else if (kind == 1) {
      rare = (n - 1) / 5 + 1;
      name_id = ids::name_item(1, n);
      base_exp = 10 * rare;  // one point per trainer attack
      material = 60 + rare;
      material_count = 2 + rare / 2;
    } else {
      rare = (n - 1) / 10 + 1;
      name_id = ids::name_item(2, n);
      base_exp = 1 + rare / 3;  // one point per stored run
      material = 67 + rare;
    }
    table.row(n).t(names_.at(name_id)).i(name_id).i(rare).i(n).i(base_exp).i(material).i(material_count).i(2).i(value).t("");
  }
  return table;
}

}  // namespace rvd::content
