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
#include "tools/content/Glossary.hpp"

namespace rvd::content {
namespace {

using words::kElement;
using words::kOutfits;

// Indexes start at 1, so the shift by one keeps each run of five together: items 1 to 5 give 1,
// items 6 to 10 give 2, item 35 gives 7. Index 36 would give rarity 8, past the end of the
// eight-slot tables below that are indexed by rarity, so a kind may hold at most 35 items.
int item_rarity(int index) { return (index - 1) / 5 + 1; }
// The remainder walks the elements inside one rarity: items 11 to 15 give 1 to 5, and item 16
// starts again at 1. Together with item_rarity this identifies an item uniquely, and 5 * (rarity -
// 1) + element leads back to its index, which skin_table relies on.
int item_element(int index) { return (index - 1) % 5 + 1; }

/// Value of a bonus at ability index `ability` for an item of rarity `rare`: flat stats grow about
/// 1.6 times per rarity, percentages more gently.
int ability_value(int ability, int rare) {
  // Slot 0 of these tables is a filler that lets the rarity index them directly. Valid rarities
  // are 1 to 7; the subscript below does no range check, so a caller has to keep to them. Changing
  // one number here changes equipment, skins, charms, sword souls and artifacts alike, wherever
  // they use an ability of that group.
  static constexpr std::array<int, 8> kFlatAttack = {0, 10, 25, 50, 90, 150, 240, 380};
  static constexpr std::array<int, 8> kFlatDefence = {0, 3, 6, 10, 16, 24, 34, 46};
  static constexpr std::array<int, 8> kFlatHp = {0, 40, 90, 160, 260, 400, 600, 850};
  static constexpr std::array<int, 8> kPercent = {0, 1, 2, 3, 5, 7, 10, 13};
  static constexpr std::array<int, 8> kSmallPercent = {0, 1, 1, 2, 2, 3, 4, 5};
  static constexpr std::array<int, 8> kSpeed = {0, 1, 2, 3, 4, 5, 7, 9};
  static constexpr std::array<int, 8> kCritChance = {0, 1, 1, 2, 3, 4, 5, 6};
  static constexpr std::array<int, 8> kCritDamage = {0, 3, 5, 8, 12, 17, 23, 30};
  static constexpr std::array<int, 8> kGain = {0, 2, 3, 5, 7, 10, 14, 18};
  // The largest percent-like steps are here because these abilities (9, 12 and 13) are on a scale
  // of their own; charms are what uses them in this file, as the Flask motif with 12 or the Shell
  // motif with 9.
  static constexpr std::array<int, 8> kPoints = {0, 5, 10, 15, 25, 40, 60, 80};
  const auto r = static_cast<std::size_t>(rare);
  // Abilities with the same scale share a table, so the ability index picks the table and the
  // rarity the slot. Ability 19 at rarity 4 gives kCritDamage[4] = 12, while ability 18 at the
  // same rarity gives 3.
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
    // Ability 0 ends here too, which is how a kind without a given ability gets a value of 0 in
    // its row. An index missing from the cases above also yields 0 without any error, so a new
    // ability needs a case before a table uses it.
    default: return 0;
  }
}

/// A passive bonus (every owned item gives it) is two fifths of the full value, at least 1; none
/// without a passive ability.
int passive_value(int ability, int rare) {
  // This has to come before the minimum below, which would otherwise turn the 0 of a missing
  // ability into a bonus of 1.
  if (ability == 0) return 0;
  // Multiplying before dividing keeps the precision of the integer arithmetic; 2 / 5 on its own
  // would be 0. Flat attack at rarity 3 gives 50 * 2 / 5 = 20.
  const int v = ability_value(ability, rare) * 2 / 5;
  // Small percentages round down to nothing: ability 2 at rarity 2 gives 2 * 2 / 5 = 0 and is
  // raised to 1. Rarities 1 to 3 of that ability therefore all give 1, and rarity 4 is the first
  // to give 2.
  return v < 1 ? 1 : v;
}

// Holds ability indexes, not amounts; the amounts come from ability_value and passive_value with
// the item's rarity. All items of a kind share one shape, so within a kind they differ in strength
// but not in the type of bonus.
struct KindShape {
  int main;     // main ability (equipped)
  int special;  // special ability (equipped, own element)
  int passive;  // passive ability (owned, own element); 0 for none
};

/// The abilities of each equipment kind; special and passive ones are the element-bound stats the
/// monster totals read (attack, defence, HP, their percents and attack speed). A passive counts
/// for every owned item of the kind with the item's upgrade level on top (up to 175 over the seven
/// rarities of an element at their caps), so only four kinds carry one: flat attack, attack
/// percent, HP percent and flat HP, one each, and a monster's power at the caps stays its own.
const KindShape& kind_shape(int kind) {
  // The position in the array is the kind number, so rows can't be reordered or removed. Kinds 0,
  // 2 and 13 keep zero rows to hold the later ones in place; they match the empty asset names in
  // equipment_table.
  static const KindShape kShapes[17] = {
      {0, 0, 0},
      {1, 2, 1},   // 1 weapon (wand): flat attack, also the trainer's own hit
      {0, 0, 0},   // 2 skins have their own table
      {3, 4, 0},   // 3 helm
      {2, 1, 2},   // 4 gloves
      {5, 6, 6},   // 5 armour
      {6, 5, 5},   // 6 belt
      {7, 17, 0},  // 7 wings
      {17, 2, 0},  // 8 boots
      {19, 1, 0},  // 9 necklace
      {18, 6, 0},  // 10 earring
      {20, 2, 0},  // 11 ring
      {4, 3, 0},   // 12 guard
      {0, 0, 0},   // 13 charms have their own table
      {16, 17, 0}, // 14 magic book (tome)
      {25, 1, 0},  // 15 pet: experience gain
      {10, 4, 0},  // 16 honor (medal): gold gain
  };
  // The array is static, so the returned reference stays valid after the call. The kind is not
  // checked and must lie between 0 and 16; kinds 17 to 20 have their own table methods and no
  // shape.
  return kShapes[kind];
}

/// The pets' species by rarity 1 to 7; a pet is named by its element's words and its species.
constexpr std::array<std::array<const char*, kLanguages>, 8> kPetSpecies = {{
    {},
    {"Chick", "병아리", "ヒヨコ", "雏鸟", "雛鳥", "poussin", "polluelo", "Küken", "pintinho", "птенец"},
    {"Kit", "아기 고양이", "子猫", "幼猫", "幼貓", "chaton", "gatito", "Kätzchen", "gatinho", "котёнок"},
    {"Pup", "강아지", "子犬", "幼犬", "幼犬", "chiot", "cachorro", "Welpe", "filhote", "щенок"},
    {"Owlet", "아기 부엉이", "子フクロウ", "小猫头鹰", "小貓頭鷹", "hibou", "búho", "Eulchen", "corujinha", "совёнок"},
    {"Lynx", "스라소니", "オオヤマネコ", "猞猁", "猞猁", "lynx", "lince", "Luchs", "lince", "рысь"},
    {"Wyvern", "와이번", "ワイバーン", "双足飞龙", "雙足飛龍", "vouivre", "guiverno", "Lindwurm", "serpe", "виверна"},
    {"Qilin", "기린", "麒麟", "麒麟", "麒麟", "qilin", "qilin", "Qilin", "qilin", "цилинь"},
}};

// Builds the name in all languages from the item's place in the grid. Pets combine element and
// species, where the species stands for the rarity; other kinds hand their noun, rarity and
// element to the shared word list.
Localised equipment_name(int kind, int index) {
  const int r = item_rarity(index), e = item_element(index);
  if (kind == 15)
    return each_language([&](Lang l) {
      // The language is the position within the row, so the strings of a species have to stay in
      // the order of Lang. A swapped pair would compile and show up as a name in the wrong
      // language.
      const char* species = kPetSpecies[static_cast<std::size_t>(r)][l];
      // German nouns are stored with a capital, as in "Küken", and are lowered before they go into
      // the element's words. The capital is then set on the finished name, since which word comes
      // first depends on the language's pattern.
      return capitalised(fill(kElement[static_cast<std::size_t>(e)][l], l == DE ? decapitalised(species) : species));
    });
  return words::equipment_name(glossary::kEquipmentNouns[static_cast<std::size_t>(kind)], r, e);
}

/// The skins' titles by star 1 to 7, as patterns around the outfit.
constexpr std::array<Term, 8> kStarTitle = {{
    {},
    {{"Apprentice {}", "견습 {}", "見習い{}", "见习{}", "見習{}", "{} apprenti/{} apprentie", "aprendiz de {}",
      "Angehender {}/Angehende {}", "aprendiz de {}", "начинающий {}/начинающая {}"}},
    {{"Seasoned {}", "숙련된 {}", "熟練の{}", "熟练{}", "熟練{}", "{} aguerri/{} aguerrie", "{} curtido/{} curtida",
      "Erfahrener {}/Erfahrene {}", "{} experiente", "опытный {}/опытная {}"}},
    {{"Veteran {}", "베테랑 {}", "ベテラン{}", "资深{}", "資深{}", "{} chevronné/{} chevronnée",
      "{} veterano/{} veterana", "Altgedienter {}/Altgediente {}", "{} veterano/{} veterana",
      "бывалый {}/бывалая {}"}},
    {{"Elite {}", "정예 {}", "エリート{}", "精英{}", "精英{}", "{} d'élite", "{} de élite", "Elite-{}", "{} de elite",
      "элитный {}/элитная {}"}},
    {{"Champion {}", "챔피언 {}", "チャンピオン{}", "冠军{}", "冠軍{}", "{} champion/{} championne",
      "{} campeón/{} campeona", "Siegreicher {}/Siegreiche {}", "{} campeão/{} campeã",
      "победоносный {}/победоносная {}"}},
    {{"Grand {}", "위대한 {}", "偉大なる{}", "宗师{}", "宗師{}", "grand {}/grande {}", "gran {}", "Großer {}/Große {}",
      "grande {}", "великий {}/великая {}"}},
    {{"Legendary {}", "전설의 {}", "伝説の{}", "传奇{}", "傳奇{}", "{} légendaire", "{} legendario/{} legendaria",
      "Legendärer {}/Legendäre {}", "{} lendário/{} lendária", "легендарный {}/легендарная {}"}},
}};

// Joins a star title and an outfit so that the title agrees with the outfit's grammatical gender.
// The star must be 1 to 7, because entry 0 of kStarTitle is empty.
Localised skin_name(int star, const words::Outfit& outfit) {
  return each_language([&](Lang l) {
    // The gender is read per language, since the same outfit can be masculine in one and feminine
    // in another.
    const Noun& noun = outfit.noun[l];
    // The form has to be chosen before the noun is filled in: a pattern such as "{} aguerri/{}
    // aguerrie" holds both forms, split by a slash, and must be cut down to one. Patterns without
    // a slash, like "gran {}", serve both genders. Capitalising comes last because some titles
    // start in lower case and others start with the noun.
    return capitalised(fill(agree(kStarTitle[static_cast<std::size_t>(star)][l], noun.gender), noun.word));
  });
}

}  // namespace

