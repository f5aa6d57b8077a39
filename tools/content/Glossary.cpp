/*
 * Holds the shared game vocabulary as constant tables, which callers index by number or reach by
 * field name; the only computation is the count in `size()`. Position alone gives a text its
 * language, so the texts of a term must follow the order of `Lang`. Leaving out the last one would
 * still compile, but its pointer would be null and `Term::localised()` would build a string from
 * it. The header must stay included, since its extern declarations give these const objects
 * external linkage. A text meant for a `CsvTable` text cell cannot hold a comma or a line break.
 */
#include "tools/content/Glossary.hpp"

namespace rvd::content::glossary {

// Columns: EN, KO, JP, CN, CHA2, FR, ES, DE, PT, RU.

const std::array<Term, 6> kElements = {{
    {{"Neutral", "무속성", "無属性", "无属性", "無屬性", "Neutre", "Neutro", "Neutral", "Neutro", "Без стихии"}},
    {{"Fire", "불", "火", "火", "火", "Feu", "Fuego", "Feuer", "Fogo", "Огонь"}},
    {{"Water", "물", "水", "水", "水", "Eau", "Agua", "Wasser", "Água", "Вода"}},
    {{"Nature", "자연", "自然", "自然", "自然", "Nature", "Naturaleza", "Natur", "Natureza", "Природа"}},
    {{"Light", "빛", "光", "光", "光", "Lumière", "Luz", "Licht", "Luz", "Свет"}},
    {{"Dark", "어둠", "闇", "暗", "暗", "Ténèbres", "Oscuridad", "Dunkelheit", "Trevas", "Тьма"}},
}};

// These are bare words without a "{}" slot, unlike the patterns of `words::kElement`: given to
// `fill` as the pattern, one would come back unchanged and the noun would be lost. They cannot be
// derived from `kElements` by a rule. German shortens "Dunkelheit" to "Dunkel", and Portuguese has
// "de fogo" but "da natureza" and "das trevas". Index 0 holds empty strings, not null, so it still
// converts to strings.
const std::array<Term, 6> kElementOf = {{
    {{"", "", "", "", "", "", "", "", "", ""}},
    {{"Fire", "불의", "火の", "火之", "火之", "de feu", "de fuego", "Feuer", "de fogo", "огня"}},
    {{"Water", "물의", "水の", "水之", "水之", "d'eau", "de agua", "Wasser", "de água", "воды"}},
    {{"Nature", "자연의", "自然の", "自然之", "自然之", "de nature", "de naturaleza", "Natur", "da natureza", "природы"}},
    {{"Light", "빛의", "光の", "光之", "光之", "de lumière", "de luz", "Licht", "de luz", "света"}},
    {{"Dark", "어둠의", "闇の", "暗之", "暗之", "des ténèbres", "de oscuridad", "Dunkel", "das trevas", "тьмы"}},
}};

// Type 0 is a real type, so there is no empty first entry as in `kGrades`, and `size()` counts the
// whole array. The index is the type number: a new type belongs at the end, because inserting one
// earlier would shift the words of those after it.
const std::array<Term, 7> kMonsterTypes = {{
    {{"Beast", "야수", "獣", "野兽", "野獸", "Bête", "Bestia", "Bestie", "Fera", "Зверь"}},
    {{"Warrior", "전사", "戦士", "战士", "戰士", "Guerrier", "Guerrero", "Krieger", "Guerreiro", "Воин"}},
    {{"Drake", "드레이크", "ドレイク", "飞龙", "飛龍", "Drake", "Draco", "Drache", "Draco", "Дракон"}},
    {{"Spirit", "정령", "精霊", "精灵", "精靈", "Esprit", "Espíritu", "Geist", "Espírito", "Дух"}},
    {{"Golem", "골렘", "ゴーレム", "魔像", "魔像", "Golem", "Gólem", "Golem", "Golem", "Голем"}},
    {{"Fae", "요정", "妖精", "妖精", "妖精", "Fée", "Hada", "Fee", "Fada", "Фея"}},
    {{"Wraith", "망령", "亡霊", "怨灵", "怨靈", "Spectre", "Espectro", "Gespenst", "Espectro", "Призрак"}},
}};

// These labels stand alone and have a single form, with no slot and no agreement with a noun.
// Equipment names take their rarity word from `words::kRarity` instead, and the two can differ:
// grade 5 is "Legendary" here, while a name of rarity 5 begins with "Ancient". The empty entry 0
// lets the grade serve as the index, and `size()` subtracts it.
const std::array<Term, 8> kGrades = {{
    {{"", "", "", "", "", "", "", "", "", ""}},
    {{"Common", "일반", "一般", "普通", "普通", "Commun", "Común", "Gewöhnlich", "Comum", "Обычный"}},
    {{"Uncommon", "고급", "上級", "优秀", "優秀", "Peu commun", "Poco común", "Ungewöhnlich", "Incomum",
      "Необычный"}},
    {{"Rare", "희귀", "希少", "稀有", "稀有", "Rare", "Raro", "Selten", "Raro", "Редкий"}},
    {{"Epic", "영웅", "英雄", "史诗", "史詩", "Épique", "Épico", "Episch", "Épico", "Эпический"}},
    {{"Legendary", "전설", "伝説", "传说", "傳說", "Légendaire", "Legendario", "Legendär", "Lendário",
      "Легендарный"}},
    {{"Mythic", "신화", "神話", "神话", "神話", "Mythique", "Mítico", "Mythisch", "Mítico", "Мифический"}},
    {{"Celestial", "천상", "天上", "天界", "天界", "Céleste", "Celestial", "Himmlisch", "Celestial", "Небесный"}},
}};

// The fields are filled by position, in the order the struct declares them. As they share one
// type, two swapped entries would compile and silently exchange their words. A new field needs its
// term at the same place here. The two Chinese columns must be written separately, since they can
// use different words and not just different characters: a skin is 皮肤 in CN but 造型 in CHA2.
const ItemKinds kItemKinds = {
    {{"Monster", "몬스터", "モンスター", "怪兽", "怪獸", "Monstre", "Monstruo", "Monster", "Monstro", "Монстр"}},
    {{"Trainer", "트레이너", "トレーナー", "训练师", "訓練師", "Dresseur", "Entrenador", "Trainer", "Treinador", "Тренер"}},
    {{"Equipment", "장비", "装備", "装备", "裝備", "Équipement", "Equipo", "Ausrüstung", "Equipamento",
      "Снаряжение"}},
    {{"Weapon", "무기", "武器", "武器", "武器", "Arme", "Arma", "Waffe", "Arma", "Оружие"}},
    {{"Skin", "스킨", "スキン", "皮肤", "造型", "Apparence", "Aspecto", "Skin", "Visual", "Облик"}},
    {{"Charm", "부적", "お守り", "护符", "護符", "Amulette", "Amuleto", "Talisman", "Amuleto", "Амулет"}},
    {{"Secret Book", "비서", "秘伝書", "秘籍", "秘笈", "Livre secret", "Libro secreto", "Geheimbuch", "Livro secreto",
      "Тайная книга"}},
    {{"Soul Piece", "영혼 조각", "魂のかけら", "灵魂碎片", "靈魂碎片", "Fragment d'âme", "Fragmento de alma",
      "Seelensplitter", "Fragmento de alma", "Осколок души"}},
    {{"Potion", "물약", "ポーション", "药水", "藥水", "Potion", "Poción", "Trank", "Poção", "Зелье"}},
    {{"Material", "재료", "素材", "材料", "材料", "Matériau", "Material", "Material", "Material", "Материал"}},
    {{"Pet", "펫", "ペット", "宠物", "寵物", "Familier", "Mascota", "Begleiter", "Mascote", "Питомец"}},
};

// The nouns of the item names in the form the composed names use: lower case where the language
// writes them so inside a phrase (the name's first letter is raised afterwards).
const std::array<std::array<Noun, kLanguages>, 17> kEquipmentNouns = {{
    {},
    {{{"Wand"}, {"지팡이"}, {"杖"}, {"法杖"}, {"法杖"}, {"baguette", F}, {"varita", F}, {"Stab", M}, {"varinha", F},
      {"жезл", M}}},
    {},
    {{{"Helm"}, {"투구"}, {"兜"}, {"头盔"}, {"頭盔"}, {"heaume", M}, {"yelmo", M}, {"Helm", M}, {"elmo", M},
      {"шлем", M}}},
    {{{"Gloves"}, {"장갑"}, {"籠手"}, {"手套"}, {"手套"}, {"gants", MP}, {"guantes", MP}, {"Handschuhe", MP},
      {"luvas", FP}, {"перчатки", MP}}},
    {{{"Armor"}, {"갑옷"}, {"鎧"}, {"铠甲"}, {"鎧甲"}, {"armure", F}, {"armadura", F}, {"Rüstung", F},
      {"armadura", F}, {"доспех", M}}},
    {{{"Belt"}, {"허리띠"}, {"ベルト"}, {"腰带"}, {"腰帶"}, {"ceinture", F}, {"cinturón", M}, {"Gürtel", M},
      {"cinto", M}, {"пояс", M}}},
    {{{"Wings"}, {"날개"}, {"翼"}, {"羽翼"}, {"羽翼"}, {"ailes", FP}, {"alas", FP}, {"Flügel", MP}, {"asas", FP},
      {"крылья", MP}}},
    {{{"Boots"}, {"장화"}, {"ブーツ"}, {"战靴"}, {"戰靴"}, {"bottes", FP}, {"botas", FP}, {"Stiefel", MP},
      {"botas", FP}, {"сапоги", MP}}},
    {{{"Necklace"}, {"목걸이"}, {"首飾り"}, {"项链"}, {"項鍊"}, {"collier", M}, {"collar", M}, {"Halskette", F},
      {"colar", M}, {"ожерелье", N}}},
    {{{"Earring"}, {"귀걸이"}, {"耳飾り"}, {"耳环"}, {"耳環"}, {"boucle d'oreille", F}, {"pendiente", M},
      {"Ohrring", M}, {"brinco", M}, {"серьга", F}}},
    {{{"Ring"}, {"반지"}, {"指輪"}, {"戒指"}, {"戒指"}, {"anneau", M}, {"anillo", M}, {"Ring", M}, {"anel", M},
      {"кольцо", N}}},
    {{{"Guard"}, {"호신구"}, {"護具"}, {"护具"}, {"護具"}, {"garde", F}, {"protector", M}, {"Schutz", M},
      {"protetor", M}, {"оберег", M}}},
    {},
    {{{"Tome"}, {"마도서"}, {"魔導書"}, {"魔法书"}, {"魔法書"}, {"grimoire", M}, {"tomo", M}, {"Foliant", M},
      {"tomo", M}, {"фолиант", M}}},
    {},
    {{{"Medal"}, {"훈장"}, {"勲章"}, {"勋章"}, {"勳章"}, {"médaille", F}, {"medalla", F}, {"Medaille", F},
      {"medalha", F}, {"медаль", F}}},
}};

// Filled by position like `kItemKinds`. Currencies that are counted, such as "Gems", stand in the
// plural where the language marks it, and no singular is kept, so a text that shows an amount of
// one cannot get its form from here.
const Currencies kCurrencies = {
    {{"Gold", "골드", "ゴールド", "金币", "金幣", "Or", "Oro", "Gold", "Ouro", "Золото"}},
    {{"Gems", "보석", "ジェム", "宝石", "寶石", "Gemmes", "Gemas", "Edelsteine", "Gemas", "Самоцветы"}},
    {{"Boss Coins", "보스 코인", "ボスコイン", "首领币", "首領幣", "Pièces de boss", "Monedas de jefe", "Bossmünzen",
      "Moedas de chefe", "Монеты босса"}},
    {{"Tickets", "입장권", "チケット", "门票", "門票", "Tickets", "Boletos", "Tickets", "Ingressos", "Билеты"}},
    {{"Points", "포인트", "ポイント", "积分", "積分", "Points", "Puntos", "Punkte", "Pontos", "Очки"}},
};

// Filled by position too, so entries must move together with the struct's fields. Several
// languages keep capitals inside these names, as in "Donjon des Ombres", where an item kind has
// "Livre secret". `decapitalised` changes only the first letter and would give "donjon des
// Ombres".
const Modes kModes = {
    {{"Adventure", "모험", "冒険", "冒险", "冒險", "Aventure", "Aventura", "Abenteuer", "Aventura", "Приключение"}},
    {{"Shadow Keep", "그림자 성채", "影の砦", "暗影要塞", "暗影要塞", "Donjon des Ombres", "Torreón de las Sombras",
      "Schattenfeste", "Fortaleza Sombria", "Теневая крепость"}},
    {{"Wildwood", "야생의 숲", "野生の森", "蛮荒森林", "蠻荒森林", "Bois Sauvage", "Bosque Salvaje", "Wildwald",
      "Mata Selvagem", "Дикий лес"}},
    {{"Treasure Vault", "보물 금고", "宝物庫", "宝藏库", "寶藏庫", "Chambre au Trésor", "Cámara del Tesoro",
      "Schatzkammer", "Câmara do Tesouro", "Сокровищница"}},
    {{"Sunken Spire", "가라앉은 첨탑", "沈んだ尖塔", "沉没尖塔", "沉沒尖塔", "Flèche Engloutie", "Aguja Sumergida",
      "Versunkener Turm", "Torre Submersa", "Затонувший шпиль"}},
    {{"Thunder Nest", "천둥 둥지", "雷鳴の巣", "雷霆之巢", "雷霆之巢", "Nid du Tonnerre", "Nido del Trueno",
      "Donnernest", "Ninho do Trovão", "Громовое гнездо"}},
    {{"Golem Quarry", "골렘 채석장", "ゴーレム採石場", "魔像采石场", "魔像採石場", "Carrière des Golems",
      "Cantera de Gólems", "Golemsteinbruch", "Pedreira dos Golens", "Каменоломня големов"}},
    {{"Dragon Roost", "용의 보금자리", "竜のねぐら", "巨龙栖地", "巨龍棲地", "Perchoir du Dragon", "Guarida del Dragón",
      "Drachenhorst", "Covil do Dragão", "Драконье логово"}},
    {{"Adventurer Trial", "모험가 시련", "冒険者の試練", "冒险者试炼", "冒險者試煉", "Épreuve de l'Aventurier",
      "Prueba del Aventurero", "Abenteurerprüfung", "Prova do Aventureiro", "Испытание авантюриста"}},
    {{"Endless Tower", "무한의 탑", "無限の塔", "无尽之塔", "無盡之塔", "Tour sans Fin", "Torre Infinita",
      "Endloser Turm", "Torre Infinita", "Бесконечная башня"}},
    {{"Arena", "아레나", "アリーナ", "竞技场", "競技場", "Arène", "Arena", "Arena", "Arena", "Арена"}},
    {{"Elder Wyrm Lair", "고룡의 소굴", "古竜の巣", "古龙巢穴", "古龍巢穴", "Antre du Wyrm Ancestral",
      "Guarida de la Sierpe Anciana", "Hort des Urwurms", "Covil da Serpe Anciã", "Логово древнего змея"}},
    {{"World", "월드", "ワールド", "世界", "世界", "Monde", "Mundo", "Welt", "Mundo", "Мир"}},
    {{"Dungeons", "던전", "ダンジョン", "地下城", "地下城", "Donjons", "Mazmorras", "Verliese", "Masmorras",
      "Подземелья"}},
    {{"Challenges", "도전", "チャレンジ", "挑战", "挑戰", "Défis", "Desafíos", "Herausforderungen", "Desafios",
      "Состязания"}},
};

// Counts entries, not distinct words. The tables above give 6 elements, 7 monster types, 7 grades,
// 11 item kinds, 13 nouns, 5 currencies and 15 modes, 64 in all.
std::size_t size() {
  // The division gives the number of fields because the struct holds nothing but `Term` members,
  // which leave no padding between them. A new term is counted without a change here, but a field
  // of another type would distort the result.
  constexpr std::size_t kItemKindCount = sizeof(ItemKinds) / sizeof(Term);
  constexpr std::size_t kCurrencyCount = sizeof(Currencies) / sizeof(Term);
  constexpr std::size_t kModeCount = sizeof(Modes) / sizeof(Term);
  std::size_t nouns = 0;
  // An empty `{}` entry has null words, so the English one tells whether the kind has a noun.
  // Indexes 0, 2, 13 and 15 are skipped, which leaves 13 of the 17.
  for (const auto& noun : kEquipmentNouns) nouns += noun[EN].word != nullptr ? 1 : 0;
  // The "of the element" forms are forms of the element terms, not terms of their own.
  return kElements.size() + kMonsterTypes.size() + (kGrades.size() - 1) + kItemKindCount + nouns + kCurrencyCount +
         kModeCount;
}

}  // namespace rvd::content::glossary
