#pragma once
// The naming words and outfit list that several tables share, kept in one place so that an item, its
// collection entry and the trainer who wears it are named and typed alike, in every language.
//
// A word that stands beside a noun is a pattern: "{}" is where the noun goes, and in the languages
// where it agrees with the noun it gives its forms by class ("m/f" or "m/f/n/mp/fp", see `agree`).
// Columns: EN, KO, JP, CN, CHA2, FR, ES, DE, PT, RU.

#include <array>

#include "tools/content/Localised.hpp"

namespace rvd::content::words {

/// Rarity words of equipment names, rarity 1 to 7, as patterns around the noun.
inline constexpr std::array<Term, 8> kRarity = {{
    {{"", "", "", "", "", "", "", "", "", ""}},
    {{"Worn {}", "낡은 {}", "古びた{}", "破旧的{}", "破舊的{}", "{} usé/{} usée/{} usé/{} usés/{} usées",
      "{} gastado/{} gastada/{} gastado/{} gastados/{} gastadas",
      "Abgenutzter {}/Abgenutzte {}/Abgenutztes {}/Abgenutzte {}/Abgenutzte {}",
      "{} desgastado/{} desgastada/{} desgastado/{} desgastados/{} desgastadas",
      "потёртый {}/потёртая {}/потёртое {}/потёртые {}/потёртые {}"}},
    {{"Sturdy {}", "튼튼한 {}", "頑丈な{}", "坚固的{}", "堅固的{}",
      "{} robuste/{} robuste/{} robuste/{} robustes/{} robustes",
      "{} robusto/{} robusta/{} robusto/{} robustos/{} robustas",
      "Robuster {}/Robuste {}/Robustes {}/Robuste {}/Robuste {}",
      "{} robusto/{} robusta/{} robusto/{} robustos/{} robustas",
      "прочный {}/прочная {}/прочное {}/прочные {}/прочные {}"}},
    {{"Fine {}", "정교한 {}", "上質な{}", "精良的{}", "精良的{}",
      "{} raffiné/{} raffinée/{} raffiné/{} raffinés/{} raffinées",
      "{} fino/{} fina/{} fino/{} finos/{} finas", "Feiner {}/Feine {}/Feines {}/Feine {}/Feine {}",
      "{} refinado/{} refinada/{} refinado/{} refinados/{} refinadas",
      "изящный {}/изящная {}/изящное {}/изящные {}/изящные {}"}},
    {{"Heroic {}", "영웅의 {}", "英雄の{}", "英雄的{}", "英雄的{}",
      "{} héroïque/{} héroïque/{} héroïque/{} héroïques/{} héroïques",
      "{} heroico/{} heroica/{} heroico/{} heroicos/{} heroicas",
      "Heroischer {}/Heroische {}/Heroisches {}/Heroische {}/Heroische {}",
      "{} heroico/{} heroica/{} heroico/{} heroicos/{} heroicas",
      "героический {}/героическая {}/героическое {}/героические {}/героические {}"}},
    {{"Ancient {}", "고대의 {}", "古代の{}", "远古的{}", "遠古的{}",
      "{} ancien/{} ancienne/{} ancien/{} anciens/{} anciennes",
      "{} antiguo/{} antigua/{} antiguo/{} antiguos/{} antiguas",
        "Uralter {}/Uralte {}/Uraltes {}/Uralte {}/Uralte {}",
      "{} antigo/{} antiga/{} antigo/{} antigos/{} antigas",
        "древний {}/древняя {}/древнее {}/древние {}/древние {}"}},
    {{"Mythic {}", "신화의 {}", "神話の{}", "神话的{}", "神話的{}",
      "{} mythique/{} mythique/{} mythique/{} mythiques/{} mythiques",
      "{} mítico/{} mítica/{} mítico/{} míticos/{} míticas",
      "Mythischer {}/Mythische {}/Mythisches {}/Mythische {}/Mythische {}",
      "{} mítico/{} mítica/{} mítico/{} míticos/{} míticas",
      "мифический {}/мифическая {}/мифическое {}/мифические {}/мифические {}"}},
    {{"Celestial {}", "천상의 {}", "天上の{}", "天界的{}", "天界的{}",
      "{} céleste/{} céleste/{} céleste/{} célestes/{} célestes",
      "{} celestial/{} celestial/{} celestial/{} celestiales/{} celestiales",
      "Himmlischer {}/Himmlische {}/Himmlisches {}/Himmlische {}/Himmlische {}",
      "{} celestial/{} celestial/{} celestial/{} celestiais/{} celestiais",
      "небесный {}/небесная {}/небесное {}/небесные {}/небесные {}"}},
}};

/// Element words of equipment names, element 1 to 5, as patterns around the noun (German joins
/// them with the noun into one word).
inline constexpr std::array<Term, 6> kElement = {{
    {{"", "", "", "", "", "", "", "", "", ""}},
    {{"Ember {}", "불씨 {}", "残り火の{}", "余烬{}", "餘燼{}", "{} de braise", "{} de brasa", "Glut{}", "{} de brasa",
      "{} пламени"}},
    {{"Tide {}", "파도 {}", "潮の{}", "潮汐{}", "潮汐{}", "{} des marées", "{} de marea", "Gezeiten{}", "{} da maré",
      "{} прилива"}},
    {{"Grove {}", "숲 {}", "森の{}", "翠林{}", "翠林{}", "{} du bosquet", "{} de arboleda", "Hain{}", "{} do bosque",
      "{} рощи"}},
    {{"Dawn {}", "새벽 {}", "暁の{}", "黎明{}", "黎明{}", "{} de l'aube", "{} del alba", "Morgen{}", "{} da aurora",
      "{} рассвета"}},
    {{"Dusk {}", "황혼 {}", "宵闇の{}", "黄昏{}", "黃昏{}", "{} du crépuscule", "{} del ocaso", "Dämmer{}",
      "{} do crepúsculo", "{} сумерек"}},
}};

/// Whether a language puts the rarity word next to the noun, inside the element's words ("baguette
/// usée de braise"), rather than around both.
inline constexpr std::array<bool, kLanguages> kRarityNextToNoun = {false, false, false, false, false,
                                                                   true,  true,  false, true,  false};

/// The ten trainer outfits; skin k wears outfit (k - 1) % 10 at star (k - 1) / 10 + 1.
struct Outfit {
  const char* name;
  int element;
  int skill;  ///< the trainer skill (1 to 9) an enemy trainer in this outfit casts
  /// The outfit's noun in each language (lower case where a phrase writes it so).
  std::array<Noun, kLanguages> noun;
  /// "Of the outfit" in each language, for the names that belong to it.
  Term of;
};
inline constexpr Outfit kOutfits[10] = {
    {"Ranger", 3, 3,
     {{{"Ranger"}, {"레인저"}, {"レンジャー"}, {"游侠"}, {"遊俠"}, {"rôdeur"}, {"guardabosques"}, {"Waldläufer"},
       {"patrulheiro"}, {"следопыт"}}},
     {{"Ranger", "레인저의", "レンジャーの", "游侠之", "遊俠之", "du rôdeur", "del guardabosques", "des Waldläufers",
       "do patrulheiro", "следопыта"}}},
    {"Smith", 1, 2,
     {{{"Smith"}, {"대장장이"}, {"鍛冶屋"}, {"铁匠"}, {"鐵匠"}, {"forgeron"}, {"herrero"}, {"Schmied"}, {"ferreiro"},
       {"кузнец"}}},
     {{"Smith", "대장장이의", "鍛冶屋の", "铁匠之", "鐵匠之", "du forgeron", "del herrero", "des Schmieds", "do ferreiro",
       "кузнеца"}}},
    {"Sailor", 2, 8,
     {{{"Sailor"}, {"선원"}, {"船乗り"}, {"水手"}, {"水手"}, {"marin"}, {"marinero"}, {"Seemann"}, {"marinheiro"},
       {"моряк"}}},
     {{"Sailor", "선원의", "船乗りの", "水手之", "水手之", "du marin", "del marinero", "des Seemanns", "do marinheiro",
       "моряка"}}},
    {"Knight", 4, 4,
     {{{"Knight"}, {"기사"}, {"騎士"}, {"骑士"}, {"騎士"}, {"chevalier"}, {"caballero"}, {"Ritter"}, {"cavaleiro"},
       {"рыцарь"}}},
     {{"Knight", "기사의", "騎士の", "骑士之", "騎士之", "du chevalier", "del caballero", "des Ritters", "do cavaleiro",
       "рыцаря"}}},
    {"Ninja", 5, 9,
     {{{"Ninja"}, {"닌자"}, {"忍者"}, {"忍者"}, {"忍者"}, {"ninja"}, {"ninja"}, {"Ninja"}, {"ninja"}, {"ниндзя"}}},
     {{"Ninja", "닌자의", "忍者の", "忍者之", "忍者之", "du ninja", "del ninja", "des Ninjas", "do ninja", "ниндзя"}}},
    {"Gardener", 3, 1,
     {{{"Gardener"}, {"정원사"}, {"庭師"}, {"园丁"}, {"園丁"}, {"jardinier"}, {"jardinero"}, {"Gärtner"},
       {"jardineiro"}, {"садовник"}}},
     {{"Gardener", "정원사의", "庭師の", "园丁之", "園丁之", "du jardinier", "del jardinero", "des Gärtners",
       "do jardineiro", "садовника"}}},
    {"Dancer", 1, 5,
     {{{"Dancer"}, {"무희"}, {"踊り子"}, {"舞者"}, {"舞者"}, {"danseuse", F}, {"bailarina", F}, {"Tänzerin", F},
       {"dançarina", F}, {"танцовщица", F}}},
     {{"Dancer", "무희의", "踊り子の", "舞者之", "舞者之", "de la danseuse", "de la bailarina", "der Tänzerin",
       "da dançarina", "танцовщицы"}}},
    {"Diver", 2, 8,
     {{{"Diver"}, {"잠수부"}, {"潜水士"}, {"潜水员"}, {"潛水員"}, {"plongeur"}, {"buzo"}, {"Taucher"}, {"mergulhador"},
       {"ныряльщик"}}},
     {{"Diver", "잠수부의", "潜水士の", "潜水员之", "潛水員之", "du plongeur", "del buzo", "des Tauchers",
       "do mergulhador", "ныряльщика"}}},
    {"Priest", 4, 6,
     {{{"Priest"}, {"사제"}, {"司祭"}, {"祭司"}, {"祭司"}, {"prêtre"}, {"sacerdote"}, {"Priester"}, {"sacerdote"},
       {"жрец"}}},
     {{"Priest", "사제의", "司祭の", "祭司之", "祭司之", "du prêtre", "del sacerdote", "des Priesters", "do sacerdote",
       "жреца"}}},
    {"Witch", 5, 9,
     {{{"Witch"}, {"마녀"}, {"魔女"}, {"女巫"}, {"女巫"}, {"sorcière", F}, {"bruja", F}, {"Hexe", F}, {"bruxa", F},
       {"ведьма", F}}},
     {{"Witch", "마녀의", "魔女の", "女巫之", "女巫之", "de la sorcière", "de la bruja", "der Hexe", "da bruxa",
       "ведьмы"}}},
};
/// The two outfits of each element 1 to 5.
inline constexpr int kOutfitsOfElement[6][2] = {{0, 0}, {1, 6}, {2, 7}, {0, 5}, {3, 8}, {4, 9}};

/// The name of equipment `noun` (a kind's noun, or a set's) at rarity `rare` and element
/// `element`, in every language.
Localised equipment_name(const std::array<Noun, kLanguages>& noun, int rare, int element);

}  // namespace rvd::content::words