// Builds the table of one equipment kind from its shape and the rarity and element grid, and
// registers the item names in names_ on the way. It is meant for kinds with a shape and an asset
// name: 1, 3 to 12 and 14 to 16.
CsvTable ContentBuilder::equipment_table(int kind) {
  // Indexed by kind like kShapes, with an empty string where the kind has no table of this form.
  // The names are used as asset identifiers, so their spelling matters as it stands.
  static constexpr const char* kAssets[17] = {"",           "csv_1_Weapon", "",           "csv_3_helmet",
                                              "csv_4_glove", "csv_5_armor", "csv_6_belt", "csv_7_wing",
                                              "csv_8_shoes", "csv_9_neckless", "csv_10_earring",
                                                "csv_11_ring",
                                              "csv_12_guarder", "", "csv_14_book", "csv_15_pet",
                                                "csv_16_honor"};
  // The cells of a row are appended by position, so the order of the columns here and of the calls
  // in the loop must change together. Each ability takes a pair of columns, its index and then its
  // value.
  CsvTable table(kAssets[kind], {text_col("EQ_NAME"), int_col("EQ_NAME_INT"), int_col("EQ_RARE"),
                                 int_col("EQ_ELEMENTAL"), int_col("EQ_D_INDEX"), int_col("EQ_D_VALUE"),
                                 int_col("EQ_SP_INDEX"), int_col("EQ_SP_VALUE"), int_col("EQ_P_INDEX"),
                                 int_col("EQ_P_VALUE"), text_col("EQ_ETC")});
  const KindShape& shape = kind_shape(kind);
  // The item count comes from the editor's limits, not from this file. Raising it past 35 for a
  // kind needs an eighth rarity in the value tables first.
  for (int i = 1; i <= editor::MAX_EQ_INDEX[static_cast<std::size_t>(kind)]; ++i) {
    const int r = item_rarity(i), e = item_element(i);
    const Localised name = equipment_name(kind, i);
    // Stores the translations under an id made from kind and index, and the row carries that id
    // next to the plain English text. The kind is part of the key, so item 1 of two kinds can have
    // different names.
    const int name_id = names_.set(ids::name_item(kind, i), name);
    // Weapon 13 as an example: rarity 12 / 5 + 1 = 3 and element 12 % 5 + 1 = 3. Its row has
    // ability 1 with 50, ability 2 with 3, and passive ability 1 with 50 * 2 / 5 = 20. The last
    // cell reads "starter" for weapons 1 to 5, one per element, and is empty otherwise.
    table.row(i)
        .t(name[EN])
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

// Skins run in blocks of ten, one block per star, with the same ten outfits in each. The element
// comes from the outfit here, not from the index as in the equipment grid.
CsvTable ContentBuilder::skin_table() {
  CsvTable table("csv_Skin", {text_col("EQ_NAME"), int_col("EQ_NAME_INT"), int_col("EQ_RARE"),
                              int_col("EQ_ELEMENTAL"), int_col("EQ_D_INDEX"), int_col("EQ_D_VALUE"),
                              int_col("EQ_SP_INDEX"), int_col("EQ_SP_VALUE"), int_col("EQ_P_INDEX"),
                              int_col("EQ_P_VALUE"), int_col("SKIN_TRAINER_BOOK_INDEX"),
                              int_col("SKIN_TRAINER_SKILL_INDEX"), text_col("EQ_ETC")});
  for (int k = 1; k <= editor::kSkinCount; ++k) {
    // Skins 1 to 10 have star 1 and skin 61 starts star 7. The star serves as the rarity in the
    // value tables, so more than 70 skins would index past their end.
    const int star = (k - 1) / 10 + 1;
    // kOutfits starts at 0, unlike the word tables with an empty first entry, so the remainder is
    // used without adding 1. Skin 23 takes outfit 2 at star 3.
    const words::Outfit& outfit = kOutfits[(k - 1) % 10];
    const Localised name = skin_name(star, outfit);
    // Skins are kind 2 in the name ids, the number that equipment_table leaves out.
    const int name_id = names_.set(ids::name_item(2, k), name);
    // An enemy trainer in this outfit holds the weapon of its element and star.
    const int weapon = 5 * (star - 1) + outfit.element;
    // Star is the only source of strength: each skin has abilities 2 and 6 and passive ability 1.
    // At star 3 that gives 3, 3 and 20. The weapon index computed above goes with the outfit's
    // skill into the two trainer columns; star 3 and element 2 give weapon 12, which item_rarity
    // and item_element read back as 3 and 2.
    table.row(k)
        .t(name[EN])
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

// A charm is a rarity combined with a motif: the motif decides which two abilities it has, the
// rarity how strong they are and which metal is in its name. There is no element, so these rows
// have no such column.
CsvTable ContentBuilder::charm_table() {
  CsvTable table("csv_13_charm", {text_col("ITEM_NAME"), int_col("ITEM_NAME_INT"), int_col("ITEM_RARE"),
                                  int_col("ITME_SP_1_INDEX"), int_col("ITME_SP_1_VAL"),
                                    int_col("ITME_SP_2_INDEX"),
                                  int_col("ITME_SP_2_VAL")});
  // Ten motifs, each a pair of bonuses; ten charms per rarity 1 to 5, then six and four.
  // A charm is named by its metal (a pattern around the rest) and its motif (the stem of a German
  // compound, the "with" phrase in Russian).
  struct Motif {
    Term name;
    // Ability indexes for ability_value. Both are looked up with the charm's own rarity, so a
    // motif's strength is balanced by the choice of abilities alone.
    int first, second;
  };
  static constexpr Motif kMotifs[10] = {
      {{{"Coin", "동전", "コイン", "钱币", "錢幣", "pièce", "moneda", "Münz", "moeda", "с монетой"}}, 10, 11},
      {{{"Clover", "클로버", "クローバー", "幸运草", "幸運草", "trèfle", "trébol", "Klee", "trevo", "с клевером"}}, 25, 26},
      {{{"Feather", "깃털", "羽根", "羽毛", "羽毛", "plume", "pluma", "Feder", "pena", "с пером"}}, 27, 13},
      {{{"Eye", "눈", "瞳", "灵眼", "靈眼", "œil", "ojo", "Augen", "olho", "с глазом"}}, 8, 15},
      {{{"Flask", "약병", "小瓶", "药瓶", "藥瓶", "fiole", "frasco", "Phiolen", "frasco", "с флаконом"}}, 12, 14},
      {{{"Fang", "송곳니", "牙", "獠牙", "獠牙", "croc", "colmillo", "Reißzahn", "presa", "с клыком"}}, 18, 19},
      {{{"Blade", "칼날", "刃", "利刃", "利刃", "lame", "filo", "Klingen", "lâmina", "с клинком"}}, 1, 5},
      {{{"Heart", "하트", "ハート", "红心", "紅心", "cœur", "corazón", "Herz", "coração", "с сердцем"}}, 2, 6},
      {{{"Shell", "조개", "貝殻", "贝壳", "貝殼", "coquillage", "concha", "Muschel", "concha", "с ракушкой"}}, 9, 3},
      {{{"Comet", "혜성", "彗星", "彗星", "彗星", "comète", "cometa", "Kometen", "cometa", "с кометой"}}, 16, 17},
  };
  // Indexed by rarity, with entry 0 empty. Each pattern has one gap for the motif, and its wording
  // has to suit all ten of them, including the gender-neutral position of the motif in the French,
  // Spanish and Portuguese forms.
  static constexpr std::array<Term, 8> kMetal = {{
      {},
      {{"Tin {} Charm", "주석 {} 부적", "錫の{}のお守り", "锡{}护符", "錫{}護符", "Amulette {} en étain",
        "Amuleto estañado de {}", "Zinnerner {}talisman", "Amuleto estanhado de {}", "Оловянный амулет {}"}},
      {{"Copper {} Charm", "구리 {} 부적", "銅の{}のお守り", "铜{}护符", "銅{}護符", "Amulette {} en cuivre",
        "Amuleto cobrizo de {}", "Kupferner {}talisman", "Amuleto acobreado de {}", "Медный амулет {}"}},
      {{"Silver {} Charm", "은 {} 부적", "銀の{}のお守り", "银{}护符", "銀{}護符", "Amulette {} en argent",
        "Amuleto plateado de {}", "Silberner {}talisman", "Amuleto prateado de {}", "Серебряный амулет {}"}},
      {{"Golden {} Charm", "황금 {} 부적", "黄金の{}のお守り", "黄金{}护符", "黃金{}護符", "Amulette {} en or",
        "Amuleto dorado de {}", "Goldener {}talisman", "Amuleto dourado de {}", "Золотой амулет {}"}},
      {{"Jeweled {} Charm", "보석 박힌 {} 부적", "宝石の{}のお守り", "宝石{}护符", "寶石{}護符",
        "Amulette {} sertie de joyaux", "Amuleto enjoyado de {}", "Juwelenbesetzter {}talisman",
        "Amuleto cravejado de {}", "Самоцветный амулет {}"}},
      {{"Runic {} Charm", "룬 {} 부적", "ルーンの{}のお守り", "符文{}护符", "符文{}護符", "Amulette {} runique",
        "Amuleto rúnico de {}", "Runischer {}talisman", "Amuleto rúnico de {}", "Рунический амулет {}"}},
      {{"Starlit {} Charm", "별빛 {} 부적", "星明かりの{}のお守り", "星光{}护符", "星光{}護符", "Amulette {} étoilée",
        "Amuleto estelar de {}", "Sternheller {}talisman", "Amuleto estelar de {}", "Звёздный амулет {}"}},
  }};
  for (int n = 1; n <= editor::kCharmCount; ++n) {
    // The last two rarities break the rule of ten per rarity: charms 51 to 56 have rarity 6 and
    // those from 57 on rarity 7.
    const int rare = n <= 50 ? (n - 1) / 10 + 1 : (n <= 56 ? 6 : 7);
    // The motif keeps cycling across the short rarities, so 51 to 56 take Coin to Fang and 57 to
    // 60 take Blade to Comet. Rarities 6 and 7 thus share one full round of motifs, and no pair of
    // metal and motif occurs twice.
    const Motif& motif = kMotifs[(n - 1) % 10];
    const Localised name =
        each_language([&](Lang l) { return fill(kMetal[static_cast<std::size_t>(rare)][l], motif.name[l]); });
    const int name_id = names_.set(ids::name_item(13, n), name);
    // Charm 34 as an example: rarity 33 / 10 + 1 = 4 and motif 33 % 10 = 3, which makes a Golden
    // Eye Charm with ability 8 at 4 and ability 15 at 4.
    table.row(n)
        .t(name[EN])
        .i(name_id)
        .i(rare)
        .i(motif.first)
        .i(ability_value(motif.first, rare))
        .i(motif.second)
        .i(ability_value(motif.second, rare));
  }
  return table;
}

// Each soul has a name of its own, while its numbers follow from two independent choices: the
// rarity band of its index, and a pair of abilities that repeats every five souls.
CsvTable ContentBuilder::sword_soul_table() {
  CsvTable table("csv_17_swordsoul",
                 {text_col("ITEM_NAME"), int_col("ITEM_NAME_INT"), int_col("ITEM_RARE"),
                   int_col("ITME_DAM_UP"),
                  int_col("ITME_SP_1_INDEX"), int_col("ITME_SP_1_VAL"), int_col("ITME_SP_2_INDEX"),
                  int_col("ITME_SP_2_VAL"), int_col("BUY_TYPE"), int_col("BUY_PRICE")});
  // The blade of each soul, as the language's frame ("Soul of {}") takes it.
  static constexpr std::array<Term, 21> kBlades = {{
      {},
      {{"the Rusted Blade", "녹슨", "錆びた", "锈蚀", "鏽蝕", "de la lame rouillée", "de la espada oxidada",
        "der rostigen Klinge", "da lâmina enferrujada", "ржавого клинка"}},
      {{"the Wandering Blade", "방랑하는", "流浪の", "流浪", "流浪", "de la lame errante", "de la espada errante",
        "der wandernden Klinge", "da lâmina errante", "странствующего клинка"}},
      {{"the Quiet Blade", "고요한", "静かなる", "静默", "靜默", "de la lame silencieuse", "de la espada silenciosa",
        "der stillen Klinge", "da lâmina silenciosa", "тихого клинка"}},
      {{"the Swift Blade", "날랜", "疾き", "迅捷", "迅捷", "de la lame rapide", "de la espada veloz",
        "der flinken Klinge", "da lâmina veloz", "быстрого клинка"}},
      {{"the Iron Blade", "무쇠", "鉄の", "玄铁", "玄鐵", "de la lame de fer", "de la espada de hierro",
        "der eisernen Klinge", "da lâmina de ferro", "железного клинка"}},
      {{"the Crimson Blade", "진홍", "紅の", "赤红", "赤紅", "de la lame écarlate", "de la espada carmesí",
        "der purpurnen Klinge", "da lâmina carmesim", "багрового клинка"}},
      {{"the Azure Blade", "창천", "蒼の", "苍蓝", "蒼藍", "de la lame azur", "de la espada azur",
        "der azurnen Klinge", "da lâmina anil", "лазурного клинка"}},
      {{"the Verdant Blade", "신록", "翠の", "翠绿", "翠綠", "de la lame verdoyante", "de la espada esmeralda",
        "der grünen Klinge", "da lâmina verdejante", "изумрудного клинка"}},
      {{"the Golden Blade", "황금", "黄金の", "黄金", "黃金", "de la lame dorée", "de la espada dorada",
        "der goldenen Klinge", "da lâmina dourada", "золотого клинка"}},
      {{"the Shadow Blade", "그림자", "影の", "暗影", "暗影", "de la lame d'ombre", "de la espada de sombra",
        "der Schattenklinge", "da lâmina sombria", "теневого клинка"}},
      {{"the Storm Blade", "폭풍", "嵐の", "风暴", "風暴", "de la lame de tempête", "de la espada de tormenta",
        "der Sturmklinge", "da lâmina da tempestade", "грозового клинка"}},
      {{"the Frost Blade", "서리", "霜の", "寒霜", "寒霜", "de la lame de givre", "de la espada de escarcha",
        "der Frostklinge", "da lâmina de gelo", "морозного клинка"}},
      {{"the Inferno Blade", "업화", "業火の", "炼狱", "煉獄", "de la lame infernale", "de la espada infernal",
        "der Höllenklinge", "da lâmina infernal", "адского клинка"}},
      {{"the Starlight Blade", "별빛", "星光の", "星光", "星光", "de la lame stellaire", "de la espada estelar",
        "der Sternenklinge", "da lâmina estelar", "звёздного клинка"}},
      {{"the Eclipse Blade", "일식", "蝕の", "日蚀", "日蝕", "de la lame d'éclipse", "de la espada del eclipse",
        "der Finsternisklinge", "da lâmina do eclipse", "клинка затмения"}},
      {{"the Dragon Blade", "용", "竜の", "巨龙", "巨龍", "de la lame du dragon", "de la espada de dragón",
        "der Drachenklinge", "da lâmina do dragão", "драконьего клинка"}},
      {{"the Heaven Blade", "천공", "天の", "天穹", "天穹", "de la lame céleste", "de la espada celestial",
        "der Himmelsklinge", "da lâmina celestial", "небесного клинка"}},
      {{"the Abyss Blade", "심연", "深淵の", "深渊", "深淵", "de la lame abyssale", "de la espada del abismo",
        "der Abgrundklinge", "da lâmina do abismo", "клинка бездны"}},
      {{"the Titan Blade", "거인", "巨人の", "泰坦", "泰坦", "de la lame titanesque", "de la espada titánica",
        "der Titanenklinge", "da lâmina titânica", "титанического клинка"}},
      {{"the Eternal Blade", "영원", "永遠の", "永恒", "永恆", "de la lame éternelle", "de la espada eterna",
        "der ewigen Klinge", "da lâmina eterna", "вечного клинка"}},
  }};
  // The frame leaves articles and cases to the blade text, which is why that text reads "de la
  // lame rouillée" or "der rostigen Klinge" and not just the noun. A new blade has to be written
  // in the form that fits behind this frame.
  static constexpr Term kSoulOf = {{"Soul of {}", "{} 검의 혼", "{}剣の魂", "{}剑魂", "{}劍魂", "Âme {}", "Alma {}",
                                    "Seele {}", "Alma {}", "Душа {}"}};
  // Indexed by rarity, as kPrice is. Souls start at rarity 2, so slots 0 and 1 of both tables are
  // there to keep the positions right and are not read.
  static constexpr std::array<int, 8> kDamUp = {0, 1, 2, 3, 5, 7, 10, 15};
  // Rarity 2 and 3 cost boss coins, the rest rubies.
  static constexpr std::array<int, 8> kPrice = {0, 0, 500, 1500, 3000, 8000, 20000, 50000};
  static constexpr int kPairs[5][2] = {{18, 19}, {20, 17}, {8, 18}, {19, 2}, {17, 16}};
  for (int n = 1; n <= editor::kSwordSoulCount; ++n) {
    // The bands get narrower towards the top: five souls each at rarity 2 and 3, four at 4, three
    // at 5, two at 6, and from soul 20 on rarity 7. kBlades ends at 20, so a higher count needs
    // more names first.
    const int rare = n <= 5 ? 2 : n <= 10 ? 3 : n <= 14 ? 4 : n <= 17 ? 5 : n <= 19 ? 6 : 7;
    const Localised name =
        each_language([&](Lang l) { return fill(kSoulOf[l], kBlades[static_cast<std::size_t>(n)][l]); });
    const int name_id = names_.set(ids::name_item(17, n), name);
    // Rarities 2 and 3 span five souls each and so offer every pair once. Above that the cycle
    // runs on across the bands: soul 15 has the last pair and soul 16 the first again.
    const int* pair = kPairs[(n - 1) % 5];
    // Soul 14 as an example: rarity 4, damage 5, pair 13 % 5 = 3, so ability 19 at 12 and ability
    // 2 at 5. It costs 3000 with buy type 3, the ruby type; type 4 marks the boss-coin prices of
    // rarities 2 and 3.
    table.row(n)
        .t(name[EN])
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

// The books give flat amounts instead of ability pairs. Damage follows the rarity, while attack,
// defence and HP follow the index directly and so rise from book to book even within a rarity.
CsvTable ContentBuilder::secret_book_table() {
  CsvTable table("csv_18_tb", {text_col("ITEM_NAME"), int_col("ITEM_NAME_INT"), int_col("ITEM_RARE"),
                               int_col("ITME_DAM_UP"), int_col("ITME_ATK"), int_col("ITME_DEF"),
                                 int_col("ITME_HP"),
                               int_col("ITME_HP_UP")});
  // The subject of each book, as the language's frame ("Tome of {}") takes it.
  static constexpr std::array<Term, 21> kSubjects = {{
      {},
      {{"First Steps", "첫걸음", "初歩", "起步", "起步", "des premiers pas", "de los primeros pasos",
        "der ersten Schritte", "dos primeiros passos", "первых шагов"}},
      {{"Quick Hands", "빠른 손", "早業", "巧手", "巧手", "des mains vives", "de las manos rápidas",
        "der flinken Hände", "das mãos ágeis", "ловких рук"}},
      {{"Patience", "인내", "忍耐", "耐心", "耐心", "de la patience", "de la paciencia", "der Geduld", "da paciência",
        "терпения"}},
      {{"the Hunter", "사냥꾼", "狩人", "猎人", "獵人", "du chasseur", "del cazador", "des Jägers", "do caçador",
        "охотника"}},
      {{"the Wall", "성벽", "城壁", "壁垒", "壁壘", "du rempart", "de la muralla", "des Walls", "da muralha",
        "стены"}},
      {{"Swift Wind", "질풍", "疾風", "疾风", "疾風", "du vent vif", "del viento veloz", "des schnellen Windes",
        "do vento veloz", "быстрого ветра"}},
      {{"the Tamer", "조련사", "テイマー", "驯兽师", "馴獸師", "du dompteur", "del domador", "des Bändigers",
        "do domador", "укротителя"}},
      {{"Iron Will", "강철 의지", "鉄の意志", "钢铁意志", "鋼鐵意志", "de la volonté de fer", "de la voluntad férrea",
        "des eisernen Willens", "da vontade de ferro", "железной воли"}},
      {{"Embers", "불씨", "残り火", "余烬", "餘燼", "des braises", "de las brasas", "der Glut", "das brasas",
        "пламени"}},
      {{"Tides", "파도", "潮", "潮汐", "潮汐", "des marées", "de las mareas", "der Gezeiten", "das marés",
        "приливов"}},
      {{"Roots", "뿌리", "根", "根源", "根源", "des racines", "de las raíces", "der Wurzeln", "das raízes",
        "корней"}},
      {{"Dawn", "새벽", "暁", "黎明", "黎明", "de l'aube", "del alba", "des Morgens", "da aurora", "рассвета"}},
      {{"Dusk", "황혼", "宵闇", "黄昏", "黃昏", "du crépuscule", "del ocaso", "der Dämmerung", "do crepúsculo",
        "сумерек"}},
      {{"Storms", "폭풍", "嵐", "风暴", "風暴", "des tempêtes", "de las tormentas", "der Stürme", "das tempestades",
        "бурь"}},
      {{"Stars", "별", "星", "群星", "群星", "des étoiles", "de las estrellas", "der Sterne", "das estrelas",
        "звёзд"}},
      {{"Giants", "거인", "巨人", "巨人", "巨人", "des géants", "de los gigantes", "der Riesen", "dos gigantes",
        "великанов"}},
      {{"Dragons", "용", "竜", "巨龙", "巨龍", "des dragons", "de los dragones", "der Drachen", "dos dragões",
        "драконов"}},
      {{"Ages", "세월", "悠久", "岁月", "歲月", "des âges", "de las eras", "der Zeitalter", "das eras", "эпох"}},
      {{"Heroes", "영웅", "英雄", "英雄", "英雄", "des héros", "de los héroes", "der Helden", "dos heróis",
        "героев"}},
      {{"Legends", "전설", "伝説", "传说", "傳說", "des légendes", "de las leyendas", "der Legenden", "das lendas",
        "легенд"}},
  }};
  static constexpr Term kTomeOf = {{"Tome of {}", "{}의 서", "{}の書", "{}之书", "{}之書", "Grimoire {}", "Tomo {}",
                                    "Foliant {}", "Tomo {}", "Фолиант {}"}};
  // Seven slots are enough because book rarities end at 6; a rarity 7 book would need another
  // entry.
  static constexpr std::array<int, 7> kDamUp = {0, 1, 2, 3, 5, 7, 10};
  for (int n = 1; n <= editor::kSecretBookCount; ++n) {
    // Three books per rarity 1 to 5, then the five rarity-6 books past the draw's reach.
    const int rare = n <= 15 ? (n - 1) / 3 + 1 : 6;
    const Localised name =
        each_language([&](Lang l) { return fill(kTomeOf[l], kSubjects[static_cast<std::size_t>(n)][l]); });
    const int name_id = names_.set(ids::name_item(18, n), name);
    // The remainder adds 0, 1 or 2 to the damage within a group of three, so books 10 to 12 have
    // 5, 6 and 7. The five books of rarity 6 run 10, 11, 12, 10, 11. Over twenty books the flat
    // sums are 420 attack, 110 defence and 2100 HP, the figures to recheck when a formula here
    // changes.
    table.row(n)
        .t(name[EN])
        .i(name_id)
        .i(rare)
        .i(kDamUp[static_cast<std::size_t>(rare)] + (n - 1) % 3)
        // Every owned book adds its attack, defence and HP to every monster (and its HP rise once per
        // level), so all twenty together stay below the strongest monster's own numbers.
        .i(2 * n)
        .i((n + 1) / 2)
        .i(10 * n)
        .i(1 + n / 10);
  }
  return table;
}

// The eleven grade names repeat in rounds, and a mark in brackets tells the later rounds apart.
// The bonuses follow the running grade number and keep growing across rounds.
CsvTable ContentBuilder::adventurer_table() {
  CsvTable table("csv_19_advanturer", {text_col("EQ_NAME"), int_col("EQ_NAME_INT"), int_col("EQ_RARE"),
                                       int_col("EQ_DAM_UP"), int_col("EQ_HP_UP"), int_col("EQ_POTION_UP"),
                                       text_col("EQ_ETC")});
  // The grade names are UI texts chosen by grade; the name kept here repeats them.
  static constexpr int kGradeText[12] = {0, 1020, 1021, 1022, 1023, 1024, 1025, 1026, 1027, 424, 710, 709};
  static constexpr Term kAdventurer = {{"{} Adventurer", "{} 모험가", "{}級冒険者", "{}级冒险者", "{}級冒險者",
                                        "Aventurier de rang {}", "Aventurero de rango {}",
                                          "Abenteurer der Stufe {}",
                                        "Aventureiro de classe {}", "Авантюрист ранга «{}»"}};
  // The cycle mark in brackets: full-width in Japanese and Chinese.
  static constexpr Term kCycle = {{"{} ({})", "{} ({})", "{}（{}）", "{}（{}）", "{}（{}）", "{} ({})", "{} ({})",
                                   "{} ({})", "{} ({})", "{} ({})"}};
  for (int g = 1; g <= editor::kAdventurerGradeCount; ++g) {
    // Grades 11 and 22 give position 11, and grades 12 and 23 start again at 1.
    const int position = (g - 1) % 11 + 1;
    const Localised name = each_language([&](Lang l) {
      std::string grade = fill(kAdventurer[l], text_.of(kGradeText[position])[l]);
      // kCycle has two gaps and is filled in two steps: the inner call puts the grade name into
      // the first, the outer one the mark into the one left over. Grades 12 to 22 take text 99 as
      // the mark, later ones text 116; the first round has none.
      if (g > 11) grade = fill(fill(kCycle[l], grade), text_.of(g > 22 ? 116 : 99)[l]);
      return grade;
    });
    const int name_id = names_.set(ids::name_item(19, g), name);
    // Grade 14 as an example: position 3, the mark of the second round, rarity 1 + 13 / 5 = 3,
    // damage and HP 28, potion 14. Rarity reaches 7 at grade 31, and the minimum holds it there
    // from grade 36 on.
    table.row(g)
        .t(name[EN])
        .i(name_id)
        .i(std::min(7, 1 + (g - 1) / 5))
        .i(2 * g)
        .i(2 * g)
        .i(g)
        .t("trial " + std::to_string(g));
  }
  return table;
}

// Artifacts differ in name and rarity alone: all have a defence value and abilities 10 and 11. The
// names are complete phrases, so unlike the other tables here no pattern is filled.
CsvTable ContentBuilder::artifact_table() {
  CsvTable table("csv_artipact", {text_col("ITEM_NAME"), int_col("ITEM_NAME_INT"), int_col("ITEM_RARE"),
                                  int_col("ITEM_DEFENSE"), int_col("ITME_SP_1_INDEX"),
                                    int_col("ITME_SP_1_VAL"),
                                  int_col("ITME_SP_2_INDEX"), int_col("ITME_SP_2_VAL")});
  static constexpr std::array<Term, 11> kArtifacts = {{
      {},
      {{"Broken Compass", "부서진 나침반", "壊れた羅針盤", "破碎的罗盘", "破碎的羅盤", "Boussole brisée",
        "Brújula rota", "Zerbrochener Kompass", "Bússola quebrada", "Сломанный компас"}},
      {{"Weathered Map", "낡은 지도", "色褪せた地図", "斑驳的地图", "斑駁的地圖", "Carte usée", "Mapa desgastado",
        "Verwitterte Karte", "Mapa desgastado", "Истёртая карта"}},
      {{"Old Lantern", "오래된 등불", "古いランタン", "古旧的提灯", "古舊的提燈", "Vieille lanterne", "Farol viejo",
        "Alte Laterne", "Lanterna velha", "Старый фонарь"}},
      {{"Stone Idol", "돌 우상", "石の偶像", "石像", "石像", "Idole de pierre", "Ídolo de piedra", "Steingötze",
        "Ídolo de pedra", "Каменный идол"}},
      {{"Silver Hourglass", "은빛 모래시계", "銀の砂時計", "银沙漏", "銀沙漏", "Sablier d'argent", "Reloj de arena de plata",
        "Silberne Sanduhr", "Ampulheta de prata", "Серебряные песочные часы"}},
      {{"Sunken Crown", "가라앉은 왕관", "沈んだ王冠", "沉没王冠", "沉沒王冠", "Couronne engloutie", "Corona sumergida",
        "Versunkene Krone", "Coroa submersa", "Затонувшая корона"}},
      {{"Dragon Egg Shell", "용알 껍데기", "竜の卵の殻", "龙蛋壳", "龍蛋殼", "Coquille d'œuf de dragon",
        "Cáscara de huevo de dragón", "Dracheneierschale", "Casca de ovo de dragão",
          "Скорлупа драконьего яйца"}},
      {{"Starlit Mirror", "별빛 거울", "星明かりの鏡", "星光之镜", "星光之鏡", "Miroir étoilé", "Espejo estelar",
        "Sternenspiegel", "Espelho estelar", "Звёздное зеркало"}},
      {{"Eclipse Orb", "일식의 보주", "蝕の宝珠", "日蚀宝珠", "日蝕寶珠", "Orbe d'éclipse", "Orbe del eclipse",
        "Finsterniskugel", "Orbe do eclipse", "Сфера затмения"}},
      {{"Heart of the World", "세계의 심장", "世界の心臓", "世界之心", "世界之心", "Cœur du monde", "Corazón del mundo",
        "Herz der Welt", "Coração do mundo", "Сердце мира"}},
  }};
  for (int n = 1; n <= editor::kArtifactCount; ++n) {
    // The first seven artifacts take rarities 1 to 7 in order and the rest stay at 7. Artifacts 7
    // to 10 therefore have the same numbers under different names.
    const int rare = n <= 7 ? n : 7;
    const Term& name = kArtifacts[static_cast<std::size_t>(n)];
    const int name_id = names_.set(ids::name_item(20, n), name.localised());
    // The defence column takes the flat amount of ability 3 without an index beside it. Abilities
    // 10 and 11 share the kGain scale, so their two values are equal: artifact 4 has defence 16
    // and 7 for both.
    table.row(n)
        .t(name[EN])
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
