// Materials, account abilities, trainer passive skills, the magic shop and the fast-quest chain.
#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "scenes/kit/EditorValues.hpp"
#include "tools/content/ContentBuilder.hpp"
#include "tools/content/ContentIds.hpp"
#include "tools/content/Glossary.hpp"

namespace rvd::content {
namespace {

// Where a material comes from (carried in ITEM_DROP_TYPE, with the game mode in ITEM_DROP_1).
enum Source { kCraftOnly = 0, kAdventure = 1, kDungeon = 2, kBreak = 3, kReward = 4, kShop = 5 };

// One row of the material table before it is written out. define_materials() fills a vector of
// these in which the position is the material number, and material_table() turns each entry into a
// CSV row. The defaults describe a common material that is neither dropped nor crafted, so a block
// that leaves a field alone gets that meaning.
struct Material {
  Localised name;
  // Runs from 1 to 7. In the tiered families it equals the tier, so a reader can tell a stone,
  // gem, badge or mastery tier from its rarity alone.
  int rare = 1;
  int source = kCraftOnly;
  // The game mode goes with an adventure or dungeon source. Materials that come from rewards, from
  // breaking things or from the shop leave it at 0.
  int mode = 0;
  // Number of the one material consumed by the craft. A recipe has a single ingredient, so 0 is
  // free to mean that there is no recipe, as no material has the number 0.
  int craft_from = 0;  // 0: cannot be crafted
  // How many of craft_from one craft takes. This and craft_gold carry meaning only when craft_from
  // is not 0, and both stay 0 otherwise.
  int craft_count = 0;
  int craft_gold = 0;
  int family = 0;      // remark number: the material's family
};

// Names are composed in each language from the words below; the stones and gems agree with the
// noun they name ("pierre" is feminine in French, so every stone tier takes the feminine form).
// Columns: EN, KO, JP, CN, CHA2, FR, ES, DE, PT, RU.

/// Stone tiers 1 to 5, as patterns around the stone's name.
constexpr std::array<Term, 6> kStoneTier = {{
    {},
    {{"Rough {}", "거친 {}", "粗い{}", "粗糙的{}", "粗糙的{}", "{} brute", "{} tosca", "Roher {}", "{} bruta",
      "Грубый {}"}},
    {{"Polished {}", "연마된 {}", "磨かれた{}", "抛光的{}", "拋光的{}", "{} polie", "{} pulida", "Polierter {}",
      "{} polida", "Шлифованный {}"}},
    {{"Refined {}", "정제된 {}", "精錬された{}", "精炼的{}", "精煉的{}", "{} raffinée", "{} refinada", "Veredelter {}",
      "{} refinada", "Очищенный {}"}},
    {{"Radiant {}", "찬란한 {}", "光り輝く{}", "璀璨的{}", "璀璨的{}", "{} radieuse", "{} radiante", "Strahlender {}",
      "{} radiante", "Сияющий {}"}},
    {{"Perfect {}", "완벽한 {}", "完全な{}", "完美的{}", "完美的{}", "{} parfaite", "{} perfecta", "Perfekter {}",
      "{} perfeita", "Совершенный {}"}},
}};
// The upgrade-stone families 11 to 60, five tiers each, with the base material the first tier is
// refined from.
struct StoneFamily {
  // A family has no number of its own. Its position in kStoneFamilies decides which five material
  // numbers it takes, while base is a material number between 1 and 5.
  Term name;
  int base;
};
// The order is part of the data: entry f takes materials 11 + 5f to 15 + 5f. Grip Stone is entry
// 4, so it is 31 to 35 and its first tier is refined from material 5, Hard Steel. Moving an entry
// would renumber its stones. The Russian names begin in lower case because each Russian tier
// pattern puts its adjective in front.
constexpr StoneFamily kStoneFamilies[10] = {
    {{{"Blade Stone", "칼날석", "刃の石", "刃石", "刃石", "Pierre de lame", "Piedra de filo", "Klingenstein",
       "Pedra de lâmina", "камень клинка"}}, 5},
    {{{"Plate Stone", "판금석", "鎧板の石", "甲板石", "甲板石", "Pierre de plaque", "Piedra de placa", "Plattenstein",
       "Pedra de placa", "камень пластины"}}, 1},
    {{{"Bulwark Stone", "방벽석", "防壁の石", "壁垒石", "壁壘石", "Pierre de rempart", "Piedra de baluarte",
       "Bollwerkstein", "Pedra de baluarte", "камень бастиона"}}, 1},
    {{{"Crest Stone", "문장석", "紋章の石", "纹章石", "紋章石", "Pierre de blason", "Piedra de blasón", "Wappenstein",
       "Pedra de brasão", "камень герба"}}, 1},
    {{{"Grip Stone", "악력석", "握りの石", "握柄石", "握柄石", "Pierre de poigne", "Piedra de empuñadura", "Griffstein",
       "Pedra de empunhadura", "камень рукояти"}}, 5},
    {{{"Plume Stone", "깃털석", "羽飾りの石", "羽饰石", "羽飾石", "Pierre de plumet", "Piedra de penacho", "Federstein",
       "Pedra de penacho", "камень плюмажа"}}, 2},
    {{{"Stride Stone", "질주석", "歩みの石", "步履石", "步履石", "Pierre d'enjambée", "Piedra de zancada", "Schrittstein",
       "Pedra de passada", "камень шага"}}, 3},
    {{{"Buckle Stone", "버클석", "留め金の石", "扣环石", "扣環石", "Pierre de boucle", "Piedra de hebilla",
       "Schnallenstein", "Pedra de fivela", "камень пряжки"}}, 2},
    {{{"Chime Stone", "방울석", "鈴の石", "铃音石", "鈴音石", "Pierre de carillon", "Piedra de campanilla",
       "Glockenstein", "Pedra de sino", "камень звона"}}, 4},
    {{{"Gleam Stone", "광채석", "輝きの石", "辉光石", "輝光石", "Pierre d'éclat", "Piedra de fulgor", "Glanzstein",
       "Pedra de fulgor", "камень блеска"}}, 3},
};
// Slot 0 is empty so that a tier indexes its numeral directly. The array ends at VII, which is
// also the last tier seven_tiers() asks for.
constexpr const char* kRoman[8] = {"", "I", "II", "III", "IV", "V", "VI", "VII"};
/// The seven-tier families (mastery materials, badges, ribbons); the tier's numeral follows.
constexpr Term kWeaponMastery = {{"Weapon Mastery Scroll", "무기 숙련 두루마리", "武器熟練の巻物", "武器精通卷轴",
                                  "武器精通卷軸", "Parchemin de maîtrise d'arme", "Pergamino de maestría de armas",
                                  "Waffenmeisterschaftsrolle", "Pergaminho de maestria de armas",
                                  "Свиток мастерства оружия"}};
// Unlike the stones and gems, a name of this kind is a plain text without a slot. seven_tiers()
// appends a space and the numeral in each language, so nothing has to agree in gender and no tier
// adjective is needed.
constexpr Term kOutfitMastery = {{"Outfit Mastery Thread", "의상 숙련 실", "衣装熟練の糸", "服装精通丝线",
                                  "服裝精通絲線", "Fil de maîtrise de tenue", "Hilo de maestría de atuendo",
                                  "Kostümmeisterschaftsfaden", "Linha de maestria de traje",
                                  "Нить мастерства наряда"}};
constexpr Term kMonsterMastery = {{"Monster Mastery Treat", "몬스터 숙련 간식", "モンスター熟練のおやつ",
                                   "怪兽精通零食", "怪獸精通零食", "Friandise de maîtrise de monstre",
                                   "Golosina de maestría de monstruo", "Monstermeisterschaftsleckerli",
                                   "Petisco de maestria de monstro", "Лакомство мастерства монстров"}};
constexpr Term kHunterBadge = {{"Hunter Badge", "사냥꾼 휘장", "狩人の徽章", "猎人徽章", "獵人徽章",
                                "Insigne de chasseur", "Insignia de cazador", "Jägerabzeichen",
                                  "Insígnia de caçador",
                                "Значок охотника"}};
constexpr Term kWardrobeRibbon = {{"Wardrobe Ribbon", "의상실 리본", "衣装棚のリボン", "衣橱缎带", "衣櫥緞帶",
                                   "Ruban de garde-robe", "Cinta de vestuario", "Garderobenband",
                                   "Fita de guarda-roupa", "Лента гардероба"}};
/// Patterns around an element's "of" form (see the glossary).
constexpr Term kSoulLantern = {{"{} Soul Lantern", "{} 영혼 등불", "{}魂の灯籠", "{}魂灯", "{}魂燈",
                                "Lanterne d'âme {}", "Farol de alma {}", "{}-Seelenlaterne",
                                  "Lanterna de alma {}",
                                "Фонарь души {}"}};
// In Japanese, both Chinese columns and German the slot touches the noun without a space, so the
// element form put there has to be one that joins on directly. Other columns keep a space, and in
// French, Spanish, Portuguese and Russian the element follows the noun.
constexpr Term kEssence = {{"{} Essence", "{} 정수", "{}エッセンス", "{}精华", "{}精華", "Essence {}", "Esencia {}",
                            "{}essenz", "Essência {}", "Эссенция {}"}};
// A separate pattern instead of a prefix on kEssence, because the place of the added word differs:
// it comes first in English and German but after the element in French, Spanish and Portuguese.
constexpr Term kGreaterEssence = {{"Greater {} Essence", "상급 {} 정수", "上級{}エッセンス", "高级{}精华",
                                   "高級{}精華", "Essence {} supérieure", "Esencia {} superior", "Große {}essenz",
                                   "Essência {} superior", "Высшая эссенция {}"}};
/// The tower's gems by element, with the class their tier words agree with.
constexpr std::array<std::array<Noun, kLanguages>, 6> kGemName = {{
    {},
    {{{"Garnet"}, {"가닛"}, {"ガーネット"}, {"石榴石"}, {"石榴石"}, {"grenat", M}, {"granate", M}, {"Granat", M},
      {"granada", F}, {"гранат", M}}},
    {{{"Aquamarine"}, {"아쿠아마린"}, {"アクアマリン"}, {"海蓝宝石"}, {"海藍寶石"}, {"aigue-marine", F},
      {"aguamarina", F}, {"Aquamarin", M}, {"água-marinha", F}, {"аквамарин", M}}},
    {{{"Peridot"}, {"페리도트"}, {"ペリドット"}, {"橄榄石"}, {"橄欖石"}, {"péridot", M}, {"peridoto", M},
      {"Peridot", M}, {"peridoto", M}, {"перидот", M}}},
    {{{"Topaz"}, {"토파즈"}, {"トパーズ"}, {"托帕石"}, {"托帕石"}, {"topaze", F}, {"topacio", M}, {"Topas", M},
      {"topázio", M}, {"топаз", M}}},
    {{{"Onyx"}, {"오닉스"}, {"オニキス"}, {"缟玛瑙"}, {"縞瑪瑙"}, {"onyx", M}, {"ónice", M}, {"Onyx", M},
      {"ônix", M}, {"оникс", M}}},
}};
// A slash separates a masculine from a feminine form, and each form carries its own slot. An entry
// without a slash serves both genders, as "{} limpide" does. German and Russian have only
// masculine forms, which fits because the five gems in kGemName are masculine in those languages;
// a feminine gem there would need second forms here.
constexpr std::array<Term, 6> kGemTier = {{
    {},
    {{"Chipped {}", "깨진 {}", "欠けた{}", "碎裂的{}", "碎裂的{}", "{} ébréché/{} ébréchée", "{} astillado/{} astillada",
      "Angeschlagener {}", "{} lascado/{} lascada", "Сколотый {}"}},
    {{"Flawed {}", "흠 있는 {}", "傷ついた{}", "瑕疵的{}", "瑕疵的{}", "{} imparfait/{} imparfaite",
      "{} defectuoso/{} defectuosa", "Fehlerhafter {}", "{} imperfeito/{} imperfeita", "Мутный {}"}},
    {{"Clear {}", "투명한 {}", "透き通った{}", "通透的{}", "通透的{}", "{} limpide", "{} límpido/{} límpida", "Klarer {}",
      "{} límpido/{} límpida", "Прозрачный {}"}},
    {{"Flawless {}", "무결점 {}", "無傷の{}", "无瑕的{}", "無瑕的{}", "{} sans défaut", "{} impecable",
      "Makelloser {}", "{} impecável", "Безупречный {}"}},
    {{"Royal {}", "왕실의 {}", "王家の{}", "皇家{}", "皇家{}", "{} royal/{} royale", "{} real", "Königlicher {}",
      "{} real", "Королевский {}"}},
}};

/// The materials named one by one, by material number.
struct NamedMaterial {
  // The number is stored beside the name because the named materials are not contiguous: they
  // cover 1 to 10, 101 to 110 and 146 to 172. The numbers in between get composed names.
  int index;
  Term name;
};
// Each number that define_materials() hands to its set() helper must have an entry here, or the
// build stops in named_material(). Order does not matter to the lookup, though with a repeated
// number the first entry would win.
constexpr NamedMaterial kNamedMaterials[] = {
    {1, {{"Iron Ore", "철광석", "鉄鉱石", "铁矿石", "鐵礦石", "Minerai de fer", "Mineral de hierro", "Eisenerz",
      "Minério de ferro", "Железная руда"}}},
    {2, {{"Soft Leather", "부드러운 가죽", "柔らかい革", "柔软皮革", "柔軟皮革", "Cuir souple", "Cuero suave", "Weiches Leder",
      "Couro macio", "Мягкая кожа"}}},
    {3, {{"Silk Thread", "비단실", "絹糸", "丝线", "絲線", "Fil de soie", "Hilo de seda", "Seidenfaden",
      "Fio de seda", "Шёлковая нить"}}},
    {4, {{"Raw Gem", "원석", "原石", "原石", "原石", "Gemme brute", "Gema en bruto", "Rohedelstein", "Gema bruta",
      "Необработанный самоцвет"}}},
    {5, {{"Hard Steel", "단단한 강철", "硬鋼", "硬钢", "硬鋼", "Acier trempé", "Acero duro", "Hartstahl", "Aço duro",
      "Твёрдая сталь"}}},
    {6, {{"Forge Flux", "단조 용제", "鍛冶の融剤", "锻造熔剂", "鍛造熔劑", "Fondant de forge", "Fundente de forja",
      "Schmiedeflussmittel", "Fundente de forja", "Кузнечный флюс"}}},
    {7, {{"Monster Bone", "몬스터 뼈", "モンスターの骨", "怪兽骨头", "怪獸骨頭", "Os de monstre", "Hueso de monstruo",
      "Monsterknochen", "Osso de monstro", "Кость монстра"}}},
    {8, {{"Sharp Fang", "날카로운 송곳니", "鋭い牙", "锋利獠牙", "鋒利獠牙", "Croc acéré", "Colmillo afilado",
      "Scharfer Reißzahn", "Presa afiada", "Острый клык"}}},
    {9, {{"Glossy Scale", "윤기 나는 비늘", "艶のある鱗", "光泽鳞片", "光澤鱗片", "Écaille lustrée", "Escama brillante",
      "Glänzende Schuppe", "Escama lustrosa", "Блестящая чешуя"}}},
    {10, {{"Tough Claw", "단단한 발톱", "硬い爪", "坚硬利爪", "堅硬利爪", "Griffe robuste", "Garra dura", "Zähe Klaue",
      "Garra resistente", "Крепкий коготь"}}},
    {101, {{"Golden Feather", "황금 깃털", "黄金の羽根", "黄金羽毛", "黃金羽毛", "Plume d'or", "Pluma dorada",
      "Goldene Feder", "Pena dourada", "Золотое перо"}}},
    {102, {{"Traveler Token", "여행자 증표", "旅人の証", "旅者信物", "旅者信物", "Jeton du voyageur", "Ficha de viajero",
      "Reisendenmarke", "Ficha do viajante", "Жетон путника"}}},
    {103, {{"Champion Token", "챔피언 증표", "チャンピオンの証", "冠军信物", "冠軍信物", "Jeton du champion", "Ficha de campeón",
      "Championsmarke", "Ficha do campeão", "Жетон чемпиона"}}},
    {104, {{"Star Fragment", "별의 조각", "星のかけら", "星之碎片", "星之碎片", "Fragment d'étoile", "Fragmento de estrella",
      "Sternensplitter", "Fragmento de estrela", "Осколок звезды"}}},
    {105, {{"Moon Fragment", "달의 조각", "月のかけら", "月之碎片", "月之碎片", "Fragment de lune", "Fragmento de luna",
      "Mondsplitter", "Fragmento de lua", "Осколок луны"}}},
    {106, {{"Sun Fragment", "태양의 조각", "太陽のかけら", "日之碎片", "日之碎片", "Fragment de soleil", "Fragmento de sol",
      "Sonnensplitter", "Fragmento de sol", "Осколок солнца"}}},
    {107, {{"Dragon Heartscale", "용의 심장 비늘", "竜の心鱗", "龙之心鳞", "龍之心鱗", "Écaille-cœur de dragon",
      "Escama corazón de dragón", "Drachenherzschuppe", "Escama-coração de dragão",
      "Чешуя драконьего сердца"}}},
    {108, {{"Phoenix Plume", "불사조의 깃", "フェニックスの羽", "凤凰之羽", "鳳凰之羽", "Plumet du phénix", "Plumaje de fénix",
      "Phönixfeder", "Plumagem da fênix", "Перо феникса"}}},
    {109, {{"World Seed", "세계의 씨앗", "世界の種", "世界之种", "世界之種", "Graine du monde", "Semilla del mundo",
      "Weltsamen", "Semente do mundo", "Семя мира"}}},
    {110, {{"Heart of the Ancients", "고대인의 심장", "古の者の心臓", "远古之心", "遠古之心", "Cœur des Anciens",
      "Corazón de los Antiguos", "Herz der Uralten", "Coração dos Antigos", "Сердце древних"}}},
    {146, {{"Book Dust", "책 가루", "本の塵", "书尘", "書塵", "Poussière de livre", "Polvo de libro", "Bücherstaub",
      "Pó de livro", "Книжная пыль"}}},
    {147, {{"Skill Scroll", "스킬 두루마리", "スキルの巻物", "技能卷轴", "技能卷軸", "Parchemin de compétence",
      "Pergamino de habilidad", "Fertigkeitsrolle", "Pergaminho de habilidade", "Свиток навыка"}}},
    {148, {{"Secret Page", "비밀의 페이지", "秘密のページ", "秘密书页", "秘密書頁", "Page secrète", "Página secreta",
      "Geheimseite", "Página secreta", "Тайная страница"}}},
    {149, {{"Lucky Coin", "행운의 동전", "幸運のコイン", "幸运币", "幸運幣", "Pièce porte-bonheur", "Moneda de la suerte",
      "Glücksmünze", "Moeda da sorte", "Счастливая монета"}}},
    {150, {{"Ancient Coin", "고대 동전", "古代のコイン", "远古钱币", "遠古錢幣", "Pièce antique", "Moneda antigua",
      "Antike Münze", "Moeda antiga", "Древняя монета"}}},
    {151, {{"Outfit Box", "의상 상자", "衣装ボックス", "服装宝箱", "服裝寶箱", "Coffre de tenue", "Cofre de atuendo",
      "Kostümkiste", "Caixa de traje", "Сундук нарядов"}}},
    {152, {{"Premium Outfit Box", "프리미엄 의상 상자", "プレミアム衣装ボックス", "高级服装宝箱", "高級服裝寶箱", "Coffre de tenue premium",
      "Cofre de atuendo prémium", "Premium-Kostümkiste", "Caixa de traje premium",
      "Премиальный сундук нарядов"}}},
    {153, {{"Weapon Box", "무기 상자", "武器ボックス", "武器宝箱", "武器寶箱", "Coffre d'arme", "Cofre de arma", "Waffenkiste",
      "Caixa de arma", "Сундук оружия"}}},
    {154, {{"Premium Weapon Box", "프리미엄 무기 상자", "プレミアム武器ボックス", "高级武器宝箱", "高級武器寶箱", "Coffre d'arme premium",
      "Cofre de arma prémium", "Premium-Waffenkiste", "Caixa de arma premium", "Премиальный сундук оружия"}}},
    {155, {{"Armor Box", "방어구 상자", "防具ボックス", "防具宝箱", "防具寶箱", "Coffre d'armure", "Cofre de armadura",
      "Rüstungskiste", "Caixa de armadura", "Сундук доспехов"}}},
    {156, {{"Premium Armor Box", "프리미엄 방어구 상자", "プレミアム防具ボックス", "高级防具宝箱", "高級防具寶箱", "Coffre d'armure premium",
      "Cofre de armadura prémium", "Premium-Rüstungskiste", "Caixa de armadura premium",
      "Премиальный сундук доспехов"}}},
    {157, {{"Pet Box", "펫 상자", "ペットボックス", "宠物宝箱", "寵物寶箱", "Coffre de familier", "Cofre de mascota",
      "Begleiterkiste", "Caixa de mascote", "Сундук питомцев"}}},
    {158, {{"Ring Box", "반지 상자", "指輪ボックス", "戒指宝箱", "戒指寶箱", "Coffre d'anneau", "Cofre de anillo", "Ringkiste",
      "Caixa de anel", "Сундук колец"}}},
    {159, {{"Necklace Box", "목걸이 상자", "首飾りボックス", "项链宝箱", "項鍊寶箱", "Coffre de collier", "Cofre de collar",
      "Halskettenkiste", "Caixa de colar", "Сундук ожерелий"}}},
    {160, {{"Earring Box", "귀걸이 상자", "耳飾りボックス", "耳环宝箱", "耳環寶箱", "Coffre de boucle d'oreille",
      "Cofre de pendiente", "Ohrringkiste", "Caixa de brinco", "Сундук серёг"}}},
    {161, {{"Monster Egg Box", "몬스터 알 상자", "モンスターの卵ボックス", "怪兽蛋宝箱", "怪獸蛋寶箱", "Coffre d'œuf de monstre",
      "Cofre de huevo de monstruo", "Monstereierkiste", "Caixa de ovo de monstro", "Сундук яиц монстров"}}},
    {162, {{"Shadow Keep Sigil", "그림자 성채 인장", "影の砦の印章", "暗影要塞印记", "暗影要塞印記", "Sceau du Donjon des Ombres",
      "Sello del Torreón de las Sombras", "Siegel der Schattenfeste", "Selo da Fortaleza Sombria",
      "Печать Теневой крепости"}}},
    {163, {{"Wildwood Horn", "야생의 숲 뿔피리", "野生の森の角笛", "蛮荒森林号角", "蠻荒森林號角", "Cor du Bois Sauvage",
      "Cuerno del Bosque Salvaje", "Horn des Wildwalds", "Trompa da Mata Selvagem", "Рог Дикого леса"}}},
    {164, {{"Vault Key", "금고 열쇠", "宝物庫の鍵", "宝藏库钥匙", "寶藏庫鑰匙", "Clé de la Chambre au Trésor",
      "Llave de la Cámara del Tesoro", "Schatzkammerschlüssel", "Chave da Câmara do Tesouro",
      "Ключ от Сокровищницы"}}},
    {165, {{"Spire Shell", "첨탑 조개껍데기", "尖塔の貝殻", "尖塔贝壳", "尖塔貝殼", "Coquille de la Flèche",
      "Concha de la Aguja", "Turmmuschel", "Concha da Torre", "Раковина шпиля"}}},
    {166, {{"Thunder Feather", "천둥 깃털", "雷鳴の羽根", "雷霆羽毛", "雷霆羽毛", "Plume du Tonnerre", "Pluma del Trueno",
      "Donnerfeder", "Pena do Trovão", "Громовое перо"}}},
    {167, {{"Golem Core", "골렘 핵", "ゴーレムの核", "魔像核心", "魔像核心", "Noyau de golem", "Núcleo de gólem", "Golemkern",
      "Núcleo de golem", "Ядро голема"}}},
    {168, {{"Dragon Fang", "용의 송곳니", "竜の牙", "巨龙獠牙", "巨龍獠牙", "Croc de dragon", "Colmillo de dragón",
      "Drachenzahn", "Presa de dragão", "Клык дракона"}}},
    {169, {{"Trial Crest", "시련의 문장", "試練の紋章", "试炼纹章", "試煉紋章", "Blason de l'Épreuve", "Blasón de la Prueba",
      "Prüfungswappen", "Brasão da Prova", "Герб испытания"}}},
    {170, {{"Elder Wyrm Scale", "고룡의 비늘", "古竜の鱗", "古龙鳞片", "古龍鱗片", "Écaille du wyrm ancestral",
      "Escama de la sierpe anciana", "Urwurmschuppe", "Escama da serpe anciã", "Чешуя древнего змея"}}},
    {171, {{"Tower Emblem", "탑의 문장", "塔の紋章", "高塔徽记", "高塔徽記", "Emblème de la Tour", "Emblema de la Torre",
      "Turmemblem", "Emblema da Torre", "Эмблема башни"}}},
    {172, {{"Arena Medal", "아레나 메달", "アリーナメダル", "竞技场奖牌", "競技場獎牌", "Médaille d'arène", "Medalla de arena",
      "Arenamedaille", "Medalha da arena", "Медаль арены"}}},
};

// Searches the list from the front, which is enough for a table this small that is read once per
// material.
Localised named_material(int index) {
  for (const NamedMaterial& m : kNamedMaterials)
    if (m.index == index) return m.name.localised();
  // An unnamed material is a mistake in the tables above and not in any input, so it ends the
  // build with the number in the message instead of producing a row with an empty name.
  throw std::logic_error("material " + std::to_string(index) + " has no name");
}

/// `pattern` filled with each language's text of `slot`, the first letter raised.
Localised filled(const Term& pattern, const Term& slot) {
  // Raising the first letter matters where a pattern opens with its slot, since the slot's text
  // then starts the whole name. Gems do not come through here because their pattern must first be
  // matched to a gender, which this helper knows nothing about.
  return each_language([&](Lang l) { return capitalised(fill(pattern[l], slot[l])); });
}

/// 5^k and 4^k for the crafting gold of a tier.
constexpr int pow_int(int base, int k) { return k <= 0 ? 1 : base * pow_int(base, k - 1); }

/// A seven-tier family (mastery materials, badges, ribbons): tier t from five of tier t - 1.
void seven_tiers(std::vector<Material>& out, int first, const Term& name, int source, int mode, int family) {
  // Writes into entries first to first + 6 and never resizes the vector, so the caller must have
  // sized it to hold them. Each entry in that range belongs to this family alone.
  for (int t = 1; t <= 7; ++t) {
    // Tier 1 sits at first itself, hence the - 1. For the family starting at 68, tier 3 is
    // material 70.
    Material& m = out[static_cast<std::size_t>(first + t - 1)];
    m.name = each_language([&](Lang l) { return std::string(name[l]) + " " + kRoman[t]; });
    m.rare = t;
    m.source = source;
    m.mode = mode;
    m.family = family;
    // The first tier has nothing below it, so it keeps craft_from at 0 and can only be found, not
    // crafted.
    if (t > 1) {
      // The entry just below the current one: with first = 61 and t = 4 this is 63, while the
      // entry being filled is 64.
      m.craft_from = first + t - 2;
      m.craft_count = 5;
      // Fourfold per tier: 1000 for tier 2, 4000 for tier 3, and 1000 * 4^5 = 1024000 for tier 7.
      m.craft_gold = 1000 * pow_int(4, t - 2);
    }
  }
}

// Builds the full list in blocks by number, and together the blocks fill 1 to 172 without a gap.
// The numbers are fixed points for the rest of the file: ability_table() charges materials 111 to
// 115 and magic_shop_table() sells and charges others by number, so renumbering a block means
// changing those tables too.
std::vector<Material> define_materials() {
  // One entry more than the count, so that a material number is its own index; entry 0 stays at
  // its defaults and is not written out. The writes below are unchecked, so the count must be at
  // least 172. A higher count without a matching block would give rows with no name.
  std::vector<Material> m(editor::kMaterialCount + 1);
  // For the materials with a name of their own. It leaves the three craft fields at 0, so whatever
  // is set through it has no recipe. The arguments after the number are rarity, source, mode and
  // family.
  auto set = [&](int index, int rare, int source, int mode, int family) {
    Material& x = m[static_cast<std::size_t>(index)];
    x.name = named_material(index);
    x.rare = rare;
    x.source = source;
    x.mode = mode;
    x.family = family;
  };
  // 1-10: crafting basics and monster parts, dropped in the adventure.
  set(1, 1, kAdventure, 1, 1);
  set(2, 1, kAdventure, 1, 1);
  set(3, 1, kAdventure, 1, 1);
  set(4, 1, kAdventure, 1, 1);
  set(5, 1, kAdventure, 1, 1);
  set(6, 2, kAdventure, 1, 1);
  set(7, 1, kAdventure, 1, 2);
  set(8, 2, kAdventure, 1, 2);
  set(9, 2, kAdventure, 1, 2);
  set(10, 3, kAdventure, 1, 2);
  // 11-60: ten upgrade-stone families of five tiers; tier t has rarity t and is refined from five
  // of the tier below (the first tier from ten of its base material).
  for (int f = 0; f < 10; ++f)
    for (int t = 1; t <= 5; ++t) {
      // Families lie one after the other, five entries each. For f = 2 and t = 3 the index is 11 +
      // 10 + 2 = 23, the Refined Bulwark Stone.
      Material& x = m[static_cast<std::size_t>(11 + 5 * f + t - 1)];
      x.name = filled(kStoneTier[static_cast<std::size_t>(t)], kStoneFamilies[f].name);
      x.rare = t;
      x.source = kAdventure;
      x.mode = 1;
      x.family = 3;
      // From the second tier on this is the entry just before the current one: for f = 2 and t = 3
      // it is 22, the Polished Bulwark Stone. The first tier has to branch off to its base,
      // because the entry before it is the last tier of another family, or material 10 in the case
      // of the first family.
      x.craft_from = t == 1 ? kStoneFamilies[f].base : 11 + 5 * f + t - 2;
      x.craft_count = t == 1 ? 10 : 5;
      // The five tiers cost 500, 2000, 10000, 50000 and 250000 gold. The first is a flat price
      // outside the series, which is why the power starts at t - 2.
      x.craft_gold = t == 1 ? 500 : 2000 * pow_int(5, t - 2);
    }
  // 61-95: mastery and collection materials, seven tiers each.
  seven_tiers(m, 61, kWeaponMastery, kDungeon, 6, 4);
  // Each family takes seven numbers, so the starting numbers must stay seven apart: 61, 68, 75, 82
  // and 89. The last one ends at 95, directly before the soul lanterns. A start that is too low
  // would silently overwrite the upper tiers of the family before it.
  seven_tiers(m, 68, kOutfitMastery, kDungeon, 7, 4);
  seven_tiers(m, 75, kMonsterMastery, kDungeon, 8, 4);
  // The badges and ribbons drop in the adventure and share remark family 5 with the soul lanterns,
  // while the three mastery families are dungeon drops in family 4.
  seven_tiers(m, 82, kHunterBadge, kAdventure, 1, 5);
  seven_tiers(m, 89, kWardrobeRibbon, kAdventure, 1, 5);
  for (int e = 1; e <= 5; ++e) {
    // Elements count from 1, so the five lanterns are 96 to 100. They come in a single tier and
    // have no recipe.
    Material& x = m[static_cast<std::size_t>(95 + e)];
    x.name = filled(kSoulLantern, glossary::kElementOf[static_cast<std::size_t>(e)]);
    x.rare = 3;
    x.source = kAdventure;
    x.mode = 1;
    x.family = 5;
  }
  // 101-110: treasures from packs, passes and the deepest dungeons.
  set(101, 4, kReward, 0, 6);
  set(102, 3, kReward, 0, 6);
  set(103, 4, kReward, 0, 6);
  set(104, 5, kDungeon, 12, 6);
  set(105, 5, kDungeon, 12, 6);
  set(106, 5, kDungeon, 12, 6);
  set(107, 6, kDungeon, 12, 6);
  set(108, 6, kDungeon, 12, 6);
  set(109, 7, kDungeon, 12, 6);
  set(110, 7, kDungeon, 12, 6);
  // 111-120: element essences from broken monsters, and the greater ones the element abilities ask
  // for from their tenth level.
  for (int e = 1; e <= 5; ++e) {
    // Materials 111 to 115. The order of the elements matters beyond the name: the gem recipes
    // below and the element abilities both reach an essence as 110 + e.
    Material& lesser = m[static_cast<std::size_t>(110 + e)];
    lesser.name = filled(kEssence, glossary::kElementOf[static_cast<std::size_t>(e)]);
    lesser.rare = 2;
    lesser.source = kBreak;
    lesser.family = 7;
    // Materials 116 to 120, always five above the lesser essence of the same element.
    Material& greater = m[static_cast<std::size_t>(115 + e)];
    greater.name = filled(kGreaterEssence, glossary::kElementOf[static_cast<std::size_t>(e)]);
    greater.rare = 4;
    // These are the goods 1 to 5 of the magic shop. The recipe below is the second way to get
    // them.
    greater.source = kShop;
    greater.family = 7;
    // Ten lesser essences of the same element and 20000 gold make one greater essence; for element
    // 2, ten of material 112 make one of 117.
    greater.craft_from = 110 + e;
    greater.craft_count = 10;
    greater.craft_gold = 20000;
  }
  // 121-145: element gems of five tiers, found in the tower.
  for (int e = 1; e <= 5; ++e)
    for (int t = 1; t <= 5; ++t) {
      // Grouped by element and then by tier: e = 3 and t = 2 give 121 + 10 + 1 = 132, the Flawed
      // Peridot.
      Material& x = m[static_cast<std::size_t>(121 + 5 * (e - 1) + t - 1)];
      x.name = each_language([&](Lang l) {
        // Taken per language because the gender belongs to the word and not to the gem: the topaz
        // is feminine in French and masculine in Spanish.
        const Noun& gem = kGemName[static_cast<std::size_t>(e)][l];
        // The gender has to be settled before the slot is filled, since a two-form pattern holds a
        // slot in each half. For the French aquamarine at tier 1, "{} ébréché/{} ébréchée" becomes
        // "{} ébréchée", then "aigue-marine ébréchée", and the capital comes last because the gem
        // nouns are stored in lower case in these languages.
        return capitalised(fill(agree(kGemTier[static_cast<std::size_t>(t)][l], gem.gender), gem.word));
      });
      x.rare = t;
      x.source = kDungeon;
      x.mode = 10;
      x.family = 8;
      // A chipped gem is made from three lesser essences of its element, the higher tiers from
      // five of the gem before. For e = 3 the first tier, 131, takes material 113, and 132 takes
      // 131.
      x.craft_from = t == 1 ? 110 + e : 121 + 5 * (e - 1) + t - 2;
      x.craft_count = t == 1 ? 3 : 5;
      // The tiers cost 1000, 5000, 20000, 80000 and 320000 gold, rising fourfold from the second
      // tier on.
      x.craft_gold = t == 1 ? 1000 : 5000 * pow_int(4, t - 2);
    }
  // 146-150: book dust (broken secret books), skill scrolls (trainer skills), secret pages (secret-book
  // draws), lucky coins and the ancient coins of the sunken spire.
  set(146, 3, kBreak, 0, 9);
  set(147, 3, kAdventure, 1, 9);
  set(148, 4, kDungeon, 9, 9);
  set(149, 2, kAdventure, 1, 9);
  set(150, 4, kDungeon, 5, 9);
  // 151-161: draw boxes.
  set(151, 2, kReward, 0, 10);
  set(152, 4, kReward, 0, 10);
  set(153, 2, kDungeon, 10, 10);  // the plain boxes of the tower's tenth floors
  set(154, 4, kReward, 0, 10);
  set(155, 2, kDungeon, 10, 10);
  set(156, 4, kReward, 0, 10);
  set(157, 3, kDungeon, 10, 10);
  set(158, 3, kDungeon, 10, 10);
  set(159, 3, kDungeon, 10, 10);
  set(160, 3, kDungeon, 10, 10);
  set(161, 4, kReward, 0, 10);
  // 162-170: dungeon trophies; 171, 172: honor of the tower and the arena.
  set(162, 3, kDungeon, 2, 11);
  set(163, 3, kDungeon, 3, 11);
  set(164, 3, kDungeon, 4, 11);
  set(165, 4, kDungeon, 5, 11);
  set(166, 4, kDungeon, 6, 11);
  set(167, 4, kDungeon, 7, 11);
  set(168, 5, kDungeon, 8, 11);
  set(169, 4, kDungeon, 9, 11);
  set(170, 6, kDungeon, 12, 11);
  set(171, 4, kDungeon, 10, 12);
  set(172, 4, kDungeon, 11, 12);
  return m;
}

}  // namespace

// Writes the material rows and, on the way, registers each material's name in names_.
// magic_shop_table() looks the same ids up again, so this has to run before it.
CsvTable ContentBuilder::material_table() {
  CsvTable table("csv_Material", {text_col("ITEM_NAME"), int_col("ITEM_NAME_INT"), int_col("ITEM_RARE"),
                                  int_col("ITEM_DROP_TYPE"), int_col("ITEM_DROP_1"), int_col("ITEM_DROP_2"),
                                  int_col("ITEM_CRAFT_INDEX"), int_col("ITEM_CRAFT_NUMB"),
                                    int_col("ITEM_CRAFT_GOLD"),
                                  int_col("ITEM_ETC")});
  const std::vector<Material> materials = define_materials();
  // Starts at 1 because entry 0 is only padding, and includes the count itself.
  for (int i = 1; i <= editor::kMaterialCount; ++i) {
    const Material& m = materials[static_cast<std::size_t>(i)];
    // The returned id goes into ITEM_NAME_INT, while the text column holds only the English name.
    const int name_id = names_.set(ids::kNameMaterialBase + i, m.name);
    // Values are matched to the header by position alone, so a new column must be added at the
    // same place in both lists. The constant 0 fills ITEM_DROP_2, which no material uses, and the
    // family ends up in ITEM_ETC.
    table.row(i)
        .t(m.name[EN])
        .i(name_id)
        .i(m.rare)
        .i(m.source)
        .i(m.mode)
        .i(0)
        .i(m.craft_from)
        .i(m.craft_count)
        .i(m.craft_gold)
        .i(m.family);
  }
  return table;
}

// Writes three groups of account abilities: 1 to 5 for the whole account, 11 to 40 for the
// monsters of an element, and 51 to 75 for element training. The numbers 6 to 10 and 41 to 50 get
// no row. Texts go through text_, and the words shared with other tables, such as stat and element
// names, must already be in it when this runs.
CsvTable ContentBuilder::ability_table() {
  CsvTable table("csv_ability",
                 {text_col("ITEM_NAME"), text_col("ITEM_INFOR"), int_col("ITEM_NAME_1"),
                   int_col("ITEM_NAME_2"),
                  int_col("ITEM_INFOR_1"), int_col("ITEM_INFOR_2"), int_col("ITEM_PERSENT_TXT_ON"),
                  int_col("ITEM_UP_VAL"), int_col("ITME_MAX_LV"), int_col("ITME_UPGRADE_ITEM_TYPE"),
                  int_col("ITME_UPGRADE_ITEM_ETC"), int_col("ITME_BUY_PRICE"), int_col("ITME_DEFAULT_VAL")});
  // The first four fields are text ids. A suffix of 0 means there is none. The material counts
  // only with currency 0; currency 1 is gold, 2 is gems and 4 is boss coins.
  struct Row {
    int name, suffix, info, info_suffix;
    bool percent;
    int up, max_lv, currency, material, price;
  };
  // Looks the English-facing texts up by id and writes both the composed text and the ids it was
  // made from, so each id must be set before the call. Where the set() calls stand inside the
  // argument list this still holds, because arguments are evaluated before the body runs.
  auto add = [&](int n, const Row& r) {
    std::string name = text_.at(r.name);
    // Appends the suffix in brackets without a space. It is what tells rows with the same name
    // apart, such as the two stat point abilities or the five elements of one stat.
    if (r.suffix > 0) name += "(" + text_.at(r.suffix) + ")";
    std::string info = text_.at(r.info);
    if (r.info_suffix > 0) info += "(" + text_.at(r.info_suffix) + ")";
    table.row(n)
        .t(name)
        .t(info)
        .i(r.name)
        .i(r.suffix)
        .i(r.info)
        .i(r.info_suffix)
        .i(r.percent ? 1 : 0)
        .i(r.up)
        .i(r.max_lv)
        .i(r.currency)
        .i(r.material)
        .i(r.price)
        .i(0);
  };
  using namespace ids;
  // Columns: EN, KO, JP, CN, CHA2, FR, ES, DE, PT, RU.
  static constexpr Term kStatPoint = {{"Stat Point", "스탯 포인트", "ステータスポイント", "属性点", "屬性點", "Point de stat",
    "Punto de atributo", "Statuspunkt", "Ponto de atributo", "Очко характеристик"}};
  static constexpr Term kStatInfo = {{"Each level grants one stat point", "레벨마다 스탯 포인트를 1 얻습니다",
    "レベルごとにステータスポイントを1獲得する", "每级获得1个属性点", "每級獲得1個屬性點", "Chaque niveau octroie un point de stat",
    "Cada nivel otorga un punto de atributo", "Jede Stufe gewährt einen Statuspunkt",
    "Cada nível concede um ponto de atributo", "Каждый уровень даёт одно очко характеристик"}};
  static constexpr Term kTrainerAttack = {{"Trainer Attack", "트레이너 공격력", "トレーナー攻撃力", "训练师攻击", "訓練師攻擊",
    "Attaque du dresseur", "Ataque del entrenador", "Trainerangriff", "Ataque do treinador",
    "Атака тренера"}};
  static constexpr Term kTrainerAttackInfo = {{"Raises the attack of every monster", "모든 몬스터의 공격력이 올라갑니다",
    "すべてのモンスターの攻撃力を上げる", "提高所有怪兽的攻击", "提高所有怪獸的攻擊", "Augmente l'attaque de chaque monstre",
    "Aumenta el ataque de cada monstruo", "Erhöht den Angriff jedes Monsters",
    "Aumenta o ataque de cada monstro", "Повышает атаку каждого монстра"}};
  static constexpr Term kTrainerVitality = {{"Trainer Vitality", "트레이너 체력", "トレーナー体力", "训练师体魄", "訓練師體魄",
    "Vitalité du dresseur", "Vitalidad del entrenador", "Trainervitalität", "Vitalidade do treinador",
    "Живучесть тренера"}};
  static constexpr Term kTrainerVitalityInfo = {{"Raises the HP of every monster", "모든 몬스터의 HP가 올라갑니다",
    "すべてのモンスターのHPを上げる", "提高所有怪兽的HP", "提高所有怪獸的HP", "Augmente les PV de chaque monstre",
    "Aumenta los PS de cada monstruo", "Erhöht die LP jedes Monsters", "Aumenta o PV de cada monstro",
    "Повышает ОЗ каждого монстра"}};
  static constexpr Term kPotionMastery = {{"Potion Mastery", "물약 숙련", "ポーション熟練", "药水精通", "藥水精通",
    "Maîtrise des potions", "Maestría de pociones", "Trankmeisterschaft", "Maestria de poções",
    "Мастерство зелий"}};
  static constexpr Term kPotionMasteryInfo = {{"Raises the healing of every potion", "모든 물약의 회복량이 올라갑니다",
    "すべてのポーションの回復量を上げる", "提高所有药水的治疗量", "提高所有藥水的治療量", "Augmente les soins de chaque potion",
    "Aumenta la curación de cada poción", "Erhöht die Heilung jedes Tranks", "Aumenta a cura de cada poção",
    "Усиливает лечение каждого зелья"}};
  // The name and the description are stored once and used by abilities 1 and 2, so no text is
  // registered under number 2.
  const int stat_point = text_.set(kTextAbilityBase + 1, kStatPoint.localised());
  const int stat_info = text_.set(kTextAbilityInfoBase + 1, kStatInfo.localised());
  // The same stat point is sold twice with separate level caps: up to 50 levels for 5000 gold each
  // as the listed price, and up to 30 levels here below at 100 gems.
  add(1, {stat_point, kTextGoldWord, stat_info, 0, false, 1, 50, 1, 0, 5000});
  add(2, {stat_point, kTextGemWord, stat_info, 0, false, 1, 30, 2, 0, 100});
  add(3, {text_.set(kTextAbilityBase + 3, kTrainerAttack.localised()), kTextGoldWord,
          text_.set(kTextAbilityInfoBase + 3, kTrainerAttackInfo.localised()), 0, false, 1, 100, 1, 0, 5000});
  // Grants 25 per level where the other gold abilities grant 1, since it adds to HP, and like them
  // it is a flat amount and not a percentage.
  add(4, {text_.set(kTextAbilityBase + 4, kTrainerVitality.localised()), kTextGoldWord,
          text_.set(kTextAbilityInfoBase + 4, kTrainerVitalityInfo.localised()), 0, false, 25, 100, 1, 0, 5000});
  add(5, {text_.set(kTextAbilityBase + 5, kPotionMastery.localised()), kTextGoldWord,
          text_.set(kTextAbilityInfoBase + 5, kPotionMasteryInfo.localised()), 0, false, 1, 100, 1, 0, 5000});
  // Element abilities 11 to 40, paid in the element's essence (the greater one from level 10 on).
  struct ElementRow {
    // Describes five abilities at once, one per element; first is the ability number for element
    // 1, and name is the id of a stat word that is already registered.
    int first, name;
    Term info;
    int up, max_lv;
  };
  // The starting numbers are five apart, so the six rows fill 11 to 40 without overlap. A changed
  // start would make two stats write to the same ability number.
  static constexpr ElementRow kElementRows[6] = {
      {11, kTextAttack,
       {{"Raises the attack in percent of monsters of one element", "한 속성 몬스터의 공격력이 퍼센트로 올라갑니다",
         "ひとつの属性のモンスターの攻撃力を%で上げる", "按百分比提高某一属性怪兽的攻击", "按百分比提高某一屬性怪獸的攻擊",
         "Augmente en pourcentage l'attaque des monstres d'un élément",
         "Aumenta en porcentaje el ataque de los monstruos de un elemento",
         "Erhöht den Angriff der Monster eines Elements in Prozent",
         "Aumenta em porcentagem o ataque dos monstros de um elemento",
         "Повышает в процентах атаку монстров одной стихии"}}, 1, 30},
      {16, kTextHp,
       {{"Raises the HP in percent of monsters of one element", "한 속성 몬스터의 HP가 퍼센트로 올라갑니다",
         "ひとつの属性のモンスターのHPを%で上げる", "按百分比提高某一属性怪兽的HP", "按百分比提高某一屬性怪獸的HP",
         "Augmente en pourcentage les PV des monstres d'un élément",
         "Aumenta en porcentaje los PS de los monstruos de un elemento",
         "Erhöht die LP der Monster eines Elements in Prozent",
         "Aumenta em porcentagem o PV dos monstros de um elemento",
         "Повышает в процентах ОЗ монстров одной стихии"}}, 1, 30},
      {21, kTextCriticalDamage,
       {{"Raises the critical damage of monsters of one element", "한 속성 몬스터의 치명타 피해가 올라갑니다",
         "ひとつの属性のモンスターのクリティカルダメージを上げる", "提高某一属性怪兽的暴击伤害", "提高某一屬性怪獸的暴擊傷害",
         "Augmente les dégâts critiques des monstres d'un élément",
         "Aumenta el daño crítico de los monstruos de un elemento",
         "Erhöht den kritischen Schaden der Monster eines Elements",
         "Aumenta o dano crítico dos monstros de um elemento",
         "Повышает критический урон монстров одной стихии"}}, 2, 30},
      {26, kTextCriticalChance,
       {{"Raises the critical chance of monsters of one element", "한 속성 몬스터의 치명타 확률이 올라갑니다",
         "ひとつの属性のモンスターのクリティカル率を上げる", "提高某一属性怪兽的暴击率", "提高某一屬性怪獸的暴擊率",
         "Augmente les chances de coup critique des monstres d'un élément",
         "Aumenta la probabilidad de crítico de los monstruos de un elemento",
         "Erhöht die kritische Trefferchance der Monster eines Elements",
         "Aumenta a chance de crítico dos monstros de um elemento",
         "Повышает шанс крита монстров одной стихии"}}, 1, 20},
      {31, kTextAttackSpeed,
       {{"Raises the attack speed of monsters of one element", "한 속성 몬스터의 공격 속도가 올라갑니다",
         "ひとつの属性のモンスターの攻撃速度を上げる", "提高某一属性怪兽的攻击速度", "提高某一屬性怪獸的攻擊速度",
         "Augmente la vitesse d'attaque des monstres d'un élément",
         "Aumenta la velocidad de ataque de los monstruos de un elemento",
         "Erhöht das Angriffstempo der Monster eines Elements",
         "Aumenta a velocidade de ataque dos monstros de um elemento",
         "Повышает скорость атаки монстров одной стихии"}}, 1, 20},
      {36, kTextResistance,
       {{"Raises the resistance of monsters of one element", "한 속성 몬스터의 저항력이 올라갑니다", "ひとつの属性のモンスターの耐性を上げる",
         "提高某一属性怪兽的抗性", "提高某一屬性怪獸的抗性", "Augmente la résistance des monstres d'un élément",
         "Aumenta la resistencia de los monstruos de un elemento",
         "Erhöht die Resistenz der Monster eines Elements",
         "Aumenta a resistência dos monstros de um elemento",
         "Повышает сопротивление монстров одной стихии"}}, 1, 20},
  };
  for (const ElementRow& g : kElementRows) {
    // One description serves all five elements of a stat and is stored under the number of the
    // first; the element itself appears only as the bracketed suffix added by add().
    const int info = text_.set(kTextAbilityInfoBase + g.first, g.info.localised());
    // Every ability here is marked as a percentage and costs one lesser essence of its own
    // element. Attack speed starts at 31, so for element 3 it is ability 33, paid in material 113
    // with currency 0. The row has room for one material only, so the greater essence does not
    // appear in it.
    for (int e = 1; e <= 5; ++e)
      add(g.first + e - 1, {g.name, kTextElementBase + e, info, kTextElementBase + e, true, g.up, g.max_lv, 0, 110 + e, 1});
  }
  // Element training 51 to 75, five per element, paid in boss coins.
  struct TrainingRow {
    // Unlike ElementRow it holds no ability number, because the number follows from the position
    // in kTraining and the element.
    int name;
    Term info;
    bool percent;
    int up;
  };
  // Defence is the one flat stat, at 5 points per level; the others rise by 1 percent. The order
  // fixes the ability numbers, so entries must not be swapped.
  static constexpr TrainingRow kTraining[5] = {
      {kTextAttack,
       {{"Trains the attack of monsters of one element", "한 속성 몬스터의 공격력을 단련합니다", "ひとつの属性のモンスターの攻撃力を鍛える",
         "训练某一属性怪兽的攻击", "訓練某一屬性怪獸的攻擊", "Entraîne l'attaque des monstres d'un élément",
         "Entrena el ataque de los monstruos de un elemento",
         "Trainiert den Angriff der Monster eines Elements", "Treina o ataque dos monstros de um elemento",
         "Тренирует атаку монстров одной стихии"}}, true, 1},
      {kTextDefence,
       {{"Trains the defence of monsters of one element", "한 속성 몬스터의 방어력을 단련합니다", "ひとつの属性のモンスターの防御力を鍛える",
         "训练某一属性怪兽的防御", "訓練某一屬性怪獸的防禦", "Entraîne la défense des monstres d'un élément",
         "Entrena la defensa de los monstruos de un elemento",
         "Trainiert die Verteidigung der Monster eines Elements",
         "Treina a defesa dos monstros de um elemento", "Тренирует защиту монстров одной стихии"}}, false, 5},
      {kTextHp,
       {{"Trains the HP of monsters of one element", "한 속성 몬스터의 HP를 단련합니다", "ひとつの属性のモンスターのHPを鍛える",
         "训练某一属性怪兽的HP", "訓練某一屬性怪獸的HP", "Entraîne les PV des monstres d'un élément",
         "Entrena los PS de los monstruos de un elemento", "Trainiert die LP der Monster eines Elements",
         "Treina o PV dos monstros de um elemento", "Тренирует ОЗ монстров одной стихии"}}, true, 1},
      {kTextAttackSpeed,
       {{"Trains the attack speed of monsters of one element", "한 속성 몬스터의 공격 속도를 단련합니다",
         "ひとつの属性のモンスターの攻撃速度を鍛える", "训练某一属性怪兽的攻击速度", "訓練某一屬性怪獸的攻擊速度",
         "Entraîne la vitesse d'attaque des monstres d'un élément",
         "Entrena la velocidad de ataque de los monstruos de un elemento",
         "Trainiert das Angriffstempo der Monster eines Elements",
         "Treina a velocidade de ataque dos monstros de um elemento",
         "Тренирует скорость атаки монстров одной стихии"}}, true, 1},
      {kTextSkillCharge,
       {{"Trains the skill charge of monsters of one element", "한 속성 몬스터의 스킬 충전을 단련합니다",
         "ひとつの属性のモンスターのスキルチャージを鍛える", "训练某一属性怪兽的技能充能", "訓練某一屬性怪獸的技能充能",
         "Entraîne la charge de compétence des monstres d'un élément",
         "Entrena la carga de habilidad de los monstruos de un elemento",
         "Trainiert die Fertigkeitsladung der Monster eines Elements",
         "Treina a carga de habilidade dos monstros de um elemento",
         "Тренирует заряд навыка монстров одной стихии"}}, true, 1},
  };
  for (int e = 1; e <= 5; ++e)
    for (int k = 0; k < 5; ++k) {
      // The id depends on k and not on the element, so each pass of the outer loop stores the same
      // five texts again under numbers 51 to 55. A training description therefore cannot be found
      // from its ability number: ability 63 uses text 53.
      const int info = text_.set(kTextAbilityInfoBase + 51 + k, kTraining[k].info.localised());
      // Here the stats of one element stand together, the reverse of 11 to 40, where the elements
      // of one stat do. e = 1, k = 0 gives 51, e = 3, k = 2 gives 63, and e = 5, k = 4 gives 75.
      // Each has 20 levels and a listed price of 10 boss coins.
      add(5 * e + 46 + k, {kTraining[k].name, kTextElementBase + e, info, kTextElementBase + e, kTraining[k].percent,
                           kTraining[k].up, 20, 4, 0, 10});
    }
  return table;
}

// Writes the trainer's passive skills in the order of kPassives, whose position decides the skill
// number. Names and descriptions are registered in names_, not in text_ as the abilities are.
CsvTable ContentBuilder::passive_skill_table() {
  CsvTable table("csv_skillPassive", {text_col("S_NAME_STRING"), int_col("S_NAME"), int_col("S_INFOR"),
                                      int_col("S_RARE"), int_col("PRICE_BUY"), int_col("SP_INDEX"),
                                      int_col("SP_VALUE"), text_col("S_ETC")});
  struct Passive {
    Term name;
    // The bonus is value points of the ability index. An index may appear twice, as a weaker and a
    // stronger skill: Sharpened Claws gives 20 of ability 1 at rarity 1, and Master Hunter gives
    // 100 of it at rarity 5. The price rises with rarity, from 200 up to 15000.
    int ability, value, rare, price;
  };
  // Ability indexes 1 to 20 only: the passive-skill sums keep those. Columns: EN, KO, JP, CN, CHA2,
  // FR, ES, DE, PT, RU.
  static constexpr Passive kPassives[26] = {
      {{{"Sharpened Claws", "날카로운 발톱", "研ぎ澄まされた爪", "锋锐之爪", "鋒銳之爪", "Griffes aiguisées", "Garras afiladas",
        "Geschärfte Klauen", "Garras afiadas", "Заострённые когти"}}, 1, 20, 1, 200},
      {{{"Thick Hide", "두꺼운 가죽", "分厚い皮", "厚实外皮", "厚實外皮", "Cuir épais", "Piel gruesa", "Dicke Haut",
        "Couro grosso", "Толстая шкура"}}, 5, 200, 1, 200},
      {{{"Sturdy Shell", "단단한 껍질", "頑丈な甲羅", "坚固外壳", "堅固外殼", "Carapace solide", "Caparazón sólido",
        "Robuster Panzer", "Casco robusto", "Прочный панцирь"}}, 3, 10, 1, 200},
      {{{"Gold Sense", "황금 감각", "黄金の勘", "寻金直觉", "尋金直覺", "Flair de l'or", "Olfato para el oro", "Goldgespür",
        "Faro para ouro", "Чутьё на золото"}}, 10, 5, 1, 300},
      {{{"Keen Nose", "예리한 코", "鋭い嗅覚", "敏锐嗅觉", "敏銳嗅覺", "Nez fin", "Olfato agudo", "Feine Nase",
        "Faro apurado", "Тонкий нюх"}}, 11, 3, 1, 300},
      {{{"Steady Aim", "흔들림 없는 조준", "揺るがぬ狙い", "稳定瞄准", "穩定瞄準", "Visée stable", "Puntería firme",
        "Ruhige Hand", "Mira firme", "Твёрдая рука"}}, 8, 3, 2, 600},
      {{{"Light Step", "가벼운 발걸음", "軽い足取り", "轻盈步伐", "輕盈步伐", "Pas léger", "Paso ligero", "Leichter Schritt",
        "Passo leve", "Лёгкий шаг"}}, 7, 2, 2, 600},
      {{{"Iron Will", "강철 의지", "鉄の意志", "钢铁意志", "鋼鐵意志", "Volonté de fer", "Voluntad férrea", "Eiserner Wille",
        "Vontade de ferro", "Железная воля"}}, 14, 3, 2, 600},
      {{{"Pack Mule", "짐 나르는 노새", "荷運びのラバ", "负重骡子", "負重騾子", "Bête de somme", "Mula de carga", "Packesel",
        "Mula de carga", "Вьючный мул"}}, 13, 20, 2, 600},
      {{{"Herbalist", "약초학자", "薬草師", "草药师", "草藥師", "Herboriste", "Herbolario", "Kräuterkundiger",
        "Herbalista", "Травник"}}, 12, 20, 2, 800},
      {{{"Battle Rhythm", "전투 리듬", "戦闘のリズム", "战斗节奏", "戰鬥節奏", "Rythme de combat", "Ritmo de batalla",
        "Kampfrhythmus", "Ritmo de batalha", "Ритм битвы"}}, 17, 3, 3, 1500},
      {{{"Focused Mind", "집중된 정신", "研ぎ澄まされた心", "专注心神", "專注心神", "Esprit concentré", "Mente enfocada",
        "Fokussierter Geist", "Mente focada", "Сосредоточенный разум"}}, 16, 3, 3, 1500},
      {{{"Piercing Gaze", "꿰뚫는 시선", "見抜く眼差し", "锐利目光", "銳利目光", "Regard perçant", "Mirada penetrante",
        "Durchdringender Blick", "Olhar penetrante", "Пронзающий взгляд"}}, 15, 3, 3, 1500},
      {{{"Hardened Body", "단련된 몸", "鍛えられた体", "锤炼之躯", "錘鍊之軀", "Corps endurci", "Cuerpo endurecido",
        "Gestählter Körper", "Corpo endurecido", "Закалённое тело"}}, 9, 20, 3, 1500},
      {{{"Berserk Blood", "광전사의 피", "狂戦士の血", "狂战之血", "狂戰之血", "Sang de berserker", "Sangre berserker",
        "Berserkerblut", "Sangue berserker", "Кровь берсерка"}}, 2, 3, 3, 2000},
      {{{"Vital Spring", "생명의 샘", "生命の泉", "生命之泉", "生命之泉", "Source de vie", "Manantial vital", "Lebensquell",
        "Fonte vital", "Источник жизни"}}, 6, 3, 3, 2000},
      {{{"Stone Guard", "바위 수호", "岩の守り", "岩石守护", "岩石守護", "Garde de pierre", "Guardia pétrea", "Steinwacht",
        "Guarda de pedra", "Каменная стража"}}, 4, 3, 4, 4000},
      {{{"Lucky Strike", "행운의 일격", "幸運の一撃", "幸运一击", "幸運一擊", "Coup de chance", "Golpe de suerte",
        "Glückstreffer", "Golpe de sorte", "Удачный удар"}}, 18, 3, 4, 4000},
      {{{"Savage Blow", "야만적인 일격", "獰猛な一撃", "凶猛一击", "兇猛一擊", "Coup sauvage", "Golpe salvaje", "Wilder Hieb",
        "Golpe selvagem", "Свирепый удар"}}, 19, 10, 4, 4000},
      {{{"Twin Fang", "쌍송곳니", "双牙", "双牙", "雙牙", "Crocs jumeaux", "Colmillos gemelos", "Zwillingsfang",
        "Presas gêmeas", "Двойной клык"}}, 20, 2, 4, 4000},
      {{{"Master Hunter", "달인 사냥꾼", "熟達の狩人", "猎人大师", "獵人大師", "Maître chasseur", "Maestro cazador",
        "Meisterjäger", "Mestre caçador", "Мастер-охотник"}}, 1, 100, 5, 8000},
      {{{"Titan Vigor", "거인의 활력", "巨人の活力", "泰坦活力", "泰坦活力", "Vigueur de titan", "Vigor de titán",
        "Titanenkraft", "Vigor de titã", "Мощь титана"}}, 5, 1000, 5, 8000},
      {{{"Fortune Finder", "행운 탐색가", "財宝探し", "寻宝能手", "尋寶能手", "Chercheur de fortune", "Buscafortunas",
        "Glückssucher", "Caçador de fortuna", "Искатель удачи"}}, 10, 15, 5, 8000},
      {{{"Treasure Nose", "보물 냄새", "宝の嗅覚", "寻宝嗅觉", "尋寶嗅覺", "Nez à trésor", "Olfato de tesoro", "Schatznase",
        "Faro de tesouro", "Нюх на сокровища"}}, 11, 8, 5, 8000},
      {{{"War Chant", "전쟁의 노래", "戦いの歌", "战歌", "戰歌", "Chant de guerre", "Canto de guerra", "Kriegsgesang",
        "Canto de guerra", "Боевая песнь"}}, 2, 8, 6, 15000},
      {{{"Eternal Guard", "영원한 수호", "永遠の守り", "永恒守护", "永恆守護", "Garde éternelle", "Guardia eterna",
        "Ewige Wacht", "Guarda eterna", "Вечная стража"}}, 6, 8, 6, 15000},
  };
  // One general sentence for all skills. What a skill really does is told by its ability index and
  // value.
  static constexpr Term kPassiveInfo = {{"A lasting gift learned by the trainer", "트레이너가 익힌 영구적인 재능입니다",
    "トレーナーが身につけた永続する才能", "训练师习得的永久天赋", "訓練師習得的永久天賦", "Un don durable appris par le dresseur",
    "Un don duradero aprendido por el entrenador", "Eine bleibende Gabe des Trainers",
    "Um dom duradouro aprendido pelo treinador", "Постоянный дар тренера"}};
  // The loop below reads one entry per skill number, so the array and the constant have to grow
  // together. The check compares the declared size, so an entry still has to be written out for
  // each new skill; one left out would be empty but counted.
  static_assert(sizeof kPassives / sizeof kPassives[0] == editor::MAX_P_SKILL_INDEX);
  for (int k = 1; k <= editor::MAX_P_SKILL_INDEX; ++k) {
    const Passive& p = kPassives[k - 1];
    const int name_id = names_.set(ids::kNamePassiveBase + k, p.name.localised());
    // The same text is stored again for every skill, under an id of its own, so a single skill can
    // be given its own description without changing the table's layout.
    const int info_id = names_.set(ids::kNamePassiveInfoBase + k, kPassiveInfo.localised());
    // The columns run in another order than the struct: rarity and price come before ability and
    // value. Sharpened Claws, stored as 1, 20, 1, 200, is written as 1, 200, 1, 20.
    table.row(k).t(p.name[EN]).i(name_id).i(info_id).i(p.rare).i(p.price).i(p.ability).i(p.value).t("");
  }
  return table;
}

// Writes the magic shop's goods and takes their names from names_ instead of setting them. The
// material names come from material_table(), and the monster names must be registered as well
// before this runs.
CsvTable ContentBuilder::magic_shop_table() {
  CsvTable table("csv_Magicshop", {text_col("MS_NAME"), int_col("MS_NAME_INT"), int_col("MS_ITEM_TYPE"),
                                   int_col("MS_ITEM_INDEX"), int_col("MS_ITEM_NUMB"), int_col("MS_BUY_TYPE"),
                                   int_col("MS_BUY_INDEX"), int_col("MS_BUY_PRICE"), int_col("MS_ETC")});
  // What is sold and what it costs. With currency 0 the price is counted in the material given
  // beside it; with currency 3 or 4 that field is 0. The first good is three of material 116 for
  // 30 of material 171, and the thirteenth is ten soul pieces of monster 18 for 2000 boss coins.
  struct Good {
    // Decides how index is read, as a material number or a monster number, and is also written out
    // unchanged as the item type.
    int soul;   // 0 a material, 1 soul pieces of a monster
    int index, count;
    int currency, material, price;
  };
  // Paid in the magic shop's own currencies: rubies, boss coins, skill scrolls, tower emblems, arena
  // medals and ancient coins.
  static constexpr Good kGoods[20] = {
      {0, 116, 3, 0, 171, 30},  {0, 117, 3, 0, 171, 30},  {0, 118, 3, 0, 172, 30},   {0, 119, 3, 0, 172, 30},
      {0, 120, 3, 0, 150, 30},  {0, 147, 20, 3, 0, 500},  {0, 148, 10, 3, 0, 800},   {0, 146, 50, 4, 0, 300},
      {0, 152, 1, 3, 0, 1000},  {0, 154, 1, 3, 0, 1000},  {0, 156, 1, 3, 0, 1000},   {0, 161, 1, 4, 0, 1500},
      {1, 18, 10, 4, 0, 2000},  {1, 43, 10, 4, 0, 2000},  {1, 68, 10, 4, 0, 2000},   {1, 93, 10, 0, 171, 50},
      {1, 118, 10, 0, 172, 50}, {1, 23, 5, 3, 0, 3000},   {1, 123, 5, 0, 150, 100},  {0, 104, 1, 0, 147, 100},
  };
  // Keeps the goods in step with the loop, which reads one entry for each number up to the
  // constant.
  static_assert(sizeof kGoods / sizeof kGoods[0] == editor::MAX_MAGICSHOP_INDEX);
  for (int n = 1; n <= editor::MAX_MAGICSHOP_INDEX; ++n) {
    const Good& g = kGoods[n - 1];
    // Materials and monsters have separate id ranges, so the same index leads to different names:
    // 118 is a greater essence as a material and a monster when soul is set.
    const int name_id = g.soul ? ids::kNameMonsterBase + g.index : ids::kNameMaterialBase + g.index;
    std::string name = names_.at(name_id);
    // Only the text column gets this addition. The id beside it still points to the plain monster
    // name, so a reader of the ids has to use the item type to tell soul pieces from the monster.
    if (g.soul) name += " Soul Pieces";
    // The row number is repeated in the last column, MS_ETC.
    table.row(n).t(name).i(name_id).i(g.soul).i(g.index).i(g.count).i(g.currency).i(g.material).i(g.price).i(n);
  }
  return table;
}

// Generates the quest chain from formulas, with no list of quests to maintain. The step within a
// round picks the kind of goal and the round scales it, so changing the round length of nine
// shifts every later quest.
CsvTable ContentBuilder::fast_quest_table() {
  CsvTable table("csv_Fastquest", {text_col("Q_NAME_STRING"), int_col("Q_NAME"), int_col("Q_QUEST_TYPE_1"),
                                   int_col("Q_QUEST_TYPE_2"), int_col("Q_QUEST_VALUE"),
                                     int_col("Q_REWARD_TYPE_1"),
                                   int_col("Q_REWARD_TYPE_2"), int_col("Q_REWARD_VALUE"), text_col("Q_ETC")});
  // The chain walks the player through the game in rounds of nine steps: three adventure stages, a
  // kill count, a trainer level, a boss count, a stat, a draw and a dungeon. Every target rises with
  // the round; rewards are gold, gems and boss coins.
  enum Goal { kKill = 1, kBoss = 2, kDraw = 3, kVideo = 4, kStage = 5, kLevel = 6, kStat = 7 };
  // The values agree with the currency numbers used in ability_table(): 1 gold, 2 gems, 4 boss
  // coins. That is why 3 is skipped.
  enum Reward { kGold = 1, kGem = 2, kBossCoin = 4 };
  for (int n = 1; n <= editor::MAX_INDEX_QUEST; ++n) {
    // Both count from 0 while quests count from 1: quest 9 is step 8 of round 0, and quest 10 is
    // step 0 of round 1.
    const int step = (n - 1) % 9, round = (n - 1) / 9;
    // Stage goals climb evenly to the last adventure stage.
    const int stage = 1 + (n - 1) * (editor::MAX_MODE_1_STAGE - 1) / (editor::MAX_INDEX_QUEST - 1);
    // The defaults describe a stage quest paid in gold, so the cases below set only what differs.
    // The stage target is 1 for the first quest and exactly the last adventure stage for the last
    // one; the division rounds down, so it never overshoots. It needs at least two quests in the
    // chain, or the divisor would be 0.
    int goal = kStage, arg = 1, target = stage, reward = kGold, amount = 0;
    // Multiplying before dividing keeps the halves until the end: rounds 0 to 3 give 500, 750,
    // 1125 and 1687. The product 500 * 3^round fits a 32-bit int up to round 13, which is the
    // limit for lengthening the chain.
    const int gold = 500 * pow_int(3, round) / pow_int(2, round);  // 1.5 x per round
    switch (step) {
      // The three stage steps keep every default and only fill in the gold.
      case 0: case 4: case 7: amount = gold; break;
      // 20 kills in the first round and 20 more in each later one, for a constant 20 gems.
      case 1: goal = kKill; arg = 0; target = 20 * (round + 1); reward = kGem; amount = 20; break;
      // Asks for levels 2, 6, 10, 14 and so on.
      case 2: goal = kLevel; arg = 0; target = 2 + 4 * round; reward = kGem; amount = 50; break;
      // Target and reward both rise: 3 bosses for 50 coins, then 5 for 100, then 7 for 150.
      case 3: goal = kBoss; arg = 0; target = 3 + 2 * round; reward = kBossCoin; amount = 50 * (round + 1); break;
      // The argument picks one of four stats, 0 to 3, and starts over every four rounds, while the
      // target keeps rising by one per round.
      case 5: goal = kStat; arg = round % 4; target = 1 + round; reward = kGem; amount = 30; break;
      // One draw in the first five rounds and 11 from the sixth on. The reward stays gold by
      // default.
      case 6: goal = kDraw; arg = 0; target = round < 5 ? 1 : 11; amount = gold; break;
      // Only step 8 arrives here, as the other eight have a case of their own.
      default:
        // The dungeon step: watch a video in the first rounds, then Shadow Keep and Wildwood by turns
        // (they open at levels 10 and 15).
        if (round < 2) {
          goal = kVideo;
          arg = 0;
          target = 1;
        } else {
          // Even rounds ask for mode 2 and odd rounds for mode 3. Round 2 is the first to get
          // here, so the chain begins with Shadow Keep, in the same round whose level step asks
          // for level 10.
          arg = round % 2 == 0 ? 2 : 3;
          // The target rises once both dungeons have had their turn: rounds 2 and 3 compute 0,
          // rounds 4 and 5 give 5, and 6 and 7 give 10. The lower bound turns that first 0 into 1,
          // since a target of 0 would ask for nothing.
          target = std::max(1, 5 * ((round - 2) / 2));
        }
        // Set after the branch because the video and the dungeon quests pay the same 100 gems.
        reward = kGem;
        amount = 100;
        break;
    }
    // All quests share one name id, so the number is visible only in the text column. The 0
    // between reward and amount fills Q_REWARD_TYPE_2.
    table.row(n)
        .t("Quick Quest " + std::to_string(n))
        .i(ids::kNameFastQuest)
        .i(goal)
        .i(arg)
        .i(target)
        .i(reward)
        .i(0)
        .i(amount)
        .t("");
  }
  return table;
}

}  // namespace rvd::content
