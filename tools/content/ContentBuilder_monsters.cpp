// Monsters, their skills and the status conditions.
//
// Each element has a block of 25 monsters, laid out the same way in every block: slot 1 is the
// element's first partner, slots 2 to 11 are the common wild monsters of the early chapters, 12 to
// 21 the strong ones of the middle and late game, 22 and 23 the rarity-6 monsters that whole level
// passes pay for, 24 and 25 the rarity-7 crowns of the element.
#include <array>
#include <string>

#include "scenes/kit/EditorValues.hpp"
#include "tools/content/ContentBuilder.hpp"
#include "tools/content/ContentIds.hpp"

namespace rvd::content {
namespace {

/// Rarity of each block slot 1 to 25 (index 0 unused).
constexpr std::array<int, 26> kSlotRarity = {0, 3, 1, 3, 3, 2, 1, 5, 2, 3, 2, 3, 4, 3,
                                             4, 4, 4, 4, 5, 5, 5, 5, 6, 6, 7, 7};

// An entry's place in kSeeds carries everything this struct leaves out. The outer index gives the
// element and the inner one the slot, and the slot gives the rarity through kSlotRarity. Moving an
// entry therefore changes the monster's number, and with it its stats, skill, variation, taming
// key and name id, not just its position in a list.
struct MonsterSeed {
  // One string per language in the column order given above kSeeds. The EN string also goes in
  // plain text into MM_NAME, while the full set is registered under the monster's name id.
  Term name;
  // Used directly as an index into kTypes with no range check, so it must stay within 0 to 6.
  // Value 1 has an extra rule in monster_table, where even-numbered monsters of that type get a
  // longer range.
  int type;
};

// Monster types: 0 beast, 1 warrior, 2 drake, 3 spirit, 4 golem, 5 fae, 6 wraith. The names are
// adapted in each language rather than spelt out. Columns: EN, KO, JP, CN, CHA2, FR, ES, DE, PT, RU.
constexpr MonsterSeed kSeeds[5][25] = {
    {// fire
     {{{"Emberkit", "불씨냥", "ヒノコネコ", "火星猫", "火星貓", "Braisichat", "Brasigato", "Glutkätzchen", "Brasigato",
       "Искрокот"}}, 0},
     {{{"Cinderbug", "잿불벌레", "ヒバチムシ", "烬火虫", "燼火蟲", "Cendrinsecte", "Cenizabicho", "Aschkäfer", "Cinzinseto",
       "Пеплажук"}}, 5},
     {{{"Flickerfox", "불꽃여우", "ホムラギツネ", "焰光狐", "焰光狐", "Flamrenard", "Chispazorro", "Flackerfuchs",
       "Raposfaísca", "Огнелис"}}, 0},
     {{{"Blazehorn", "화염뿔", "エンカク", "炽焰角", "熾焰角", "Brasicorne", "Llamacuerno", "Lohenhorn", "Chamachifre",
       "Пламерог"}}, 0},
     {{{"Ashmole", "잿두더지", "ハイモグラ", "灰烬鼹", "灰燼鼴", "Taupecendre", "Topoceniza", "Aschmaulwurf",
       "Cinzatoupeira", "Пеплокрот"}}, 0},
     {{{"Spark Vole", "불꽃들쥐", "ヒバナネズミ", "火花田鼠", "火花田鼠", "Campagnol étincelle", "Topillo chispa",
       "Funkenwühlmaus", "Rato-faísca", "Искрополёвка"}}, 0},
     {{{"Lava Maw", "용암아귀", "ヨウガンアギト", "熔岩巨口", "熔岩巨口", "Gueule de lave", "Fauce de lava", "Lavaschlund",
       "Bocarra de lava", "Лавовая пасть"}}, 2},
     {{{"Coalback", "숯등이", "スミコウラ", "煤背兽", "煤背獸", "Dos-de-charbon", "Lomocarbón", "Kohlenrücken",
       "Dorso-de-carvão", "Углеспин"}}, 4},
     {{{"Ember Owl", "불씨올빼미", "ヒノコフクロウ", "余烬鸮", "餘燼鴞", "Chouette de braise", "Búho de brasa", "Gluteule",
       "Coruja de brasa", "Огненная сова"}}, 5},
     {{{"Scorch Lizard", "그을림도마뱀", "コゲトカゲ", "焦炎蜥", "焦炎蜥", "Lézard roussi", "Lagarto abrasador", "Sengechse",
       "Lagarto abrasador", "Опаляющая ящерица"}}, 2},
     {{{"Kilnhog", "가마멧돼지", "カマドイノシシ", "窑炉猪", "窯爐豬", "Sanglifour", "Jabahorno", "Ofenkeiler", "Javaforno",
       "Печекабан"}}, 0},
     {{{"Firebrand Ape", "횃불원숭이", "タイマツザル", "火炬猿", "火炬猿", "Singe-brandon", "Simio tizón", "Fackelaffe",
       "Macaco-tição", "Факельная обезьяна"}}, 1},
     {{{"Smolder Imp", "잉걸도깨비", "クスブリインプ", "阴燃小鬼", "陰燃小鬼", "Diablotin fumant", "Diablillo humeante",
       "Schwelkobold", "Diabrete fumegante", "Тлеющий бесёнок"}}, 6},
     {{{"Flarewing", "화염날개", "フレアウイング", "耀焰翼", "耀焰翼", "Flammaile", "Alallama", "Flammenschwinge", "Asachama",
       "Пламекрыл"}}, 5},
     {{{"Inferno Boar", "업화멧돼지", "ゴウカイノシシ", "炼狱野猪", "煉獄野豬", "Sanglier infernal", "Jabalí infernal",
       "Höllenkeiler", "Javali infernal", "Адский вепрь"}}, 0},
     {{{"Lavashell Tortoise", "용암등껍질거북", "ヨウガンコウラガメ", "熔岩甲龟", "熔岩甲龜", "Tortue carapace-de-lave",
       "Tortuga lavacaparazón", "Lavapanzer-Schildkröte", "Tartaruga casco-de-lava",
       "Лавопанцирная черепаха"}}, 4},
     {{{"Cindermane Lion", "잿갈기사자", "ハイガミライオン", "烬鬃狮", "燼鬃獅", "Lion à crinière de cendre",
       "León crin de ceniza", "Aschmähnenlöwe", "Leão juba-de-cinza", "Пепельногривый лев"}}, 0},
     {{{"Sunscald Drake", "작열드레이크", "シャクネツドレイク", "灼日飞龙", "灼日飛龍", "Drake brûle-soleil", "Draco abrasasol",
       "Sonnenbranddrache", "Draco queima-sol", "Солнцепёкий дракон"}}, 2},
     {{{"Magma Colossus", "마그마 거상", "マグマコロッサス", "熔岩巨像", "熔岩巨像", "Colosse de magma", "Coloso de magma",
       "Magmakoloss", "Colosso de magma", "Магмовый колосс"}}, 4},
     {{{"Pyreclaw Knight", "염조기사", "エンソウナイト", "焰爪骑士", "焰爪騎士", "Chevalier griffe-bûcher",
       "Caballero garra ígnea", "Glutklauenritter", "Cavaleiro garra-ígnea", "Рыцарь огненного когтя"}}, 1},
     {{{"Ember Sovereign", "불씨 군주", "残り火の君主", "余烬君王", "餘燼君王", "Souverain des braises", "Soberano de brasas",
       "Glutherrscher", "Soberano das brasas", "Владыка углей"}}, 1},
     {{{"Caldera Drake", "칼데라 드레이크", "カルデラドレイク", "火山口飞龙", "火山口飛龍", "Drake de caldeira", "Draco de caldera",
       "Calderadrache", "Draco da caldeira", "Кальдерный дракон"}}, 2},
     {{{"Hellfire Wyrm", "지옥불 용", "獄炎竜", "狱火巨龙", "獄火巨龍", "Wyrm des flammes infernales",
       "Sierpe del fuego infernal", "Höllenfeuerwurm", "Serpe do fogo infernal", "Змей адского пламени"}}, 2},
     {{{"Solar Tyrant", "태양 폭군", "太陽の暴君", "烈阳暴君", "烈陽暴君", "Tyran solaire", "Tirano solar", "Sonnentyrann",
       "Tirano solar", "Солнечный тиран"}}, 2},
     {{{"Ashen Phoenix", "잿빛 불사조", "灰燼のフェニックス", "灰烬凤凰", "灰燼鳳凰", "Phénix de cendre", "Fénix ceniciento",
       "Aschephönix", "Fênix cinzenta", "Пепельный феникс"}}, 5}
    },
    {// water
     {{{"Bubblit", "방울이", "アワリン", "泡泡灵", "泡泡靈", "Bullicule", "Burbujín", "Blubberling", "Bolhinho",
       "Пузырёк"}}, 3},
     {{{"Puddlepup", "웅덩멍", "ミズタマワンコ", "水洼犬", "水窪犬", "Flaquechiot", "Charcachorro", "Pfützwelpe",
       "Cãozinho-poça", "Лужещенок"}}, 0},
     {{{"Ripplefin", "물결지느러미", "サザナミヒレ", "涟漪鳍", "漣漪鰭", "Ondenageoire", "Ondaleta", "Kräuselflosse",
       "Ondabatana", "Рябеплавник"}}, 0},
     {{{"Shellkin", "조개둥이", "カラコロ", "贝壳仔", "貝殼仔", "Coquillon", "Conchito", "Muschling", "Conchinha",
       "Ракушонок"}}, 4},
     {{{"Tidecrab", "조수게", "シオガニ", "潮汐蟹", "潮汐蟹", "Crabe des marées", "Cangrejo de marea", "Gezeitenkrabbe",
       "Caranguejo-maré", "Приливный краб"}}, 0},
     {{{"Dewdrop Slime", "이슬방울 슬라임", "ツユダマスライム", "露珠史莱姆", "露珠史萊姆", "Slime goutte-de-rosée", "Limo de rocío",
       "Tautropfenschleim", "Gosma de orvalho", "Слизень-росинка"}}, 3},
     {{{"Maelstrom Eel", "소용돌이장어", "ウズシオウナギ", "漩涡鳗", "漩渦鰻", "Anguille maelström", "Anguila vorágine",
       "Mahlstromaal", "Enguia-voragem", "Угорь-водоворот"}}, 2},
     {{{"Coral Hog", "산호돼지", "サンゴブタ", "珊瑚猪", "珊瑚豬", "Porc de corail", "Cerdo de coral", "Korallenschwein",
       "Porco-coral", "Коралловый кабан"}}, 0},
     {{{"Frostpaw", "서리발", "シモアシ", "霜爪兽", "霜爪獸", "Pattegivre", "Patahelada", "Frostpfote", "Patagelo",
       "Морозолап"}}, 0},
     {{{"Brineback Turtle", "소금등거북", "シオセガメ", "盐背龟", "鹽背龜", "Tortue dos-de-sel", "Tortuga lomosal",
       "Salzrückenschildkröte", "Tartaruga dorso-salino", "Солоноспинная черепаха"}}, 4},
     {{{"Mist Owl", "안개올빼미", "キリフクロウ", "雾鸮", "霧鴞", "Chouette de brume", "Búho de niebla", "Nebeleule",
       "Coruja da névoa", "Туманная сова"}}, 5},
     {{{"Glacier Ape", "빙하원숭이", "ヒョウガザル", "冰川猿", "冰川猿", "Singe des glaciers", "Simio glaciar",
       "Gletscheraffe", "Macaco glacial", "Ледниковая обезьяна"}}, 1},
     {{{"Driftseal", "표류물범", "タダヨイアザラシ", "漂流海豹", "漂流海豹", "Phoque dérivant", "Foca errante", "Treibrobbe",
       "Foca-deriva", "Дрейфующий тюлень"}}, 0},
     {{{"Wavecrest Ray", "물마루가오리", "ナミガシラエイ", "浪尖鳐", "浪尖鰩", "Raie crête-de-vague", "Raya cresta de ola",
       "Wellenkammrochen", "Raia crista-de-onda", "Скат гребня волны"}}, 5},
     {{{"Abyss Angler", "심연아귀", "シンエンアンコウ", "深渊鮟鱇", "深淵鮟鱇", "Baudroie des abysses", "Rape abisal",
       "Abgrundangler", "Peixe-pescador abissal", "Удильщик бездны"}}, 6},
     {{{"Tidal Serpent", "조수의 뱀", "タイダルサーペント", "潮汐海蛇", "潮汐海蛇", "Serpent des marées", "Serpiente de marea",
       "Gezeitenschlange", "Serpente das marés", "Приливный змей"}}, 2},
     {{{"Icefang Wolf", "얼음송곳니늑대", "コオリキバオオカミ", "冰牙狼", "冰牙狼", "Loup croc-de-glace", "Lobo colmillo helado",
       "Eiszahnwolf", "Lobo presa-de-gelo", "Ледоклыкий волк"}}, 0},
     {{{"Kraken Whelp", "새끼 크라켄", "コクラーケン", "幼年海妖", "幼年海妖", "Kraken juvénile", "Cría de kraken",
       "Krakenjunges", "Filhote de kraken", "Кракенёнок"}}, 6},
     {{{"Hailstorm Golem", "우박 골렘", "ヒョウゴーレム", "冰雹魔像", "冰雹魔像", "Golem de grêle", "Gólem de granizo",
       "Hagelgolem", "Golem de granizo", "Градовый голем"}}, 4},
     {{{"Tsunamaw", "해일아귀", "ツナミアギト", "海啸巨口", "海嘯巨口", "Tsunagueule", "Tsunafauce", "Tsunamaul",
       "Tsunabocarra", "Цунамипасть"}}, 2},
     {{{"Deepsea Warden", "심해의 파수꾼", "深海の番人", "深海守卫", "深海守衛", "Gardien des grands fonds",
       "Guardián de las profundidades", "Tiefseewächter", "Guardião das profundezas", "Страж глубин"}}, 1},
     {{{"Leviathan Calf", "새끼 리바이어던", "子リヴァイアサン", "幼年利维坦", "幼年利維坦", "Petit léviathan", "Cría de leviatán",
       "Leviathankalb", "Filhote de leviatã", "Детёныш левиафана"}}, 2},
     {{{"Aurora Whale", "오로라 고래", "オーロラクジラ", "极光鲸", "極光鯨", "Baleine aurore", "Ballena aurora",
       "Polarlichtwal", "Baleia-aurora", "Кит северного сияния"}}, 3},
     {{{"Tempest Hydra", "폭풍 히드라", "テンペストヒドラ", "风暴九头蛇", "風暴九頭蛇", "Hydre des tempêtes",
       "Hidra de la tempestad", "Sturmhydra", "Hidra da tempestade", "Штормовая гидра"}}, 2},
     {{{"Ocean Empress", "대양의 여제", "大海の女帝", "海洋女皇", "海洋女皇", "Impératrice des océans",
       "Emperatriz del océano", "Meereskaiserin", "Imperatriz do oceano", "Императрица океана"}}, 3}
    },
    {// nature
     {{{"Budling", "새싹이", "メブキン", "嫩芽灵", "嫩芽靈", "Bourgeonnet", "Brotecito", "Knospling", "Brotinho",
       "Бутончик"}}, 5},
     {{{"Leafhopper", "잎새뛰기", "ハッパトビ", "叶跳虫", "葉跳蟲", "Sautefeuille", "Saltahojas", "Blatthüpfer",
       "Saltafolha", "Листопрыг"}}, 0},
     {{{"Mossbun", "이끼토끼", "コケウサギ", "苔藓兔", "苔蘚兔", "Lapimousse", "Conejomusgo", "Moosmümmel", "Coelhomusgo",
       "Мохокрол"}}, 0},
     {{{"Thornpig", "가시돼지", "トゲブタ", "荆棘猪", "荊棘豬", "Cochépine", "Cerdoespina", "Dornferkel", "Espinhaporco",
       "Шипохрюн"}}, 0},
     {{{"Acornut", "도토리볼", "ドングリン", "橡果仔", "橡果仔", "Glandinou", "Bellotín", "Eichling", "Bolotinha",
       "Желудёныш"}}, 4},
     {{{"Petalfly", "꽃잎나비", "ハナビラチョウ", "花瓣蝶", "花瓣蝶", "Pétalaile", "Petalina", "Blütenfalter", "Petaleta",
       "Лепесточница"}}, 5},
     {{{"Vinelash Drake", "덩굴채찍 드레이크", "ツルムチドレイク", "藤鞭飞龙", "藤鞭飛龍", "Drake fouette-liane",
       "Draco látigo de liana", "Rankenpeitschendrache", "Draco chicote-de-cipó", "Дракон-лозохлёст"}}, 2},
     {{{"Mushcap", "버섯갓", "キノコボウシ", "蘑菇帽", "蘑菇帽", "Champichapeau", "Setasombrero", "Pilzkappe",
       "Cogumelinho", "Грибошляп"}}, 3},
     {{{"Barkbear", "나무껍질곰", "ジュヒグマ", "树皮熊", "樹皮熊", "Ours-écorce", "Osocorteza", "Borkenbär", "Urso-casca",
       "Медведь-кора"}}, 0},
     {{{"Dew Beetle", "이슬딱정벌레", "ツユカブト", "露水甲虫", "露水甲蟲", "Scarabée de rosée", "Escarabajo de rocío",
       "Taukäfer", "Besouro de orvalho", "Росяной жук"}}, 0},
     {{{"Pollen Sprite", "꽃가루 요정", "花粉の精", "花粉精灵", "花粉精靈", "Lutin pollen", "Duende de polen", "Pollenwicht",
       "Duende de pólen", "Пыльцевик"}}, 5},
     {{{"Oakenhorn", "참나무뿔", "カシヅノ", "橡木角", "橡木角", "Cornechêne", "Cuernoroble", "Eichenhorn",
       "Chifre-de-carvalho", "Дуборог"}}, 0},
     {{{"Fernfox", "고사리여우", "シダギツネ", "蕨狐", "蕨狐", "Renfougère", "Zorrohelecho", "Farnfuchs",
       "Raposa-samambaia", "Папоротнолис"}}, 0},
     {{{"Bramblewolf", "가시덤불늑대", "イバラオオカミ", "荆棘狼", "荊棘狼", "Loup des ronces", "Lobo zarza", "Brombeerwolf",
       "Lobo-espinheiro", "Терновый волк"}}, 0},
     {{{"Glade Stag", "숲속 수사슴", "林間の牡鹿", "林间雄鹿", "林間雄鹿", "Cerf des clairières", "Ciervo del claro",
       "Lichtungshirsch", "Cervo da clareira", "Олень прогалины"}}, 0},
     {{{"Root Giant", "뿌리 거인", "根の巨人", "根须巨人", "根鬚巨人", "Géant racine", "Gigante de raíces", "Wurzelriese",
       "Gigante das raízes", "Корневой великан"}}, 4},
     {{{"Willow Nymph", "버들 님프", "ヤナギのニンフ", "柳树宁芙", "柳樹寧芙", "Nymphe du saule", "Ninfa del sauce",
       "Weidennymphe", "Ninfa do salgueiro", "Ивовая нимфа"}}, 3},
     {{{"Canopy Drake", "우듬지 드레이크", "コズエドレイク", "树冠飞龙", "樹冠飛龍", "Drake de la canopée", "Draco del dosel",
       "Baumkronendrache", "Draco do dossel", "Дракон крон"}}, 2},
     {{{"Boulder Bark", "바위껍질", "イワカワジュ", "岩皮树精", "岩皮樹精", "Écorce-rocher", "Corteza roca", "Felsborke",
       "Casca-rochedo", "Каменная кора"}}, 4},
     {{{"Verdant Lion", "신록 사자", "シンリョクライオン", "翠绿雄狮", "翠綠雄獅", "Lion verdoyant", "León verdeante", "Grünlöwe",
       "Leão verdejante", "Изумрудный лев"}}, 0},
     {{{"Bloom Queen", "꽃의 여왕", "花の女王", "繁花女王", "繁花女王", "Reine des fleurs", "Reina floral", "Blütenkönigin",
       "Rainha das flores", "Цветочная королева"}}, 5},
     {{{"Elder Grove", "태고의 숲", "長老樹", "古林长老", "古林長老", "Bosquet ancestral", "Arboleda anciana", "Urhain",
       "Bosque ancião", "Древняя роща"}}, 4},
     {{{"Wildheart Behemoth", "야성의 베히모스", "野生のベヒモス", "野性巨兽", "野性巨獸", "Béhémoth au cœur sauvage",
       "Behemot de corazón salvaje", "Wildherz-Behemoth", "Beemote de coração selvagem",
       "Дикосердый бегемот"}}, 0},
     {{{"Worldroot Titan", "세계수 타이탄", "世界樹の巨神", "世界树泰坦", "世界樹泰坦", "Titan racine-du-monde",
       "Titán raíz del mundo", "Weltwurzeltitan", "Titã raiz-do-mundo", "Титан мирового корня"}}, 4},
     {{{"Gaia Serpent", "가이아 서펜트", "ガイアサーペント", "盖亚巨蛇", "蓋亞巨蛇", "Serpent de Gaïa", "Serpiente de Gea",
       "Gaiaschlange", "Serpente de Gaia", "Змей Геи"}}, 2}
    },
    {// light
     {{{"Glintlet", "반짝이", "キララン", "闪闪灵", "閃閃靈", "Scintillon", "Destellín", "Glitzerling", "Brilhinho",
       "Блестинка"}}, 3},
     {{{"Shinebug", "빛벌레", "ヒカリムシ", "闪光虫", "閃光蟲", "Brillinsecte", "Brillabicho", "Leuchtkäfer",
       "Brilhinseto", "Светожук"}}, 5},
     {{{"Halo Chick", "후광 병아리", "ワッカヒヨコ", "光环雏鸟", "光環雛鳥", "Poussin auréole", "Polluelo halo", "Glorienküken",
       "Pintinho-auréola", "Птенец-нимб"}}, 5},
     {{{"Prism Pup", "프리즘 강아지", "プリズムワンコ", "棱镜幼犬", "稜鏡幼犬", "Chiot prisme", "Cachorro prisma", "Prismawelpe",
       "Filhote-prisma", "Призмощенок"}}, 0},
     {{{"Lumen Moth", "빛나방", "ヒカリガ", "流明蛾", "流明蛾", "Phalène lumen", "Polilla lumen", "Lumenmotte",
       "Mariposa lúmen", "Люменовая моль"}}, 5},
     {{{"Candlewisp", "촛불 도깨비불", "ロウソクダマ", "烛火灵", "燭火靈", "Feu-follet chandelle", "Fuego fatuo de vela",
       "Kerzenirrlicht", "Fogo-fátuo de vela", "Свечной огонёк"}}, 3},
     {{{"Radiant Ram", "광휘 숫양", "カガヤキヒツジ", "光辉公羊", "光輝公羊", "Bélier radieux", "Carnero radiante",
       "Strahlwidder", "Carneiro radiante", "Сияющий баран"}}, 0},
     {{{"Dawnhare", "새벽토끼", "アケボノウサギ", "黎明野兔", "黎明野兔", "Lièvre de l'aube", "Liebre del alba", "Morgenhase",
       "Lebre da aurora", "Рассветный заяц"}}, 0},
     {{{"Brightshell", "빛껍질", "キラコウラ", "亮壳兽", "亮殼獸", "Carapace claire", "Concha brillante", "Glanzpanzer",
       "Casco brilhante", "Светопанцирь"}}, 4},
     {{{"Goldmane Colt", "금빛갈기 망아지", "キンガミコウマ", "金鬃马驹", "金鬃馬駒", "Poulain crinière d'or", "Potro crin dorada",
       "Goldmähnenfohlen", "Potro crina-dourada", "Златогривый жеребёнок"}}, 0},
     {{{"Beacon Owl", "봉화올빼미", "ノロシフクロウ", "烽火鸮", "烽火鴞", "Chouette phare", "Búho faro", "Leuchtfeuereule",
       "Coruja-farol", "Маячная сова"}}, 5},
     {{{"Sol Lynx", "태양 스라소니", "タイヨウヤマネコ", "太阳猞猁", "太陽猞猁", "Lynx solaire", "Lince solar", "Sonnenluchs",
       "Lince solar", "Солнечная рысь"}}, 0},
     {{{"Glowfin", "빛지느러미", "ヒカリヒレ", "荧鳍鱼", "熒鰭魚", "Lueurnageoire", "Aletaluz", "Glühflosse",
       "Barbatana-luz", "Светоплавник"}}, 0},
     {{{"Seraph Hawk", "세라프 매", "セラフホーク", "炽天鹰", "熾天鷹", "Faucon séraphin", "Halcón serafín", "Seraphfalke",
       "Falcão serafim", "Серафимов ястреб"}}, 5},
     {{{"Gilded Lion", "황금 사자", "コンジキライオン", "鎏金雄狮", "鎏金雄獅", "Lion doré", "León dorado", "Vergoldeter Löwe",
       "Leão dourado", "Позолоченный лев"}}, 0},
     {{{"Daybreak Knight", "여명의 기사", "夜明けの騎士", "破晓骑士", "破曉騎士", "Chevalier de l'aurore",
       "Caballero del amanecer", "Ritter des Morgengrauens", "Cavaleiro da alvorada", "Рыцарь зари"}}, 1},
     {{{"Crystal Stag", "수정 수사슴", "スイショウジカ", "水晶雄鹿", "水晶雄鹿", "Cerf de cristal", "Ciervo de cristal",
       "Kristallhirsch", "Cervo de cristal", "Хрустальный олень"}}, 0},
     {{{"Starfall Drake", "유성 드레이크", "リュウセイドレイク", "星陨飞龙", "星隕飛龍", "Drake chute-d'étoiles",
       "Draco estrella fugaz", "Sternfalldrache", "Draco estrela cadente", "Звездопадный дракон"}}, 2},
     {{{"Zenith Golem", "정점 골렘", "テンチョウゴーレム", "天顶魔像", "天頂魔像", "Golem du zénith", "Gólem cenital",
       "Zenitgolem", "Golem do zênite", "Голем зенита"}}, 4},
     {{{"Sunblade Tiger", "태양검 호랑이", "ヒバトラ", "日刃虎", "日刃虎", "Tigre lame-solaire", "Tigre hoja solar",
       "Sonnenklingentiger", "Tigre lâmina-solar", "Тигр солнечного клинка"}}, 0},
     {{{"Sunward Paladin", "태양의 성기사", "太陽の聖騎士", "向阳圣骑士", "向陽聖騎士", "Paladin solaire", "Paladín del sol",
       "Sonnenpaladin", "Paladino do sol", "Солнечный паладин"}}, 1},
     {{{"Solaris Griffin", "솔라리스 그리핀", "ソラリスグリフォン", "日耀狮鹫", "日耀獅鷲", "Griffon solaris", "Grifo solaris",
       "Solarisgreif", "Grifo solaris", "Грифон Соляриса"}}, 5},
     {{{"Celestine Dragon", "천청룡", "天青竜", "天青巨龙", "天青巨龍", "Dragon célestin", "Dragón celestino",
       "Zölestindrache", "Dragão celestino", "Целестиновый дракон"}}, 2},
     {{{"Dawn Archon", "새벽의 집정관", "暁のアルコン", "黎明执政官", "黎明執政官", "Archonte de l'aube", "Arconte del alba",
       "Morgenarchont", "Arconte da aurora", "Архонт рассвета"}}, 1},
     {{{"Radiant Colossus", "광휘의 거상", "光輝のコロッサス", "光辉巨像", "光輝巨像", "Colosse radieux", "Coloso radiante",
       "Strahlender Koloss", "Colosso radiante", "Сияющий колосс"}}, 4}
    },
    {// dark
     {{{"Shadepup", "그늘멍", "カゲワンコ", "影仔犬", "影仔犬", "Ombrechiot", "Cachorrosombra", "Schattenwelpe",
       "Sombrinho", "Тенещенок"}}, 0},
     {{{"Gloomling", "음침이", "ヤミリン", "幽暗灵", "幽暗靈", "Sombrelin", "Lobreguito", "Düsterling", "Lugubrinho",
       "Мрачок"}}, 6},
     {{{"Nightbat", "밤박쥐", "ヨルコウモリ", "夜蝠", "夜蝠", "Chauve-nuit", "Murciénoche", "Nachtflatterer",
       "Morcego-noturno", "Ночнокрыл"}}, 5},
     {{{"Murkfrog", "탁수개구리", "ドロガエル", "浊沼蛙", "濁沼蛙", "Grenouvase", "Ranaturbia", "Trübfrosch", "Rã-turva",
       "Мутная лягушка"}}, 0},
     {{{"Duskrat", "황혼쥐", "ヨイネズミ", "暮色鼠", "暮色鼠", "Rat du crépuscule", "Rata del ocaso", "Dämmerratte",
       "Rato do crepúsculo", "Сумеречная крыса"}}, 0},
     {{{"Hollow Wisp", "공허 도깨비불", "ウツロビ", "空洞鬼火", "空洞鬼火", "Feu-follet creux", "Fuego fatuo hueco",
       "Hohlirrlicht", "Fogo-fátuo oco", "Пустотный огонёк"}}, 6},
     {{{"Nightmare Hound", "악몽 사냥개", "アクムハウンド", "梦魇猎犬", "夢魘獵犬", "Molosse cauchemar", "Sabueso pesadilla",
       "Albtraumhund", "Cão pesadelo", "Кошмарная гончая"}}, 0},
     {{{"Grave Moth", "무덤나방", "ハカバガ", "墓地蛾", "墓地蛾", "Phalène des tombes", "Polilla sepulcral", "Grabmotte",
       "Mariposa tumular", "Могильная моль"}}, 5},
     {{{"Shadow Cat", "그림자 고양이", "カゲネコ", "暗影猫", "暗影貓", "Chat d'ombre", "Gato sombrío", "Schattenkatze",
       "Gato sombrio", "Теневой кот"}}, 0},
     {{{"Bonewing", "뼈날개", "ホネバネ", "骨翼", "骨翼", "Osaile", "Alahueso", "Knochenschwinge", "Asa-de-osso",
       "Костокрыл"}}, 6},
     {{{"Hex Owl", "저주올빼미", "ノロイフクロウ", "咒术鸮", "咒術鴞", "Chouette maléfique", "Búho hechicero", "Hexeneule",
       "Coruja-feitiço", "Сова-ведунья"}}, 5},
     {{{"Void Strider", "공허 보행자", "ヴォイドストライダー", "虚空行者", "虛空行者", "Arpenteur du vide", "Caminante del vacío",
       "Leerenschreiter", "Andarilho do vazio", "Странник пустоты"}}, 1},
     {{{"Crypt Spider", "지하묘지 거미", "ボチグモ", "墓穴蜘蛛", "墓穴蜘蛛", "Araignée des cryptes", "Araña de cripta",
       "Gruftspinne", "Aranha da cripta", "Склеповый паук"}}, 0},
     {{{"Umbral Fox", "암영여우", "アンエイギツネ", "幽影狐", "幽影狐", "Renard ombral", "Zorro umbrío", "Umbrafuchs",
       "Raposa umbral", "Сумрачный лис"}}, 0},
     {{{"Dreadhorn", "공포뿔", "キョウフヅノ", "骇角兽", "駭角獸", "Cornéffroi", "Cuernopavor", "Schreckhorn",
       "Chifre-pavor", "Ужасорог"}}, 0},
     {{{"Phantom Knight", "유령 기사", "幻影騎士", "幻影骑士", "幻影騎士", "Chevalier fantôme", "Caballero fantasma",
       "Phantomritter", "Cavaleiro fantasma", "Призрачный рыцарь"}}, 1},
     {{{"Night Widow", "밤의 과부", "ヨルゴケグモ", "夜寡妇", "夜寡婦", "Veuve de nuit", "Viuda nocturna", "Nachtwitwe",
       "Viúva noturna", "Ночная вдова"}}, 6},
     {{{"Eclipse Drake", "일식 드레이크", "ニッショクドレイク", "日蚀飞龙", "日蝕飛龍", "Drake d'éclipse", "Draco del eclipse",
       "Finsternisdrache", "Draco do eclipse", "Дракон затмения"}}, 2},
     {{{"Obsidian Golem", "흑요석 골렘", "コクヨウゴーレム", "黑曜石魔像", "黑曜石魔像", "Golem d'obsidienne", "Gólem de obsidiana",
       "Obsidiangolem", "Golem de obsidiana", "Обсидиановый голем"}}, 4},
     {{{"Wraith Lord", "망령 군주", "亡霊王", "怨灵领主", "怨靈領主", "Seigneur spectre", "Señor espectral",
       "Gespensterfürst", "Senhor espectral", "Повелитель призраков"}}, 6},
     {{{"Abyssal Fiend", "심연의 마귀", "深淵の魔物", "深渊恶魔", "深淵惡魔", "Démon abyssal", "Demonio abisal",
       "Abgrundunhold", "Demônio abissal", "Демон бездны"}}, 6},
     {{{"Netherwyrm", "명계룡", "冥界竜", "冥界巨龙", "冥界巨龍", "Wyrm du néant", "Sierpe del inframundo",
       "Unterweltwurm", "Serpe do submundo", "Змей преисподней"}}, 2},
     {{{"Midnight Chimera", "한밤의 키메라", "真夜中のキマイラ", "午夜奇美拉", "午夜奇美拉", "Chimère de minuit",
       "Quimera de medianoche", "Mitternachtschimäre", "Quimera da meia-noite", "Полуночная химера"}}, 0},
     {{{"Void Sovereign", "공허의 군주", "虚空の君主", "虚空君王", "虛空君王", "Souverain du vide", "Soberano del vacío",
       "Leerenherrscher", "Soberano do vazio", "Владыка пустоты"}}, 6},
     {{{"Eternal Night", "영원한 밤", "永遠の夜", "永恒之夜", "永恆之夜", "Nuit éternelle", "Noche eterna", "Ewige Nacht",
       "Noite eterna", "Вечная ночь"}}, 3}
    }
};

/// Level-1 attack, HP and defence of each rarity 1 to 7. The common wild monsters of rarity 1 and 2
/// are weak on purpose: they stand in the first stages, where a boss has five times the HP of its
/// kind and the player has one monster and no potions yet. From rarity 3 on each grade is about a
/// third stronger than the one below.
constexpr std::array<int, 8> kBaseAttack = {0, 12, 18, 30, 42, 58, 78, 104};
// Ten times kBaseAttack at every rarity, for example 58 attack and 580 HP at rarity 5. Two
// monsters of one rarity and neutral shape thus need about the same number of undefended hits to
// beat each other at any grade; changing one array alone shifts the length of fights.
constexpr std::array<int, 8> kBaseHp = {0, 120, 180, 300, 420, 580, 780, 1040};
// Grows a little faster than attack. It is a third of the base attack up to rarity 3 (10 against
// 30) and about 43 % of it at rarity 7 (45 against 104), so high grades are sturdier than their HP
// alone suggests.
constexpr std::array<int, 8> kBaseDefence = {0, 4, 6, 10, 15, 22, 32, 45};

// What a type does to the rarity's base numbers. define_monsters applies attack and hp, and
// monster_table applies the rest. The entries of kTypes are filled by position and all fields are
// floats, so a swapped pair of values would still compile.
struct TypeShape {
  // Plain factors: 1.40 for hp turns the rarity 4 base of 420 into 588 before the per-monster
  // variation. The defence factor is applied later, in monster_table, and gets no variation.
  float attack, hp, defence;  // multipliers on the rarity's base
  // The limit of 4 is tested in monster_table after the warrior rule, so a value here is only the
  // starting point. It also decides which of the element's two MM_M_SLASH numbers the monster
  // gets.
  float range;                // attack range; below 4 is melee
  // Smaller is faster, so it has to be read together with the attack factor. A fae does 0.95 / 0.8
  // = 1.19 times the base attack per second, a drake only 1.20 / 1.4 = 0.86 although each of its
  // hits is the stronger one.
  float interval;             // seconds between normal attacks
  // Written unchanged to MM_MS, so all monsters of a type walk at the same speed whatever their
  // rarity.
  float move;                 // walking speed
};
// The row order is the type numbering used in kSeeds and exported as MM_TYPE. Inserting a row in
// the middle would give every later type the wrong shape; a new type belongs at the end, with the
// array size raised to match.
constexpr TypeShape kTypes[7] = {
    {1.00f, 1.00f, 1.00f, 2.8f, 1.0f, 2.4f},  // beast: the all-rounder
    {1.15f, 0.95f, 1.10f, 2.5f, 1.1f, 2.2f},  // warrior: hits hard up close (every other one shoots)
    {1.20f, 1.15f, 1.00f, 5.5f, 1.4f, 1.8f},  // drake: strong and slow, breathes from range
    {1.10f, 0.80f, 0.80f, 6.5f, 1.2f, 2.0f},  // spirit: fragile long-range caster
    {0.80f, 1.40f, 1.50f, 2.2f, 1.5f, 1.5f},  // golem: the wall
    {0.95f, 0.85f, 0.80f, 6.0f, 0.8f, 2.8f},  // fae: quick ranged pecks
    {1.10f, 0.90f, 0.90f, 5.0f, 1.0f, 2.2f},  // wraith: mid-range curses
};

/// Skill damage in percent of attack, by rarity.
constexpr std::array<int, 8> kSkillValue = {0, 150, 170, 200, 240, 280, 330, 400};

/// Each element's eight skills, weakest first: name and the condition it inflicts (0 none).
struct SkillSeed {
  // Registered in all languages under the skill's name id by skill_table; the EN string is also
  // written as plain text to S_NAME_STRING.
  Term name;
  // An index into kConditions, so it must stay within 0 to 50. It reaches two tables: SP_INDEX of
  // the skill and MM_SKILL_SP_INDEX of each monster that uses the skill. It also selects the
  // wording of the description and the duration in SP_TIME.
  int condition;
  // True means the skill hits a wide area instead of one foe. The flag drives three outputs in
  // skill_table that must agree: the description text, S_TYPE (1 for area, 0 for single) and the
  // word in S_ETC.
  bool area;
};
// The outer index is element - 1 and the inner one tier - 1. Rarity and damage are not stored here
// but follow from the tier through kTierRarity and kSkillValue, so swapping two skills of an
// element also swaps their strength and the monsters that own them.
constexpr SkillSeed kSkills[5][8] = {
    {// fire
     {{{"Ember Toss", "불씨 던지기", "火の粉投げ", "余烬投掷", "餘燼投擲", "Jet de braises", "Lanzamiento de brasas",
       "Glutwurf", "Arremesso de brasas", "Бросок углей"}}, 0, false},
     {{{"Flame Burst", "화염 폭발", "フレイムバースト", "烈焰爆发", "烈焰爆發", "Explosion de flammes", "Estallido de llamas",
       "Flammenstoß", "Explosão de chamas", "Взрыв пламени"}}, 3, true},
     {{{"Scorching Fang", "작열의 송곳니", "灼熱の牙", "灼热之牙", "灼熱之牙", "Croc brûlant", "Colmillo abrasador",
       "Sengender Fang", "Presa escaldante", "Палящий клык"}}, 3, false},
     {{{"Blaze Rush", "화염 돌진", "ブレイズラッシュ", "烈焰突进", "烈焰突進", "Ruée ardente", "Embestida ardiente",
       "Lodernder Ansturm", "Investida flamejante", "Огненный натиск"}}, 16, false},
     {{{"Magma Wave", "마그마 파도", "マグマウェーブ", "熔岩波", "熔岩波", "Vague de magma", "Ola de magma", "Magmawelle",
       "Onda de magma", "Волна магмы"}}, 6, true},
     {{{"Inferno Pillar", "업화의 기둥", "業火の柱", "炼狱火柱", "煉獄火柱", "Pilier infernal", "Pilar infernal",
       "Höllensäule", "Pilar infernal", "Столп преисподней"}}, 3, true},
     {{{"Solar Flare", "태양 플레어", "ソーラーフレア", "太阳耀斑", "太陽耀斑", "Éruption solaire", "Llamarada solar",
       "Sonneneruption", "Erupção solar", "Солнечная вспышка"}}, 15, true},
     {{{"Phoenix Dive", "불사조 강하", "フェニックスダイブ", "凤凰俯冲", "鳳凰俯衝", "Piqué du phénix", "Picado del fénix",
       "Phönixsturz", "Mergulho da fênix", "Пике феникса"}}, 1, true}
    },
    {// water
     {{{"Bubble Shot", "거품 발사", "バブルショット", "泡泡射击", "泡泡射擊", "Tir de bulles", "Disparo de burbujas",
       "Blasenschuss", "Disparo de bolhas", "Пузырный выстрел"}}, 0, false},
     {{{"Tide Slam", "파도 강타", "タイドスラム", "潮汐猛击", "潮汐猛擊", "Coup de marée", "Golpe de marea", "Gezeitenschlag",
       "Golpe da maré", "Удар прилива"}}, 10, true},
     {{{"Frost Bite", "서리 물기", "フロストバイト", "冰霜噬咬", "冰霜噬咬", "Morsure de givre", "Mordisco helado", "Frostbiss",
       "Mordida gélida", "Морозный укус"}}, 2, false},
     {{{"Hail Barrage", "우박 세례", "ヘイルバラージ", "冰雹弹幕", "冰雹彈幕", "Déluge de grêle", "Andanada de granizo",
       "Hagelsalve", "Rajada de granizo", "Град ударов"}}, 10, true},
     {{{"Whirlpool", "소용돌이", "渦潮", "漩涡", "漩渦", "Tourbillon", "Remolino", "Strudel", "Redemoinho",
       "Водоворот"}}, 6, true},
     {{{"Glacial Spike", "빙하 가시", "氷河の棘", "冰川尖刺", "冰川尖刺", "Pic glaciaire", "Púa glacial", "Gletscherdorn",
       "Espinho glacial", "Ледяной шип"}}, 2, false},
     {{{"Tsunami", "쓰나미", "津波", "海啸", "海嘯", "Tsunami", "Tsunami", "Tsunami", "Tsunami", "Цунами"}}, 21, true},
     {{{"Abyssal Surge", "심연의 격류", "深淵の奔流", "深渊狂潮", "深淵狂潮", "Déferlante abyssale", "Oleada abisal",
       "Abgrundwoge", "Onda abissal", "Вал бездны"}}, 2, true}
    },
    {// nature
     {{{"Leaf Dart", "잎사귀 다트", "リーフダート", "叶片飞镖", "葉片飛鏢", "Fléchette de feuille", "Dardo de hoja",
       "Blattpfeil", "Dardo de folha", "Листовой дротик"}}, 0, false},
     {{{"Thorn Volley", "가시 연사", "ソーンボレー", "荆棘齐射", "荊棘齊射", "Volée d'épines", "Andanada de espinas",
       "Dornensalve", "Saraivada de espinhos", "Залп шипов"}}, 8, true},
     {{{"Spore Cloud", "포자 구름", "胞子の雲", "孢子云", "孢子云", "Nuage de spores", "Nube de esporas", "Sporenwolke",
       "Nuvem de esporos", "Облако спор"}}, 8, true},
     {{{"Root Snare", "뿌리 속박", "根の罠", "根须缠绕", "根鬚纏繞", "Piège de racines", "Trampa de raíces", "Wurzelfalle",
       "Armadilha de raízes", "Корневая ловушка"}}, 13, false},
     {{{"Bramble Charge", "가시덤불 돌격", "イバラの突撃", "荆棘冲锋", "荊棘衝鋒", "Charge des ronces", "Carga de zarzas",
       "Dornenansturm", "Investida de espinheiros", "Терновый рывок"}}, 6, false},
     {{{"Petal Storm", "꽃잎 폭풍", "花びらの嵐", "花瓣风暴", "花瓣風暴", "Tempête de pétales", "Tormenta de pétalos",
       "Blütensturm", "Tempestade de pétalas", "Буря лепестков"}}, 9, true},
     {{{"Sap Drain", "수액 흡수", "樹液吸収", "汲取树液", "汲取樹液", "Absorption de sève", "Drenaje de savia", "Saftentzug",
       "Dreno de seiva", "Высасывание сока"}}, 22, false},
     {{{"Gaia Quake", "가이아 지진", "ガイアクエイク", "盖亚震", "蓋亞震", "Séisme de Gaïa", "Terremoto de Gea", "Gaiabeben",
       "Terremoto de Gaia", "Землетрясение Геи"}}, 13, true}
    },
    {// light
     {{{"Glint Shot", "섬광탄", "グリントショット", "闪光射击", "閃光射擊", "Tir scintillant", "Disparo destellante",
       "Glitzerschuss", "Disparo cintilante", "Сверкающий выстрел"}}, 0, false},
     {{{"Radiant Beam", "광휘 광선", "レディアントビーム", "光辉射线", "光輝射線", "Rayon radieux", "Rayo radiante",
       "Strahlenstrahl", "Raio radiante", "Сияющий луч"}}, 4, false},
     {{{"Prism Lance", "프리즘 창", "プリズムランス", "棱镜长枪", "稜鏡長槍", "Lance prismatique", "Lanza prismática",
       "Prismalanze", "Lança prismática", "Призменное копьё"}}, 11, false},
     {{{"Halo Burst", "후광 폭발", "ヘイローバースト", "光环爆发", "光環爆發", "Explosion d'auréole", "Estallido de halo",
       "Heiligenscheinstoß", "Explosão de auréola", "Взрыв нимба"}}, 5, true},
     {{{"Sun Strike", "태양 강타", "サンストライク", "烈日打击", "烈日打擊", "Frappe solaire", "Golpe solar", "Sonnenschlag",
       "Golpe solar", "Солнечный удар"}}, 14, false},
     {{{"Dawn Nova", "새벽 신성", "ドーンノヴァ", "黎明新星", "黎明新星", "Nova de l'aube", "Nova del alba", "Morgennova",
       "Nova da aurora", "Нова рассвета"}}, 4, true},
     {{{"Heaven Edge", "천상의 칼날", "天の刃", "天堂之刃", "天堂之刃", "Lame céleste", "Filo celestial", "Himmelsschneide",
       "Gume celestial", "Небесное лезвие"}}, 17, true},
     {{{"Starfall", "별똥별", "スターフォール", "星陨", "星隕", "Chute d'étoiles", "Lluvia de estrellas", "Sternenfall",
       "Chuva de estrelas", "Звездопад"}}, 1, true}
    },
    {// dark
     {{{"Shade Claw", "그늘 발톱", "シェイドクロー", "暗影之爪", "暗影之爪", "Griffe d'ombre", "Garra umbría", "Schattenklaue",
       "Garra sombria", "Теневой коготь"}}, 0, false},
     {{{"Night Fang", "밤의 송곳니", "夜の牙", "夜之牙", "夜之牙", "Croc nocturne", "Colmillo nocturno", "Nachtfang",
       "Presa noturna", "Ночной клык"}}, 7, false},
     {{{"Hex Bolt", "저주탄", "ヘックスボルト", "咒术飞弹", "咒術飛彈", "Trait maléfique", "Rayo maldito", "Fluchblitz",
       "Raio maldito", "Проклятая стрела"}}, 9, false},
     {{{"Gloom Pulse", "음울한 파동", "陰鬱の波動", "阴郁脉冲", "陰鬱脈衝", "Pulsation lugubre", "Pulso sombrío", "Düsterpuls",
       "Pulso sombrio", "Мрачный импульс"}}, 15, true},
     {{{"Blinding Mist", "실명의 안개", "目くらましの霧", "致盲迷雾", "致盲迷霧", "Brume aveuglante", "Niebla cegadora",
       "Blendnebel", "Névoa ofuscante", "Ослепляющий туман"}}, 11, true},
     {{{"Soul Rend", "영혼 찢기", "ソウルレンド", "灵魂撕裂", "靈魂撕裂", "Déchirure d'âme", "Desgarro de alma", "Seelenriss",
       "Dilacerar alma", "Разрыв души"}}, 7, true},
     {{{"Life Siphon", "생명 흡수", "ライフサイフォン", "生命虹吸", "生命虹吸", "Siphon de vie", "Sifón vital", "Lebenssog",
       "Sifão de vida", "Вытягивание жизни"}}, 22, false},
     {{{"Oblivion", "망각", "オブリビオン", "湮灭", "湮滅", "Oubli", "Olvido", "Vergessen", "Esquecimento", "Забвение"}},
       18, true}
    }
};

/// A skill's description: whom it hits, and the condition it may inflict ("{}").
struct SkillInfo {
  // The names pair up: the last two are the first two with a condition added. kSkillInfo fills
  // them by position, and since all four have the same type, a changed order here would silently
  // attach the wrong sentences to the skills.
  Term area, single, area_condition, single_condition;
};
// The two condition sentences need the "{}" in every language, because skill_table puts the
// condition's name there and the name would be lost in a language without it. The two plain
// sentences carry no placeholder, since they are chosen only when the skill has no condition.
constexpr SkillInfo kSkillInfo = {
    {{"Hits every foe in a wide area", "넓은 범위의 모든 적을 공격합니다", "広範囲の敵すべてを攻撃する",
      "攻击大范围内的所有敌人", "攻擊大範圍內的所有敵人", "Frappe tous les ennemis dans une large zone",
      "Golpea a todos los enemigos en un área amplia", "Trifft alle Gegner in einem weiten Bereich",
      "Atinge todos os inimigos em uma área ampla", "Поражает всех врагов на большой площади"}},
    {{"Strikes one foe with great force", "적 하나에게 강력한 일격을 가합니다", "敵1体に強烈な一撃を与える",
      "对单个敌人造成强力一击", "對單個敵人造成強力一擊", "Frappe un ennemi avec une grande force",
      "Golpea a un enemigo con gran fuerza", "Trifft einen Gegner mit großer Wucht",
      "Atinge um inimigo com grande força", "Наносит одному врагу мощный удар"}},
    {{"Hits every foe in a wide area and may inflict {}", "넓은 범위의 모든 적을 공격하며 {} 효과를 걸 수 있습니다",
      "広範囲の敵すべてを攻撃し、{}状態にすることがある", "攻击大范围内的所有敌人，并可能施加{}",
      "攻擊大範圍內的所有敵人，並可能施加{}", "Frappe tous les ennemis dans une large zone et peut infliger l'effet {}",
      "Golpea a todos los enemigos en un área amplia y puede causar el efecto {}",
      "Trifft alle Gegner in einem weiten Bereich und kann {} auslösen",
      "Atinge todos os inimigos em uma área ampla e pode causar o efeito {}",
      "Поражает всех врагов на большой площади и может наложить эффект «{}»"}},
    {{"Strikes one foe with great force and may inflict {}", "적 하나에게 강력한 일격을 가하며 {} 효과를 걸 수 있습니다",
      "敵1体に強烈な一撃を与え、{}状態にすることがある", "对单个敌人造成强力一击，并可能施加{}",
      "對單個敵人造成強力一擊，並可能施加{}", "Frappe un ennemi avec une grande force et peut infliger l'effet {}",
      "Golpea a un enemigo con gran fuerza y puede causar el efecto {}",
      "Trifft einen Gegner mit großer Wucht und kann {} auslösen",
      "Atinge um inimigo com grande força e pode causar o efeito {}",
      "Наносит одному врагу мощный удар и может наложить эффект «{}»"}},
};

/// The condition a monster's normal attacks may inflict, by element (from rarity 3 on).
constexpr std::array<int, 6> kNormalAttackCondition = {0, 3, 10, 8, 4, 7};

/// Skill tier 1 to 8 of a monster: one tier per rarity, rarity 4 splitting over tiers 4 and 5.
int skill_tier(int rare, int slot) {
  // Together with kTierRarity this has to round-trip: the tier chosen for a rarity must map back
  // to that same rarity. Rarity 5 gives tier 6, and kTierRarity[6] is 5. That is why a monster's
  // MM_SKILL_VALUE equals the DAMAGE_VALUE of the skill it points to.
  switch (rare) {
    case 1: return 1;
    case 2: return 2;
    case 3: return 3;
    // There are seven rarities but eight skills per element, so rarity 4 covers two of them by the
    // parity of the slot. Its slots are 12, 14, 15, 16 and 17: the even ones take tier 4, while 15
    // and 17 take tier 5. If kSlotRarity left only even slots at rarity 4, no monster would carry
    // a tier 5 skill.
    case 4: return slot % 2 == 0 ? 4 : 5;
    case 5: return 6;
    case 6: return 7;
    // Covers rarity 7 and also any value outside 1 to 6, so the result stays within 1 to 8 and can
    // be used as tier - 1 in kSkills without a further check.
    default: return 8;
  }
}

// Numbers the skills 1 to 40 without gaps: element 1 has 1 to 8, element 2 has 9 to 16, and
// element 5 ends at 40. Element 2, tier 3 gives 8 * 1 + 3 = 11. monster_table and skill_table both
// call this, which is what makes MM_SKILL_INDEX point to the right row of csv_skill.
int skill_index(int element, int tier) { return 8 * (element - 1) + tier; }

/// Rarity of skill tier 1 to 8.
constexpr std::array<int, 9> kTierRarity = {0, 1, 2, 3, 4, 4, 5, 6, 7};

/// Duration in seconds of each condition 1 to 50 (debuffs short, buffs longer).
float condition_duration(int c);

/// The taming key: three to five fruit throws of fruits 1 and 2 (three of each are in stock), spelled
/// from the monster index so that every monster has its own order.
int taming_key(int m) {
  // The length follows m % 3, so neighbouring monsters differ in it: m = 3 has three throws, m = 4
  // four and m = 5 five. It must stay below six, the total stock of both fruits, or the swaps
  // below could run out of both kinds.
  const int length = 3 + m % 3;
  // How many of each fruit the key has used so far, needed to keep it within the stock of three
  // each. Without these counts a player could be asked for a fourth fruit of a kind that is not in
  // stock.
  int ones = 0, twos = 0, key = 0;
  for (int i = 0; i < length; ++i) {
    // Reads the bits of m from the lowest up, one per throw: a 0 bit means fruit 1 and a 1 bit
    // means fruit 2. For m = 3 the bits are 1, 1, 0, which spells 221.
    int fruit = ((m >> i) & 1) + 1;
    // Swaps in the other fruit once three of the first are used. For m = 16 the length is 4 and
    // the four lowest bits are all 0, so three throws of fruit 1 are followed by a 2 and the key
    // is 1112.
    if (fruit == 1 && ones == 3) fruit = 2;
    // The mirror case: m = 31 has length 4 and only 1 bits, giving 2221. This check cannot undo
    // the swap above it, because that would need three of both fruits used already, and the loop
    // makes at most five throws.
    if (fruit == 2 && twos == 3) fruit = 1;
    (fruit == 1 ? ones : twos)++;
    // Appends the throw as a decimal digit, so the first throw is the leftmost digit. Since the
    // digits are only 1 and 2, no leading zero can get lost and the number of digits is the number
    // of throws.
    key = key * 10 + fruit;
  }
  // Traced for m = 2: the length is 5 and the bits are 0, 1, 0, 0, 0. The first four throws are 1,
  // 2, 1, 1; the fifth would be fruit 1 again, but three are used, so it becomes 2 and the key is
  // 12112.
  return key;
}

/// A small per-monster variation (-4 % to +4 %) so that monsters of one rarity and type differ.
float variation(int m) { return 1.0f + 0.02f * static_cast<float>((m * 7) % 5 - 2); }

// The texts only; the numbers that belong to a condition live in condition_duration and in the
// switches of condition_table, keyed by the index in kConditions. Reordering the array would leave
// those numbers attached to other conditions, and the indices stored in kSkills and
// kNormalAttackCondition would point to the wrong ones.
struct ConditionSeed {
  // Besides being the label of the condition, this is inserted into skill descriptions in place of
  // "{}", so it has to read well in the middle of a sentence in each language.
  Term name;
  // Describes the effect in words and is not built from the factors in condition_table. Some texts
  // name an amount, such as half speed for condition 10 or halved defence for 15, so a change to
  // those factors needs new wording in every language.
  Term info;
};

// Conditions by number: 1 to 25 harm, 26 to 49 help; 50 is the quiet blessing of the lobby.
constexpr ConditionSeed kConditions[51] = {
    {},
    {{{"Stun", "기절", "スタン", "眩晕", "眩暈", "Étourdissement", "Aturdimiento", "Betäubung", "Atordoamento",
      "Оглушение"}},
     {{"Can neither move nor attack nor use skills", "이동도 공격도 스킬 사용도 할 수 없습니다", "移動・攻撃・スキル使用ができない",
       "无法移动、攻击或使用技能", "無法移動、攻擊或使用技能", "Ne peut ni se déplacer ni attaquer ni utiliser de compétence",
       "No puede moverse ni atacar ni usar habilidades",
       "Kann sich weder bewegen noch angreifen noch Fertigkeiten einsetzen",
       "Não pode se mover nem atacar nem usar habilidades",
       "Не может двигаться и атаковать и не применяет навыки"}}},
    {{{"Freeze", "빙결", "凍結", "冰冻", "冰凍", "Gel", "Congelación", "Frost", "Congelamento", "Заморозка"}},
     {{"Frozen in place and takes extra damage from hits", "제자리에 얼어붙고 공격을 받으면 추가 피해를 입습니다",
       "その場で凍りつき、被弾時に追加ダメージを受ける", "被冻结在原地，受到攻击时承受额外伤害", "被凍結在原地，受到攻擊時承受額外傷害",
       "Gelé sur place et subit des dégâts accrus à chaque coup",
       "Queda congelado en el sitio y recibe daño adicional de los golpes",
       "Friert fest und erleidet durch Treffer zusätzlichen Schaden",
       "Fica congelado no lugar e sofre dano extra dos golpes",
       "Застывает на месте и получает дополнительный урон от ударов"}}},
    {{{"Burn", "화상", "火傷", "灼烧", "灼燒", "Brûlure", "Quemadura", "Verbrennung", "Queimadura", "Ожог"}},
     {{"Flames burn away a share of current HP every second", "불꽃이 매초 현재 HP의 일부를 태웁니다", "炎が毎秒、現在HPの一部を焼き払う",
       "火焰每秒烧掉一部分当前HP", "火焰每秒燒掉一部分當前HP", "Les flammes consument une part des PV actuels chaque seconde",
       "Las llamas consumen una parte de los PS actuales cada segundo",
       "Flammen verbrennen jede Sekunde einen Teil der aktuellen LP",
       "As chamas consomem parte do PV atual a cada segundo",
       "Пламя каждую секунду сжигает часть текущего ОЗ"}}},
    {{{"Shock", "감전", "感電", "感电", "感電", "Choc", "Descarga", "Schock", "Choque", "Шок"}},
     {{"Takes extra damage from every hit", "모든 공격에 추가 피해를 입습니다", "すべての攻撃から追加ダメージを受ける", "每次受击都承受额外伤害",
       "每次受擊都承受額外傷害", "Subit des dégâts accrus à chaque coup", "Recibe daño adicional de cada golpe",
       "Erleidet durch jeden Treffer zusätzlichen Schaden", "Sofre dano extra de cada golpe",
       "Получает дополнительный урон от каждого удара"}}},
    {{{"Paralysis", "마비", "麻痺", "麻痹", "麻痺", "Paralysie", "Parálisis", "Lähmung", "Paralisia", "Паралич"}},
     {{"Moves and attacks slower and takes extra damage from hits", "이동과 공격이 느려지고 공격을 받으면 추가 피해를 입습니다",
       "移動と攻撃が遅くなり、被弾時に追加ダメージを受ける", "移动和攻击变慢，受到攻击时承受额外伤害", "移動和攻擊變慢，受到攻擊時承受額外傷害",
       "Se déplace et attaque plus lentement et subit des dégâts accrus à chaque coup",
       "Se mueve y ataca más despacio y recibe daño adicional de los golpes",
       "Bewegt sich und greift langsamer an und erleidet durch Treffer zusätzlichen Schaden",
       "Move-se e ataca mais devagar e sofre dano extra dos golpes",
       "Медленнее двигается и атакует и получает дополнительный урон от ударов"}}},
    {{{"Knockback", "넉백", "ノックバック", "击退", "擊退", "Recul", "Retroceso", "Rückstoß", "Repulsão",
      "Отбрасывание"}},
     {{"Is thrown back and stops for a moment", "뒤로 밀려나 잠시 멈춥니다", "後ろに吹き飛ばされ、一瞬止まる", "被击退并短暂停顿", "被擊退並短暫停頓",
       "Est repoussé et s'arrête un instant", "Sale despedido hacia atrás y se detiene un momento",
       "Wird zurückgeworfen und hält kurz inne", "É arremessado para trás e para por um instante",
       "Отлетает назад и на миг замирает"}}},
    {{{"Bleed", "출혈", "出血", "流血", "流血", "Saignement", "Sangrado", "Blutung", "Sangramento", "Кровотечение"}},
     {{"Loses HP every second and takes extra damage from hits", "매초 HP를 잃고 공격을 받으면 추가 피해를 입습니다",
       "毎秒HPを失い、被弾時に追加ダメージを受ける", "每秒损失HP，受到攻击时承受额外伤害", "每秒損失HP，受到攻擊時承受額外傷害",
       "Perd des PV chaque seconde et subit des dégâts accrus à chaque coup",
       "Pierde PS cada segundo y recibe daño adicional de los golpes",
       "Verliert jede Sekunde LP und erleidet durch Treffer zusätzlichen Schaden",
       "Perde PV a cada segundo e sofre dano extra dos golpes",
       "Теряет ОЗ каждую секунду и получает дополнительный урон от ударов"}}},
    {{{"Poison", "중독", "毒", "中毒", "中毒", "Poison", "Veneno", "Gift", "Veneno", "Отравление"}},
     {{"Poison eats away a share of current HP every second", "독이 매초 현재 HP의 일부를 갉아먹습니다", "毒が毎秒、現在HPの一部を蝕む",
       "毒素每秒侵蚀一部分当前HP", "毒素每秒侵蝕一部分當前HP", "Le poison ronge une part des PV actuels chaque seconde",
       "El veneno consume una parte de los PS actuales cada segundo",
       "Gift zehrt jede Sekunde einen Teil der aktuellen LP auf",
       "O veneno corrói parte do PV atual a cada segundo", "Яд каждую секунду разъедает часть текущего ОЗ"}}},
    {{{"Venom", "맹독", "猛毒", "剧毒", "劇毒", "Venin", "Ponzoña", "Toxin", "Peçonha", "Сильный яд"}},
     {{"Venom eats away a large share of current HP every second", "맹독이 매초 현재 HP의 큰 부분을 갉아먹습니다",
       "猛毒が毎秒、現在HPの大部分を蝕む", "剧毒每秒侵蚀大量当前HP", "劇毒每秒侵蝕大量當前HP",
       "Le venin ronge une grande part des PV actuels chaque seconde",
       "La ponzoña consume una gran parte de los PS actuales cada segundo",
       "Toxin zehrt jede Sekunde einen großen Teil der aktuellen LP auf",
       "A peçonha corrói grande parte do PV atual a cada segundo",
       "Сильный яд каждую секунду разъедает большую часть текущего ОЗ"}}},
    {{{"Slow", "둔화", "スロウ", "减速", "減速", "Lenteur", "Lentitud", "Verlangsamung", "Lentidão", "Замедление"}},
     {{"Moves and attacks at half speed", "절반 속도로 이동하고 공격합니다", "移動と攻撃が半分の速さになる", "移动和攻击速度减半", "移動和攻擊速度減半",
       "Se déplace et attaque à vitesse réduite de moitié", "Se mueve y ataca a la mitad de velocidad",
       "Bewegt sich und greift mit halber Geschwindigkeit an", "Move-se e ataca na metade da velocidade",
       "Двигается и атакует вдвое медленнее"}}},
    {{{"Blind", "실명", "暗闇", "致盲", "致盲", "Cécité", "Ceguera", "Blindheit", "Cegueira", "Слепота"}},
     {{"Cannot move and charges skills at half speed", "이동할 수 없고 스킬 충전 속도가 절반이 됩니다",
       "移動できず、スキルのチャージが半分の速さになる", "无法移动，技能充能速度减半", "無法移動，技能充能速度減半",
       "Ne peut pas se déplacer et charge ses compétences deux fois moins vite",
       "No puede moverse y carga las habilidades a la mitad de velocidad",
       "Kann sich nicht bewegen und lädt Fertigkeiten mit halber Geschwindigkeit",
       "Não pode se mover e carrega habilidades na metade da velocidade",
       "Не может двигаться и вдвое медленнее заряжает навыки"}}},
    {{{"Curse", "저주", "呪い", "诅咒", "詛咒", "Malédiction", "Maldición", "Fluch", "Maldição", "Проклятие"}},
     {{"A dark mark without further harm", "다른 해는 없는 어두운 표식입니다", "それ以上の害はない闇の印", "只是一道黑暗印记，没有其他害处",
       "只是一道黑暗印記，沒有其他害處", "Une marque sombre sans autre effet néfaste", "Una marca oscura sin más daño",
       "Ein dunkles Mal ohne weiteren Schaden", "Uma marca sombria sem outro mal",
       "Тёмная метка без иного вреда"}}},
    {{{"Sleep", "수면", "睡眠", "睡眠", "睡眠", "Sommeil", "Sueño", "Schlaf", "Sono", "Сон"}},
     {{"Cannot act and takes heavy extra damage from hits", "행동할 수 없고 공격을 받으면 큰 추가 피해를 입습니다",
       "行動できず、被弾時に大きな追加ダメージを受ける", "无法行动，受到攻击时承受大量额外伤害", "無法行動，受到攻擊時承受大量額外傷害",
       "Ne peut pas agir et subit de lourds dégâts accrus à chaque coup",
       "No puede actuar y recibe mucho daño adicional de los golpes",
       "Kann nicht handeln und erleidet durch Treffer viel zusätzlichen Schaden",
       "Não pode agir e sofre muito dano extra dos golpes",
       "Не может действовать и получает большой дополнительный урон от ударов"}}},
    {{{"Marked", "표적", "マーク", "标记", "標記", "Marqué", "Marcado", "Markiert", "Marcado", "Метка"}},
     {{"Takes extra damage from every hit", "모든 공격에 추가 피해를 입습니다", "すべての攻撃から追加ダメージを受ける", "每次受击都承受额外伤害",
       "每次受擊都承受額外傷害", "Subit des dégâts accrus à chaque coup", "Recibe daño adicional de cada golpe",
       "Erleidet durch jeden Treffer zusätzlichen Schaden", "Sofre dano extra de cada golpe",
       "Получает дополнительный урон от каждого удара"}}},
    {{{"Armor Break", "방어 파괴", "防御破壊", "破甲", "破甲", "Brise-armure", "Rompearmaduras", "Rüstungsbruch",
      "Quebra-armadura", "Пробитие брони"}},
     {{"Defence is halved", "방어력이 절반이 됩니다", "防御力が半減する", "防御减半", "防禦減半", "La défense est réduite de moitié",
       "La defensa se reduce a la mitad", "Die Verteidigung wird halbiert", "A defesa é reduzida à metade",
       "Защита уменьшается вдвое"}}},
    {{{"Weaken", "약화", "弱体化", "虚弱", "虛弱", "Affaiblissement", "Debilitación", "Schwächung", "Enfraquecimento",
      "Ослабление"}},
     {{"Deals less damage with normal attacks", "일반 공격의 피해가 줄어듭니다", "通常攻撃のダメージが下がる", "普通攻击造成的伤害降低",
       "普通攻擊造成的傷害降低", "Inflige moins de dégâts avec ses attaques normales",
       "Inflige menos daño con los ataques normales", "Verursacht mit normalen Angriffen weniger Schaden",
       "Causa menos dano com ataques normais", "Наносит меньше урона обычными атаками"}}},
    {{{"Dispel", "해제", "解除", "驱散", "驅散", "Dissipation", "Disipación", "Bannung", "Dissipação",
      "Развеивание"}},
     {{"Loses every helpful effect", "모든 이로운 효과를 잃습니다", "すべての有利な効果を失う", "失去所有增益效果", "失去所有增益效果",
       "Perd tous ses effets bénéfiques", "Pierde todos los efectos beneficiosos",
       "Verliert alle hilfreichen Effekte", "Perde todos os efeitos benéficos",
       "Теряет все полезные эффекты"}}},
    {{{"Seal", "봉인", "封印", "封印", "封印", "Sceau", "Sello", "Siegel", "Selo", "Печать"}},
     {{"Cannot receive helpful effects", "이로운 효과를 받을 수 없습니다", "有利な効果を受けられない", "无法获得增益效果", "無法獲得增益效果",
       "Ne peut pas recevoir d'effets bénéfiques", "No puede recibir efectos beneficiosos",
       "Kann keine hilfreichen Effekte erhalten", "Não pode receber efeitos benéficos",
       "Не может получать полезные эффекты"}}},
    {{{"Gloom", "침울", "陰鬱", "阴郁", "陰鬱", "Morosité", "Pesadumbre", "Trübsal", "Melancolia", "Уныние"}},
     {{"A heavy shadow without further harm", "다른 해는 없는 무거운 그림자입니다", "それ以上の害はない重い影", "只是一片沉重的阴影，没有其他害处",
       "只是一片沉重的陰影，沒有其他害處", "Une ombre pesante sans autre effet néfaste", "Una sombra pesada sin más daño",
       "Ein schwerer Schatten ohne weiteren Schaden", "Uma sombra pesada sem outro mal",
       "Тяжёлая тень без иного вреда"}}},
    {{{"Dread", "공포", "恐怖", "恐惧", "恐懼", "Effroi", "Pavor", "Grauen", "Pavor", "Страх"}},
     {{"A shiver of fear without further harm", "다른 해는 없는 공포의 전율입니다", "それ以上の害はない恐怖の震え", "只是一阵恐惧的战栗，没有其他害处",
       "只是一陣恐懼的戰慄，沒有其他害處", "Un frisson de peur sans autre effet néfaste",
       "Un escalofrío de miedo sin más daño", "Ein Schauder der Angst ohne weiteren Schaden",
       "Um arrepio de medo sem outro mal", "Дрожь страха без иного вреда"}}},
    {{{"Drain Focus", "집중 흡수", "集中吸収", "专注流失", "專注流失", "Drain de concentration", "Drenaje de concentración",
      "Fokusentzug", "Dreno de foco", "Истощение концентрации"}},
     {{"Loses part of the skill gauge", "스킬 게이지의 일부를 잃습니다", "スキルゲージの一部を失う", "损失部分技能槽", "損失部分技能槽",
       "Perd une partie de la jauge de compétence", "Pierde parte de la barra de habilidad",
       "Verliert einen Teil der Fertigkeitsleiste", "Perde parte da barra de habilidade",
       "Теряет часть шкалы навыка"}}},
    {{{"Life Steal", "생명력 흡수", "ライフスティール", "生命偷取", "生命偷取", "Vol de vie", "Robo de vida", "Lebensraub",
      "Roubo de vida", "Похищение жизни"}},
     {{"Its attacker drinks back part of its own HP", "공격자가 자신의 HP 일부를 되찾습니다", "攻撃者が自身のHPの一部を吸い戻す",
       "攻击者会吸回自身的部分HP", "攻擊者會吸回自身的部分HP", "Son attaquant récupère une partie de ses propres PV",
       "Su atacante recupera parte de sus propios PS",
       "Sein Angreifer holt sich einen Teil der eigenen LP zurück",
       "Seu atacante recupera parte do próprio PV", "Атакующий возвращает себе часть своих ОЗ"}}},
    {{{"Taunt", "도발", "挑発", "嘲讽", "嘲諷", "Provocation", "Provocación", "Spott", "Provocação", "Провокация"}},
     {{"Goaded by the foe without further harm", "다른 해는 없이 적에게 도발당한 상태입니다", "それ以上の害はない敵の挑発", "被敌人挑衅，没有其他害处",
       "被敵人挑釁，沒有其他害處", "Provoqué par l'ennemi sans autre effet néfaste",
       "Provocado por el enemigo sin más daño", "Vom Gegner gereizt ohne weiteren Schaden",
       "Provocado pelo inimigo sem outro mal", "Раздразнён врагом без иного вреда"}}},
    {{{"Healing Glow", "치유의 빛", "癒しの輝き", "治愈光辉", "治癒光輝", "Lueur de soin", "Brillo curativo", "Heilschein",
      "Brilho curativo", "Целебное сияние"}},
     {{"Glows after a trainer heal", "트레이너의 치유 후 빛납니다", "トレーナーの回復後に輝く", "训练师治疗后发出光芒", "訓練師治療後發出光芒",
       "Brille après un soin du dresseur", "Brilla tras una curación del entrenador",
       "Leuchtet nach einer Heilung des Trainers", "Brilha após uma cura do treinador",
       "Светится после лечения тренера"}}},
    {{{"Dazed", "어지러움", "めまい", "晕头转向", "暈頭轉向", "Hébété", "Mareado", "Benommen", "Tonto", "Головокружение"}},
     {{"Dizzy from a thrown fruit", "던진 열매에 맞아 어지럽습니다", "投げられた果実でふらふらしている", "被扔来的果实砸得晕头转向", "被扔來的果實砸得暈頭轉向",
       "Étourdi par un fruit lancé", "Mareado por una fruta lanzada", "Benommen von einer geworfenen Frucht",
       "Tonto por uma fruta arremessada", "Кружится голова от брошенного плода"}}},
    {{{"Haste", "신속", "ヘイスト", "急速", "急速", "Célérité", "Prisa", "Eile", "Pressa", "Ускорение"}},
     {{"Moves faster", "더 빠르게 이동합니다", "移動が速くなる", "移动速度加快", "移動速度加快", "Se déplace plus vite",
       "Se mueve más rápido", "Bewegt sich schneller", "Move-se mais rápido", "Двигается быстрее"}}},
    {{{"Frenzy", "광란", "狂乱", "狂乱", "狂亂", "Frénésie", "Frenesí", "Raserei", "Frenesi", "Неистовство"}},
     {{"Attacks faster", "더 빠르게 공격합니다", "攻撃が速くなる", "攻击速度加快", "攻擊速度加快", "Attaque plus vite",
       "Ataca más rápido", "Greift schneller an", "Ataca mais rápido", "Атакует быстрее"}}},
    {{{"Iron Wall", "철벽", "鉄壁", "铁壁", "鐵壁", "Mur de fer", "Muro de hierro", "Eiserne Wand",
      "Muralha de ferro", "Железная стена"}},
     {{"Defence is raised", "방어력이 올라갑니다", "防御力が上がる", "防御提升", "防禦提升", "La défense augmente",
       "La defensa aumenta", "Die Verteidigung steigt", "A defesa aumenta", "Защита повышается"}}},
    {{{"Might", "위력", "剛力", "威力", "威力", "Puissance", "Poderío", "Stärke", "Poderio", "Мощь"}},
     {{"Deals more damage with normal attacks", "일반 공격의 피해가 늘어납니다", "通常攻撃のダメージが上がる", "普通攻击造成的伤害提高",
       "普通攻擊造成的傷害提高", "Inflige plus de dégâts avec ses attaques normales",
       "Inflige más daño con los ataques normales", "Verursacht mit normalen Angriffen mehr Schaden",
       "Causa mais dano com ataques normais", "Наносит больше урона обычными атаками"}}},
    {{{"Immortal", "불사", "不死", "不死", "不死", "Immortel", "Inmortal", "Unsterblich", "Imortal", "Бессмертие"}},
     {{"Every hit is blocked", "모든 공격을 막아냅니다", "すべての攻撃を防ぐ", "格挡所有攻击", "格擋所有攻擊", "Chaque coup est bloqué",
       "Bloquea todos los golpes", "Jeder Treffer wird abgewehrt", "Todos os golpes são bloqueados",
       "Каждый удар блокируется"}}},
    {{{"Focus", "집중", "集中", "专注", "專注", "Concentration", "Concentración", "Fokus", "Foco", "Концентрация"}},
     {{"Normal attacks strike critically more often", "일반 공격이 더 자주 치명타를 냅니다", "通常攻撃がクリティカルになりやすい",
       "普通攻击更常造成暴击", "普通攻擊更常造成暴擊", "Les attaques normales sont plus souvent critiques",
       "Los ataques normales son críticos con más frecuencia", "Normale Angriffe treffen öfter kritisch",
       "Ataques normais acertam críticos com mais frequência", "Обычные атаки чаще бывают критическими"}}},
    {{{"Cleanse", "정화", "浄化", "净化", "淨化", "Purification", "Purificación", "Läuterung", "Purificação",
      "Очищение"}},
     {{"Every harmful effect is removed", "모든 해로운 효과가 제거됩니다", "すべての有害な効果が取り除かれる", "移除所有负面效果", "移除所有負面效果",
       "Tous les effets néfastes sont retirés", "Se eliminan todos los efectos perjudiciales",
       "Alle schädlichen Effekte werden entfernt", "Todos os efeitos nocivos são removidos",
       "Все вредные эффекты снимаются"}}},
    {{{"Immunity", "면역", "免疫", "免疫", "免疫", "Immunité", "Inmunidad", "Immunität", "Imunidade", "Иммунитет"}},
     {{"Harmful effects are refused", "해로운 효과를 받지 않습니다", "有害な効果を受けつけない", "不受负面效果影响", "不受負面效果影響",
       "Les effets néfastes sont repoussés", "Rechaza los efectos perjudiciales",
       "Schädliche Effekte werden abgewiesen", "Efeitos nocivos são recusados",
       "Вредные эффекты не действуют"}}},
    {{{"Blessing", "축복", "祝福", "祝福", "祝福", "Bénédiction", "Bendición", "Segen", "Bênção", "Благословение"}},
     {{"A gentle light without further effect", "다른 효과는 없는 부드러운 빛입니다", "それ以上の効果はない穏やかな光", "只是一道柔和的光芒，没有其他效果",
       "只是一道柔和的光芒，沒有其他效果", "Une douce lumière sans autre effet", "Una luz suave sin más efecto",
       "Ein sanftes Licht ohne weitere Wirkung", "Uma luz suave sem outro efeito",
       "Мягкий свет без иного эффекта"}}},
    {{{"Valor", "용맹", "勇気", "英勇", "英勇", "Bravoure", "Valor", "Tapferkeit", "Bravura", "Доблесть"}},
     {{"A brave heart without further effect", "다른 효과는 없는 용감한 마음입니다", "それ以上の効果はない勇敢な心", "只是一颗勇敢的心，没有其他效果",
       "只是一顆勇敢的心，沒有其他效果", "Un cœur vaillant sans autre effet", "Un corazón valiente sin más efecto",
       "Ein tapferes Herz ohne weitere Wirkung", "Um coração valente sem outro efeito",
       "Храброе сердце без иного эффекта"}}},
    {{{"Aura", "오라", "オーラ", "光环", "光環", "Aura", "Aura", "Aura", "Aura", "Аура"}},
     {{"A shining aura without further effect", "다른 효과는 없는 빛나는 오라입니다", "それ以上の効果はない輝くオーラ", "只是一圈闪耀的光环，没有其他效果",
       "只是一圈閃耀的光環，沒有其他效果", "Une aura brillante sans autre effet", "Un aura brillante sin más efecto",
       "Eine leuchtende Aura ohne weitere Wirkung", "Uma aura brilhante sem outro efeito",
       "Сияющая аура без иного эффекта"}}},
    {{{"Vigor", "활력", "活力", "活力", "活力", "Vigueur", "Vigor", "Lebenskraft", "Vigor", "Бодрость"}},
     {{"Fresh strength without further effect", "다른 효과는 없는 새로운 힘입니다", "それ以上の効果はない新たな力", "只是一股新的力量，没有其他效果",
       "只是一股新的力量，沒有其他效果", "Une force nouvelle sans autre effet", "Fuerza renovada sin más efecto",
       "Frische Kraft ohne weitere Wirkung", "Força renovada sem outro efeito",
       "Свежие силы без иного эффекта"}}},
    {{{"Mend", "회복", "修復", "修复", "修復", "Rétablissement", "Remedio", "Genesung", "Restauração",
      "Восстановление"}},
     {{"Heals a share of maximum HP at once", "최대 HP의 일부를 즉시 회복합니다", "最大HPの一部を即座に回復する", "立即恢复一部分最大HP",
       "立即恢復一部分最大HP", "Rend aussitôt une part des PV max", "Cura al instante una parte de los PS máximos",
       "Heilt sofort einen Teil der maximalen LP", "Cura na hora parte do PV máximo",
       "Сразу восстанавливает часть максимума ОЗ"}}},
    {{{"Restore", "재생", "再生", "再生", "再生", "Régénération", "Restauración", "Wiederherstellung", "Regeneração",
      "Исцеление"}},
     {{"Heals an amount of HP at once", "일정량의 HP를 즉시 회복합니다", "一定量のHPを即座に回復する", "立即恢复一定量的HP", "立即恢復一定量的HP",
       "Rend aussitôt une quantité de PV", "Cura al instante una cantidad de PS",
       "Heilt sofort eine Menge LP", "Cura na hora uma quantidade de PV",
       "Сразу восстанавливает некоторое количество ОЗ"}}},
    {{{"Spirit Link", "영혼의 연결", "魂の絆", "灵魂链接", "靈魂鏈接", "Lien spirituel", "Vínculo espiritual", "Geistbande",
      "Elo espiritual", "Духовная связь"}},
     {{"Bound to its allies without further effect", "다른 효과는 없이 아군과 이어져 있습니다", "それ以上の効果はない味方との結びつき",
       "与盟友相连，没有其他效果", "與盟友相連，沒有其他效果", "Lié à ses alliés sans autre effet",
       "Unido a sus aliados sin más efecto", "Mit den Verbündeten verbunden ohne weitere Wirkung",
       "Ligado aos aliados sem outro efeito", "Связан с союзниками без иного эффекта"}}},
    {{{"Guardian", "수호", "守護", "守护", "守護", "Gardien", "Guardián", "Wächter", "Guardião", "Хранитель"}},
     {{"Watched over without further effect", "다른 효과는 없이 보호받고 있습니다", "それ以上の効果はない見守り", "受到守护，没有其他效果",
       "受到守護，沒有其他效果", "Protégé sans autre effet", "Protegido sin más efecto", "Behütet ohne weitere Wirkung",
       "Protegido sem outro efeito", "Под защитой без иного эффекта"}}},
    {{{"Tailwind", "순풍", "追い風", "顺风", "順風", "Vent arrière", "Viento a favor", "Rückenwind", "Vento a favor",
      "Попутный ветер"}},
     {{"Carried by the wind without further effect", "다른 효과는 없이 바람을 타고 있습니다", "それ以上の効果はない風の後押し",
       "乘风而行，没有其他效果", "乘風而行，沒有其他效果", "Porté par le vent sans autre effet",
       "Llevado por el viento sin más efecto", "Vom Wind getragen ohne weitere Wirkung",
       "Levado pelo vento sem outro efeito", "Несётся по ветру без иного эффекта"}}},
    {{{"Radiance", "광휘", "光輝", "光辉", "光輝", "Éclat", "Resplandor", "Strahlen", "Resplendor", "Сияние"}},
     {{"Bathed in light without further effect", "다른 효과는 없이 빛에 감싸여 있습니다", "それ以上の効果はない光の包み", "沐浴在光芒中，没有其他效果",
       "沐浴在光芒中，沒有其他效果", "Baigné de lumière sans autre effet", "Bañado en luz sin más efecto",
       "In Licht gebadet ohne weitere Wirkung", "Banhado em luz sem outro efeito",
       "Омыт светом без иного эффекта"}}},
    {{{"Resolve", "결의", "決意", "决心", "決心", "Détermination", "Determinación", "Entschlossenheit",
      "Determinação", "Решимость"}},
     {{"Steady and calm without further effect", "다른 효과는 없이 침착하고 차분합니다", "それ以上の効果はない落ち着き", "沉着冷静，没有其他效果",
       "沉著冷靜，沒有其他效果", "Ferme et calme sans autre effet", "Firme y sereno sin más efecto",
       "Standhaft und ruhig ohne weitere Wirkung", "Firme e calmo sem outro efeito",
       "Твёрд и спокоен без иного эффекта"}}},
    {{{"Warding", "결계", "結界", "结界", "結界", "Protection", "Salvaguarda", "Bannkreis", "Proteção", "Оберег"}},
     {{"Warded without further effect", "다른 효과는 없이 결계에 싸여 있습니다", "それ以上の効果はない結界の守り", "受结界庇护，没有其他效果",
       "受結界庇護，沒有其他效果", "Sous protection sans autre effet", "Resguardado sin más efecto",
       "Gebannt geschützt ohne weitere Wirkung", "Resguardado sem outro efeito",
       "Под оберегом без иного эффекта"}}},
    {{{"Inspiration", "영감", "鼓舞", "鼓舞", "鼓舞", "Inspiration", "Inspiración", "Inspiration", "Inspiração",
      "Вдохновение"}},
     {{"Inspired without further effect", "다른 효과는 없이 영감을 받았습니다", "それ以上の効果はない鼓舞", "受到鼓舞，没有其他效果",
       "受到鼓舞，沒有其他效果", "Inspiré sans autre effet", "Inspirado sin más efecto",
       "Inspiriert ohne weitere Wirkung", "Inspirado sem outro efeito", "Вдохновлён без иного эффекта"}}},
    {{{"Harmony", "조화", "調和", "和谐", "和諧", "Harmonie", "Armonía", "Einklang", "Harmonia", "Гармония"}},
     {{"In tune with its trainer without further effect", "다른 효과는 없이 트레이너와 호흡이 맞습니다", "それ以上の効果はないトレーナーとの調和",
       "与训练师心意相通，没有其他效果", "與訓練師心意相通，沒有其他效果", "En phase avec son dresseur sans autre effet",
       "En sintonía con su entrenador sin más efecto", "Im Einklang mit dem Trainer ohne weitere Wirkung",
       "Em sintonia com o treinador sem outro efeito", "В ладу со своим тренером без иного эффекта"}}},
    {{{"Fortune", "행운", "幸運", "幸运", "幸運", "Fortune", "Fortuna", "Glück", "Fortuna", "Удача"}},
     {{"Lucky without further effect", "다른 효과는 없이 운이 좋습니다", "それ以上の効果はない幸運", "好运相伴，没有其他效果", "好運相伴，沒有其他效果",
       "Chanceux sans autre effet", "Afortunado sin más efecto", "Vom Glück begünstigt ohne weitere Wirkung",
       "Sortudo sem outro efeito", "Везёт без иного эффекта"}}},
    {{{"Rally", "결집", "結集", "集结", "集結", "Ralliement", "Reagrupación", "Sammlung", "Reunião", "Сплочение"}},
     {{"Rallied without further effect", "다른 효과는 없이 결집했습니다", "それ以上の効果はない結集", "士气集结，没有其他效果", "士氣集結，沒有其他效果",
       "Rallié sans autre effet", "Reagrupado sin más efecto", "Gesammelt ohne weitere Wirkung",
       "Reunido sem outro efeito", "Сплочён без иного эффекта"}}},
    {{{"Serenity", "평온", "平穏", "宁静", "寧靜", "Sérénité", "Serenidad", "Gelassenheit", "Serenidade",
      "Безмятежность"}},
     {{"At peace without further effect", "다른 효과는 없이 평온합니다", "それ以上の効果はない安らぎ", "心境平和，没有其他效果", "心境平和，沒有其他效果",
       "En paix sans autre effet", "En paz sin más efecto", "In Frieden ohne weitere Wirkung",
       "Em paz sem outro efeito", "В покое без иного эффекта"}}},
};

// The one source for durations. condition_table writes the result as it is, while skill_table
// rounds it to whole seconds, so the two tables can show different values for the same condition.
float condition_duration(int c) {
  switch (c) {
    // Stun and sleep take away every action, so they are kept shorter than the ordinary harmful
    // conditions, which last 3 seconds.
    case 1: case 13: return 2.0f;
    // Freeze and knockback. The 1.5 seconds stay exact in csv_Condition but appear as 2 in SP_TIME
    // of csv_skill, where the value is rounded to an integer.
    case 2: case 6: return 1.5f;
    // Burn, bleed and poison need time to add up. With the shares set in condition_table, burn at
    // 3 % of current HP taken once a second for 5 seconds removes about 14 % in total, and poison
    // at 2 % about 10 %.
    case 3: case 7: case 8: return 5.0f;
    // Venom is shorter than poison but stronger: 4 % of current HP taken once a second for 4
    // seconds removes about 15 %, against about 10 % for poison over 5 seconds.
    case 9: return 4.0f;
    // Dispel, cleanse, mend and restore do their work at once, so they only need a moment of
    // existence. The value is small but not zero; rounded for SP_TIME it becomes 0, as 0.1 + 0.5
    // is cut to 0.
    case 17: case 32: case 38: case 39: return 0.1f;
    // The limit of 25 is the border between harmful and helpful conditions, the same one that
    // picks "debuff" or "buff" in condition_table, so both must move together. Number 0 would also
    // get 3 seconds here, but skill_table tests for it before calling and condition_table starts
    // at 1.
    default: return c <= 25 ? 3.0f : 8.0f;
  }
}

}  // namespace

// Has to run before monster_table, which takes names, rarities, types, attack and HP from the
// records filled here instead of working them out again. Keeping the calculation in one place
// makes sure that whatever else uses these records sees the same attack and HP as the exported
// table.
void ContentBuilder::define_monsters() {
  // One entry more than there are monsters, because the numbers start at 1 and entry 0 stays
  // blank. assign replaces any earlier content, so a second call starts afresh. The count must
  // cover the highest number monster_index gives for the 5 by 25 loops below, since the writes are
  // not range-checked.
  monsters_.assign(editor::kMonsterCount + 1, MonsterInfo{});
  // Elements run from 1 to 5 and slots from 1 to 25, matching the numbers in the tables. The seed
  // array is counted from 0 and needs the - 1 on both indices, whereas kSlotRarity has an unused
  // entry 0 and takes the slot as it is.
  for (int e = 1; e <= 5; ++e)
    for (int slot = 1; slot <= 25; ++slot) {
      // A reference into the constant seeds, so nothing is copied until localised() builds the
      // stored name.
      const MonsterSeed& seed = kSeeds[e - 1][slot - 1];
      // monster_index must number each element's 25 slots in one unbroken run, because
      // monster_table works the slot back out of m with a division by 25 instead of asking for it.
      const int m = monster_index(e, slot);
      const TypeShape& shape = kTypes[seed.type];
      // Rarity depends on the slot alone, so slot 7 is rarity 5 in all five elements. The stage in
      // which a slot appears and its strength can thus be planned once for every element.
      const int rare = kSlotRarity[slot];
      // Repeats every five monsters: m = 1 to 5 give 1.00, 1.04, 0.98, 1.02 and 0.96. It depends
      // on nothing but m, so building the content again yields the same stats.
      const float v = variation(m);
      // The stages size their enemy levels by these, so they are fixed here, before any table.
      const int attack = static_cast<int>(static_cast<float>(kBaseAttack[static_cast<std::size_t>(rare)]) * shape.attack * v);
      // Attack is multiplied by v and HP divided by it, so a monster that hits harder has less HP
      // and the product of both stays about the same. For rarity 1, type 5 and v = 1.04, attack is
      // 12 * 0.95 * 1.04 = 11.86, cut to 11, and HP is 120 * 0.85 / 1.04 = 98.08, cut to 98.
      const int hp = static_cast<int>(static_cast<float>(kBaseHp[static_cast<std::size_t>(rare)]) * shape.hp / v);
      // Filled by position, in the order name, rarity, element, type, attack, HP. The five numbers
      // are all ints, so a changed field order in MonsterInfo would still compile and mix up
      // element and type without a warning.
      monsters_[static_cast<std::size_t>(m)] = {seed.name.localised(), rare, e, seed.type, attack, hp};
    }
}

// Builds the monster sheet from the records of define_monsters, and as a side effect registers
// every monster name in names_. The names must therefore be written out after this call. The cells
// of a row are added in the order of the columns declared here, so a new column needs its cell at
// the same position in the chain below.
CsvTable ContentBuilder::monster_table() {
  CsvTable table("csv_Rividudo",
                 {text_col("MM_NAME"), int_col("MM_NAME_INT"), int_col("MM_RARE"), int_col("MM_TYPE"),
                  int_col("MM_ELE"), float_col("MM_AT_RANGE"), int_col("MM_DAM"), int_col("MM_HP"),
                  int_col("MM_DEF"), float_col("MM_AS"), float_col("MM_MS"), int_col("MM_SKILL_INDEX"),
                  int_col("MM_SKILL_VALUE"), float_col("MM_SKILL_COLDTIME"), int_col("MM_SKILL_SP_INDEX"),
                  int_col("MM_M_SP_INDEX"), int_col("MM_M_SP_PERSENT"), int_col("MM_M_SLASH"),
                  int_col("MM_TAM_KEY")});
  // Starts at 1 because record 0 is the blank one. The loop bound and the size of monsters_ come
  // from the same constant.
  for (int m = 1; m <= editor::kMonsterCount; ++m) {
    const MonsterInfo& mon = monster(m);
    // Undoes the block layout: m = 37 gives 36 % 25 + 1 = 12, the twelfth slot of the second
    // block. The slot is not kept in the record and is needed here only to split rarity 4 over its
    // two skill tiers.
    const int slot = (m - 1) % 25 + 1;
    // Fetched again because the record holds only the finished attack and HP; range, interval,
    // speed and the defence factor are still read from the type.
    const TypeShape& shape = kTypes[mon.type];
    // A copy, since the next line may change it for this monster while the shared type entry has
    // to stay as it is.
    float range = shape.range;
    // Lifts an even-numbered warrior from 2.5 to 4.5, just above the melee limit. The test uses m
    // and not the slot: as a block has an odd number of slots, the same slot changes parity from
    // one element to the next, so m = 12 is even while m = 37, also slot 12, is odd.
    if (mon.type == 1 && m % 2 == 0) range = 4.5f;  // the bow-carrying warriors
    // Must come after the warrior rule, or an archer would keep the melee number. The result picks
    // one of the element's two MM_M_SLASH values, 2 * (element - 1) for melee and one more for
    // ranged: a fire monster gets 0 or 1, a dark one 8 or 9.
    const bool melee = range < 4.0f;
    // The tier is used twice, for the skill's number and, less 1, to look up the condition in
    // kSkills. Both come from the same variable, so the index and the condition in a row always
    // belong to one skill.
    const int tier = skill_tier(mon.rare, slot);
    // Only points to a row of csv_skill. Damage, cooldown and condition of the skill are written
    // into the monster's row as well, so a change to the skills has to reach both tables, which it
    // does as long as both read the shared arrays.
    const int skill = skill_index(mon.element, tier);
    // Rarities 1 and 2 get condition 0, none, which keeps the plain attacks of the first wild
    // monsters free of side effects. The array is counted from element 1, so no - 1 is needed
    // here, unlike in the lookup in kSkills.
    const int normal_condition = mon.rare >= 3 ? kNormalAttackCondition[static_cast<std::size_t>(mon.element)] : 0;
    // The chance in percent rises by 2 with each grade, from 5 at rarity 3 to 13 at rarity 7. It
    // uses the same rarity limit as the condition above, so a row never has a chance without a
    // condition or the reverse.
    const int normal_chance = mon.rare >= 3 ? 5 + 2 * (mon.rare - 3) : 0;
    // The id is the base plus m, and the same sum goes into MM_NAME_INT below. The range of ids
    // after the base must stay free for all monsters, or a name would overwrite another entry.
    names_.set(ids::kNameMonsterBase + m, mon.name);
    // Defence is worked out here and cut to a whole number: rarity 1 fae get 4 * 0.80 = 3.2, so 3,
    // and rarity 5 golems 22 * 1.50 = 33. The skill cooldown falls by half a second per grade,
    // from 12 seconds at rarity 1 to 9 at rarity 7; at rarity 2 it is 11.5, a fraction the integer
    // S_COOLTIME of csv_skill cannot hold.
    table.row(m)
        .t(mon.name[EN])
        .i(ids::kNameMonsterBase + m)
        .i(mon.rare)
        .i(mon.type)
        .i(mon.element)
        .f(range)
        .i(mon.attack)
        .i(mon.hp)
        .i(static_cast<int>(static_cast<float>(kBaseDefence[static_cast<std::size_t>(mon.rare)]) * shape.defence))
        .f(shape.interval)
        .f(shape.move)
        .i(skill)
        .i(kSkillValue[static_cast<std::size_t>(mon.rare)])
        .f(12.0f - 0.5f * static_cast<float>(mon.rare - 1))
        .i(kSkills[mon.element - 1][tier - 1].condition)
        .i(normal_condition)
        .i(normal_chance)
        .i(2 * (mon.element - 1) + (melee ? 0 : 1))
        .i(taming_key(m));
  }
  return table;
}

// Writes the 40 skills, five elements with eight tiers each, and registers their names and
// descriptions in names_ on the way. It reads only the constant seeds, so unlike monster_table it
// does not depend on define_monsters. The column list and the chain of cells below have to keep
// the same order.
CsvTable ContentBuilder::skill_table() {
  CsvTable table("csv_skill", {text_col("S_NAME_STRING"), int_col("S_NAME"), int_col("S_INFOR"),
    int_col("S_RARE"),
                               int_col("S_TYPE"), int_col("PRICE_BUY"), int_col("PRICE_UPGRADE"),
                               int_col("DAMAGE_VALUE"), int_col("DAMAGE_STATIC_VALUE"), int_col("S_COOLTIME"),
                               int_col("SP_INDEX"), int_col("SP_VALUE"), int_col("SP_TIME"),
                                 text_col("S_ETC")});
  // Walks the elements and tiers in the order of skill_index, so the rows come out numbered 1 to
  // 40 in sequence.
  for (int e = 1; e <= 5; ++e)
    for (int tier = 1; tier <= 8; ++tier) {
      // Also the offset for the two text ids of the skill. It must come from skill_index, because
      // monster_table stores the result of the same function as the reference to this row.
      const int s = skill_index(e, tier);
      // Both indices start at 0 here, whereas skill_index and kTierRarity take the element and the
      // tier counted from 1.
      const SkillSeed& seed = kSkills[e - 1][tier - 1];
      // Tiers 4 and 5 are both rarity 4, so these two skills of an element have the same damage
      // and cooldown and differ only in name, condition and reach.
      const int rare = kTierRarity[static_cast<std::size_t>(tier)];
      // Chooses one of four sentence patterns by condition and reach. Fire's first skill has
      // condition 0 and one target, so it gets the plain single sentence; the second has condition
      // 3 and an area, so it gets area_condition. The reference binds straight to the constant
      // kSkillInfo and copies no text.
      const Term& info_pattern = seed.condition == 0 ? (seed.area ? kSkillInfo.area : kSkillInfo.single)
                                 : seed.area           ? kSkillInfo.area_condition
                                                       : kSkillInfo.single_condition;
      // Builds the sentence language by language, taking pattern and condition name from the same
      // language so that they never mix. For fire's second skill the English result is "Hits every
      // foe in a wide area and may inflict Burn". Without a condition an empty string is passed,
      // which changes nothing because the plain patterns have no placeholder.
      const Localised info = each_language(
          [&](Lang l) { return fill(info_pattern[l],
            seed.condition > 0 ? kConditions[seed.condition].name[l] : ""); });
      // Names and descriptions share names_ but start from different bases, both offset by the
      // skill number. Each base needs 40 free ids after it, otherwise the names would run into the
      // descriptions or into other entries.
      names_.set(ids::kNameSkillBase + s, seed.name.localised());
      names_.set(ids::kNameSkillInfoBase + s, info);
      // The cooldown uses integer division: rarities 1 to 7 give 12, 12, 11, 11, 10, 10 and 9,
      // which is the monster's own cooldown rounded up to a whole second. SP_TIME adds 0.5 before
      // the cut to round to the nearest second, so 1.5 becomes 2 and the 0.1 of condition 17
      // becomes 0. Skills without a condition write 0 there without asking for a duration.
      table.row(s)
          .t(seed.name[EN])
          .i(ids::kNameSkillBase + s)
          .i(ids::kNameSkillInfoBase + s)
          .i(rare)
          .i(seed.area ? 1 : 0)
          .i(0)
          .i(0)
          .i(kSkillValue[static_cast<std::size_t>(rare)])
          .i(0)
          .i(12 - (rare - 1) / 2)
          .i(seed.condition)
          .i(0)
          .i(seed.condition > 0 ? static_cast<int>(condition_duration(seed.condition) + 0.5f) : 0)
          .t(seed.area ? "area" : "single");
    }
  return table;
}

// Writes one row per condition and registers its name and description, in text_ and not in names_,
// where monsters and skills go. Each row joins the texts of kConditions, the duration, and the
// factors chosen by the condition's number below; a new condition needs an entry in each of these
// places where the defaults do not suit it.
CsvTable ContentBuilder::condition_table() {
  CsvTable table("csv_Condition",
                 {text_col("NAME"), int_col("NAME_INT"), int_col("INFOR_INT"), float_col("Duration_Time"),
                  float_col("ATK"), float_col("DEF"), float_col("AS"), float_col("MS"),
                    float_col("SKILL_SPD"),
                  float_col("ADDED_DAM_HIT"), float_col("ADDED_DAM_DOT"), int_col("ETC_Value"),
                  text_col("String_Etc")});
  // Starts at 1, since entry 0 of kConditions is empty and stands for no condition.
  // kConditionCount must not exceed 50, the last index of the array.
  for (int c = 1; c <= editor::kConditionCount; ++c) {
    const ConditionSeed& seed = kConditions[c];
    // The same sum is written to NAME_INT, and the one on the next line to INFOR_INT. The two
    // bases must lie further apart than the number of conditions, or names and descriptions would
    // overwrite each other.
    text_.set(ids::kTextConditionBase + c, seed.name.localised());
    text_.set(ids::kTextConditionInfoBase + c, seed.info.localised());
    // The factors the battle applies (carried in the table for the designers' overview).
    float atk = 1, def = 1, as = 1, ms = 1, skill = 1;
    // Factors on the monster's own values, with 1 for no change. The speed factor as runs the
    // other way from MM_AS in the monster sheet: there a smaller number of seconds is faster, here
    // a larger factor is. A factor of 0 means no attacks at all, so an interval must not be
    // divided by it without a check.
    switch (c) {
      // Stun, freeze and sleep share one full stop: no attacks, no movement and no skill charge.
      // Freeze and sleep are told apart from stun by the extra damage in the second switch and by
      // their durations.
      case 1: case 2: case 13: as = 0; ms = 0; skill = 0; break;
      // Paralysis keeps three quarters of both speeds, a milder slowdown than the half speed of
      // condition 10, but it adds 20 % damage per hit in the second switch.
      case 5: as = 0.75f; ms = 0.75f; break;
      // Knockback stops movement and attacks, yet leaves the skill factor at 1, so the skill goes
      // on charging while the monster is thrown back.
      case 6: as = 0; ms = 0; break;
      case 10: as = 0.5f; ms = 0.5f; break;
      // Blind leaves the attack speed alone: the monster stands still and charges its skill at
      // half speed, but it can still attack what is in reach.
      case 11: ms = 0; skill = 0.5f; break;
      // Acts on defence only: a value of 22 counts as 11. Condition 28 is its helpful counterpart
      // with 1.5, which would make it 33.
      case 15: def = 0.5f; break;
      // Lowers normal attacks to 70 %, so 100 damage becomes 70; condition 29 raises them to 130
      // %. Skills are not covered, as the descriptions of both conditions speak of normal attacks
      // alone.
      case 16: atk = 0.7f; break;
      case 26: ms = 1.3f; break;
      case 27: as = 1.5f; break;
      case 28: def = 1.5f; break;
      case 29: atk = 1.3f; break;
      default: break;
    }
    // Extra damage on each hit taken, as a share of that hit; damage over time as a share of
    // current HP per second. Conditions without such a rule keep the neutral 1.
    float hit = 1, dot = 1;
    // A second switch, because a condition may have both a factor above and extra damage here: 2,
    // 5, 11 and 13 appear in both. A share of 0.3 on a hit of 200 adds 60. The default of 1 in
    // these two columns marks the absence of a rule and must not be read as 100 % extra damage.
    switch (c) {
      case 2: hit = 0.2f; break;
      case 4: hit = 0.3f; break;
      case 5: hit = 0.2f; break;
      // Bleed is the one condition with both kinds of extra damage: 10 % on top of every hit and 2
      // % of current HP per second. The share on hits is therefore the smallest of all.
      case 7: hit = 0.1f; dot = 0.02f; break;
      case 11: hit = 0.15f; break;
      // The highest share, half of the hit on top, so a hit of 200 does 300. It goes with a
      // condition that takes away all actions but lasts only 2 seconds.
      case 13: hit = 0.5f; break;
      case 14: hit = 0.3f; break;
      // Shares are of current HP and not of the maximum, so the loss shrinks as HP falls: from
      // 1000 HP burn takes 30 in the first second and 29.1 in the next.
      case 3: dot = 0.03f; break;
      case 8: dot = 0.02f; break;
      case 9: dot = 0.04f; break;
      default: break;
    }
    // 21: skill gauge cut in percent; 22: life steal in percent of maximum HP; 38: heal in percent
    // of maximum HP; 39: heal in percent of the caster's damage.
    int etc = 0;
    // ETC_Value has a different meaning in each of these four rows, so a reader of the table must
    // look at the condition number first. In all other rows it is 0. Here 30 means that a gauge at
    // 80 % of its length is cut by a figure given in percent, not in seconds or points.
    if (c == 21) etc = 30;
    // A share of maximum HP and not of the damage dealt, so it does not grow with the strength of
    // the hit: with 780 maximum HP, 10 percent is 78.
    if (c == 22) etc = 10;
    // Twice the share of condition 22: with 780 maximum HP this restores 156. The condition lasts
    // only 0.1 seconds, so the heal is a single event and not a rate per second.
    if (c == 38) etc = 20;
    // Depends on the damage of the caster and not on the HP of the one healed: 200 damage gives
    // back 100. This is what sets it apart from condition 38, which is worth more to monsters with
    // much HP.
    if (c == 39) etc = 50;
    // The row number is the condition number that SP_INDEX, MM_SKILL_SP_INDEX and MM_M_SP_INDEX
    // refer to. The duration is written with its fraction here, unlike in csv_skill. The last cell
    // sorts by number alone, with 25 as the last "debuff", so a new harmful condition has to be
    // placed in that range to be labelled as one.
    table.row(c)
        .t(seed.name[EN])
        .i(ids::kTextConditionBase + c)
        .i(ids::kTextConditionInfoBase + c)
        .f(condition_duration(c))
        .f(atk)
        .f(def)
        .f(as)
        .f(ms)
        .f(skill)
        .f(hit)
        .f(dot)
        .i(etc)
        .t(c <= 25 ? "debuff" : "buff");
  }
  return table;
}

}  // namespace rvd::content
