// The stages of the twelve game modes.
//
// Curves. Enemy levels rise along a gentle quadratic over each mode (the adventure from level 1 at
// stage 1 to about 330 at stage 150), so that every stage is a little harder than the one before
// and the late stages ask for the grade and equipment bonuses the player has built up. Dungeon
// normals fight at full strength where the adventure's fight at half, so a dungeon starts at about
// two thirds of the adventure level the player has reached when it opens. Adventure gold grows by
// 6.6 % a stage (from 60 to about 800,000, enough for the top crafts late on) and experience by
// 9 % on top of a flat start (see adventure_experience). Monster picks slide a window over each
// element's monsters from the weakest to the strongest, so the enemies, the monster to tame and the
// bosses grow with the stage, and every monster shows up somewhere.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "scenes/kit/EditorValues.hpp"
#include "tools/content/ContentBuilder.hpp"
#include "tools/content/ContentIds.hpp"
#include "tools/content/ContentWords.hpp"

namespace rvd::content {
namespace {

/// Block slots from the weakest to the strongest (by rarity, then slot).
constexpr std::array<int, 25> kRankOrder = {2, 6, 5, 8, 10, 1, 3, 4, 9, 11, 13, 12, 14,
                                            15, 16, 17, 7, 18, 19, 20, 21, 22, 23, 24, 25};
constexpr int kTopRank = 24;

int ranked(int element, int rank) { return 25 * (element - 1) + kRankOrder[static_cast<std::size_t>(std::clamp(rank, 0, kTopRank))]; }

/// a + b (s - 1) + c (s - 1)^2, rounded.
int quadratic(int s, double a, double b, double c) {
  const double x = s - 1;
  return static_cast<int>(std::lround(a + b * x + c * x * x));
}

/// `n` kept to two significant digits from 100 on: rewards read better, and the rounding never
/// breaks a rise.
int two_digits(long long n) {
  long long unit = 1;
  while (n / unit >= 100) unit *= 10;
  if (unit > 1) n = (n + unit / 2) / unit * unit;
  return static_cast<int>(n);
}

/// start x growth^(s - 1), to two significant digits.
int exponential(int s, double start, double growth) {
  double v = start;
  for (int i = 1; i < s; ++i) v *= growth;
  return two_digits(std::llround(v));
}

/// Experience of adventure stage s: it pays the trainer (scaled down by the trainer's level band)
/// and is shared by the team's monsters. A flat part and a linear part carry the first chapters,
/// where a monster needs ten experience per level; the 9 % growth carries the late ones, where the
/// trainer's bands divide it by up to a thousand.
int adventure_experience(int s) {
  return two_digits(40 + 4LL * (s - 1) + exponential(s, 10, 1.09));
}

/// Window start over ranks 0 to 19 for stage s of a mode with `count` stages.
int window_start(int s, int count, int lo = 0, int hi = 19) {
  if (count <= 1) return lo;
  return lo + static_cast<int>(std::lround(static_cast<double>(s - 1) * (hi - lo) / (count - 1)));
}

// Adventure chapters: element, weather (0 clear, 1 rain, 2 snow, 3 leaves, 4 embers, 5 fog).
constexpr std::array<int, 16> kChapterElement = {0, 3, 1, 2, 4, 5, 3, 1, 2, 4, 5, 3, 1, 2, 4, 5};
constexpr std::array<int, 16> kChapterWeather = {0, 3, 4, 1, 0, 5, 3, 4, 2, 0, 5, 1, 4, 1, 0, 5};
/// Equipment kinds the adventure drops, stage by stage.
constexpr std::array<int, 11> kAdventureDropKinds = {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
/// Chance in percent that the stage's own monster shows up to be tamed, by its rarity.
constexpr std::array<float, 8> kSearchChance = {0, 40, 40, 30, 20, 10, 5, 2};

// The tutorial stages hand out a rarity-3 team: the monster to tame on these stages is forced.
struct TutorialTame {
  int stage, monster;
};
constexpr TutorialTame kTutorialTames[] = {{1, 54}, {2, 59}, {4, 61}, {5, 53}, {9, 63}, {10, 62}};

int tutorial_monster(int stage) {
  for (const TutorialTame& t : kTutorialTames)
    if (t.stage == stage) return t.monster;
  return 0;
}

/// A wave: five monster cells (0 empty) and a boss (0 none).
struct Wave {
  std::array<int, 5> cells{};
  int boss = 0;
};

/// Fills `count` cells from ranks start..start+4 with the elements of `pattern`, cycling by stage.
Wave make_wave(const std::array<int, 5>& pattern, int start, int count, int s, int shift) {
  Wave w;
  for (int k = 0; k < count && k < 5; ++k) {
    const int turn = (k + shift + s) % 5;
    w.cells[static_cast<std::size_t>(k)] = ranked(pattern[static_cast<std::size_t>(k)], start + turn);
  }
  return w;
}

/// The trainer skin of outfit `outfit` (0 to 9) at star `star`.
int skin_of(int outfit, int star) { return 10 * (std::clamp(star, 1, 7) - 1) + outfit + 1; }
/// The weapon an enemy trainer of element `element` at star `star` carries.
int weapon_of(int element, int star) { return 5 * (std::clamp(star, 1, 7) - 1) + element; }

std::vector<Column> dungeon_head() {
  return {text_col("STAGE_NAME"),      int_col("STAGE_LV"),          int_col("STAGE_BOSS_LV"),
          int_col("STAGE_BOSS_INDEX"), int_col("STAGE_M1"),          int_col("STAGE_M2"),
          int_col("STAGE_M3"),         int_col("STAGE_M4"),          int_col("STAGE_M5"),
          int_col("STAGE_ENEMY_TRAINER"), int_col("STAGE_MAP_BG"),   int_col("STAGE_MAP_WEATHER"),
          int_col("STAGE_MAP_OBSTACLE"), int_col("STAGE_DROP_MAT1_INDEX")};
}

std::vector<Column> with(std::vector<Column> head, std::initializer_list<Column> tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

/// Columns 1 to 14 of the dungeon layout.
CsvRow& dungeon_row(CsvTable& table, int s, const std::string& name, int level, int boss_level, const Wave& w,
                    int trainer, int bg, int weather, int obstacle, int material) {
  CsvRow& row = table.row(s).t(name).i(level).i(boss_level).i(w.boss);
  for (int cell : w.cells) row.i(cell);
  return row.i(trainer).i(bg).i(weather).i(obstacle).i(material);
}

}  // namespace

CsvTable ContentBuilder::stage1_table() {
  std::vector<Column> cols = {text_col("STRING_NAME"), int_col("BOSS_LV"), int_col("NORMAL_LV")};
  for (int w = 1; w <= 3; ++w) {
    for (int k = 1; k <= 5; ++k) cols.push_back(int_col("STAGE_" + std::to_string(w) + "_M" + std::to_string(k)));
    cols.push_back(int_col("STAGE_" + std::to_string(w) + "_BOSS"));
  }
  for (const char* c : {"BG_INDEX", "WEATHER_INDEX", "OBSTACLE_INDEX", "BGM_INDEX", "GET_GOLD", "GET_EXP",
                        "DROP_MON_INDEX"})
    cols.push_back(int_col(c));
  cols.push_back(float_col("DROP_MON_PERSENT"));
  cols.push_back(int_col("DROP_EQ1_TYPE"));
  cols.push_back(int_col("DROP_EQ1_INDEX"));
  cols.push_back(float_col("DROP_EQ1_PERSENT"));
  cols.push_back(int_col("DROP_EQ2_TYPE"));
  cols.push_back(int_col("DROP_EQ2_INDEX"));
  cols.push_back(float_col("DROP_EQ2_PERSENT"));
  cols.push_back(int_col("DROP_MAT_INDEX"));
  cols.push_back(int_col("DROP_MAT_NUM"));
  cols.push_back(int_col("ETC"));
  CsvTable table("csv_Stage_1", cols);

  const int last = editor::MAX_MODE_1_STAGE;
  int boss_lv = 0;
  for (int s = 1; s <= last; ++s) {
    const int c = (s - 1) / editor::kStagesPerChapter + 1, p = (s - 1) % editor::kStagesPerChapter + 1;
    const bool finale = p == editor::kStagesPerChapter;
    const int e = kChapterElement[static_cast<std::size_t>(c)];
    const int e2 = kChapterElement[static_cast<std::size_t>(c == 1 ? 3 : c - 1)];  // the neighbours move in
    const int start = window_start(s, last);
    const int normal_lv = quadratic(s, 1, 0.8, 0.0095);
    // A chapter's final boss stands one level higher; the next stage's boss never falls below it.
    boss_lv = std::max(boss_lv, normal_lv + s / 10 + (finale ? 1 : 0));
    const int waves = s == 1 ? 1 : s <= 5 ? 2 : 3;
    const int count = std::min(5, 2 + (s + 2) / 8);
    // Bosses of the first chapter come from its weakest monsters, later ones from above the window.
    const int boss_rank = start + (s <= editor::kStagesPerChapter ? (s - 1) / 3 : 4) + (finale ? 2 : 0);
    std::array<Wave, 3> wave{};
    for (int w = 0; w < waves; ++w) {
      wave[static_cast<std::size_t>(w)] = make_wave({e, e, e, e, e2}, start, count, s, w);
      const bool last_wave = w == waves - 1;
      if (last_wave || (finale && w == 1))
        wave[static_cast<std::size_t>(w)].boss = ranked(e, s == last ? kTopRank : boss_rank);
    }
    // The monster to tame shows up after the last wave; the tutorial stages name their own.
    int tame = tutorial_monster(s);
    if (tame == 0) tame = wave[static_cast<std::size_t>(waves - 1)].cells[0];

    const int eq_kind = kAdventureDropKinds[static_cast<std::size_t>((s - 1) % kAdventureDropKinds.size())];
    const int eq_rare = 1 + (c - 1) / 3;
    const int charm = 1 + (s - 1) * editor::kCharmCount / last;
    int material = 0, material_count = 1;
    switch (p) {
      case 1: case 2: material = (s - 1) % 5 + 1; material_count = 1 + c / 2; break;
      case 3: material = 6; material_count = 1 + c / 4; break;
      case 4: material = 7 + (c - 1) % 4; material_count = 1 + c / 3; break;
      case 5: material = 147; material_count = 1 + c; break;
      case 6: case 7: material = 11 + 5 * ((s / 2) % 10) + std::min(3, (c - 1) / 4); material_count = 1 + c / 3; break;
      case 8: material = 82 + std::min(6, (c - 1) / 2); break;
      case 9: material = 89 + std::min(6, (c - 1) / 2); break;
      default:
        if (c % 2 == 1) material = 95 + e;
        else material = 149, material_count = 1 + c / 3;
        break;
    }
    const std::string name = std::to_string(c) + "-" + std::to_string(p) + " " + names_.at(ids::kNameChapterBase + c);
    CsvRow& row = table.row(s).t(name).i(boss_lv).i(normal_lv);
    for (const Wave& w : wave) {
      for (int cell : w.cells) row.i(cell);
      row.i(w.boss);
    }
    row.i(c - 1)
        .i(kChapterWeather[static_cast<std::size_t>(c)])
        .i(p % editor::kBattleObstacleCount)
        .i(finale ? 1 : 0)
        .i(exponential(s, 60, 1.066))
        .i(adventure_experience(s))
        .i(tame)
        .f(kSearchChance[static_cast<std::size_t>(monster(tame).rare)])
        .i(eq_kind)
        .i(5 * (eq_rare - 1) + e)
        .f(finale ? 15.0f : 8.0f)
        .i(13)
        .i(charm)
        .f(4.0f)
        .i(material)
        .i(material_count)
        .i(c);
  }
  return table;
}

/// "<mode name> <stage>", the plain name a stage row carries.
static std::string stage_name(const TextBook& text, int mode_text, int s) {
  return text.at(mode_text) + " " + std::to_string(s);
}

CsvTable ContentBuilder::stage_dungeon_table(int mode) {
  // Mode 2, Shadow Keep: the dark host, boss coins and guards. Mode 3, Wildwood: nature and fire
  // beasts, rubies and magic books.
  const bool keep = mode == 2;
  CsvTable table(keep ? "csv_Stage_2_DarkTown" : "csv_Stage_3_Beast",
                 with(dungeon_head(), {float_col("STAGE_DROP_MAT1_PER"), int_col("STAGE_GETITEM_NUMB"),
                                       int_col("STAGE_DROP_EQ_TYPE"), int_col("STAGE_DROP_EQ_RARE_MIN"),
                                       int_col("STAGE_DROP_EQ_RARE_MAX"), float_col("STAGE_DROP_EQ_PER")}));
  const int last = editor::kModeStageCount[static_cast<std::size_t>(mode)];
  const std::array<int, 5> pattern = keep ? std::array<int, 5>{5, 5, 5, 5, 1} : std::array<int, 5>{3, 3, 1, 3, 1};
  for (int s = 1; s <= last; ++s) {
    const int start = window_start(s, last);
    const bool tenth = s % 10 == 0;
    Wave w = make_wave(pattern, start, std::min(5, 3 + s / 20), s, 0);
    w.boss = ranked(pattern[0], start + 5 + (tenth ? 2 : 0));
    const int level = quadratic(s, keep ? 8 : 18, keep ? 3.2 : 3.0, 0.018);
    // Every tenth stage is held by an enemy trainer of the dungeon's element.
    const int outfit = words::kOutfitsOfElement[static_cast<std::size_t>(pattern[0])][(s / 10) % 2];
    const int trainer = tenth ? skin_of(outfit, 1 + s / 10) : 0;
    const int rare_min = 1 + (s - 1) / 15;
    dungeon_row(table, s, stage_name(text_, keep ? 863 : 862, s), level, level + 5 + s / 10, w,
                trainer, keep ? 4 : 5, keep ? 5 : 3, s % editor::kBattleObstacleCount, keep ? 162 : 163)
        .f(100.0f)
        .i(keep ? 10 + 3 * (s - 1) : 5 + 2 * (s - 1))
        .i(keep ? 12 : 14)
        .i(rare_min)
        .i(std::min(7, rare_min + 1))
        .f(20.0f);
  }
  return table;
}

CsvTable ContentBuilder::stage4_table() {
  // Treasure Vault: guardians of every element; pays gold, monster experience, experience stones and
  // the vault's soul pieces (of the vault ram, one per stage number).
  CsvTable table("csv_Stage_4_Chest", with(dungeon_head(), {float_col("STAGE_DROP_MAT1_PER"), int_col("STAGE_GET_GOLD"),
                                                            int_col("STAGE_GET_EXP"), int_col("STAGE_GET_EXPSTONE")}));
  const int last = editor::MAX_MODE_4_CHEST;
  for (int s = 1; s <= last; ++s) {
    const int start = window_start(s, last);
    Wave w = make_wave({4, 1, 2, 3, 5}, start, std::min(5, 3 + s / 10), s, 0);
    w.boss = ranked(4, start + 5);
    const int level = quadratic(s, 12, 8, 0);
    dungeon_row(table, s, stage_name(text_, 922, s), level, level + 5, w, 0, 3, 0,
                s % editor::kBattleObstacleCount, 164)
        .f(100.0f)
        .i(exponential(s, 2000, 1.12))
        .i(exponential(s, 100, 1.2))
        .i(20 + 10 * (s - 1));
  }
  return table;
}

CsvTable ContentBuilder::stage5_table() {
  // Sunken Spire: a hundred floors of ancient water and dark monsters; gold, experience stones and
  // ancient coins or spire shells by turns.
  CsvTable table("csv_Stage5_Nazaric",
                 {text_col("STRING_NAME"), int_col("BOSS_LV"), int_col("NORMAL_LV"), int_col("BOSS_INDEX"),
                  int_col("STAGE_M1"), int_col("STAGE_M2"), int_col("STAGE_M3"), int_col("STAGE_M4"),
                  int_col("STAGE_M5"), int_col("BG_INDEX"), int_col("WEATHER_INDEX"), int_col("OBSTACLE_INDEX"),
                  int_col("MATERIAL_INDEX"), int_col("MATERIAL_NUMB"), int_col("GET_GOLD"), int_col("GET_ITEM")});
  const int last = editor::MAX_MODE_5_NAZARIC;
  for (int f = 1; f <= last; ++f) {
    const int start = window_start(f, last);
    Wave w = make_wave({2, 2, 5, 2, 2}, start, std::min(5, 2 + f / 20), f, 0);
    w.boss = ranked(f % 10 == 0 ? 5 : 2, start + 5 + (f % 10 == 0 ? 2 : 0));
    const int normal = quadratic(f, 38, 2.4, 0.01);
    CsvRow& row = table.row(f).t(stage_name(text_, 535, f) + "F").i(normal + 5 + f / 10).i(normal).i(w.boss);
    for (int cell : w.cells) row.i(cell);
    row.i(12).i(1).i(f % editor::kBattleObstacleCount).i(f % 2 == 1 ? 150 : 165).i(1).i(exponential(f, 500, 1.05)).i(5 + f);
  }
  return table;
}

CsvTable ContentBuilder::stage_soul_table(int mode) {
  // Thunder Nest (6), Golem Quarry (7), Dragon Roost (8) and Elder Wyrm Lair (12): the soul
  // dungeons. Each pays its trophy and a mastery material or treasure by turns, soul pieces of its
  // boss kind and equipment in a rising rarity range.
  static constexpr const char* kAssets[13] = {"", "", "", "", "", "", "csv_Stage_6_Bong", "csv_Stage_7_Golem",
                                              "csv_Stage_8_Dragon", "", "", "", "csv_Stage_12_ElderDragon"};
  CsvTable table(kAssets[mode], with(dungeon_head(), {int_col("STAGE_DROP_MAT1_NUMB"), int_col("STAGE_SOUL_INDEX"),
                                                      int_col("STAGE_SOUL_NUMB"), int_col("STAGE_DROP_EQ_TYPE"),
                                                      int_col("STAGE_DROP_EQ_RARE_MIN"),
                                                      int_col("STAGE_DROP_EQ_RARE_MAX"), float_col("STAGE_DROP_EQ_PER")}));
  const int last = editor::kModeStageCount[static_cast<std::size_t>(mode)];
  for (int s = 1; s <= last; ++s) {
    const int cycle = (s - 1) % 5 + 1;  // the element of the stage where the mode has no own one
    std::array<int, 5> pattern{};
    int boss = 0, level = 0, text = 0, bg = 0, weather = 0, trophy = 0, second = 0, kind = 0, rare_min = 0, rare_span = 2;
    int start = 0, soul_count = 1 + s / 10;
    float chance = 15.0f;
    switch (mode) {
      case 6:
        pattern = {4, 4, 4, 2, 4};
        start = window_start(s, last, 6, 19);
        boss = ranked(4, s <= 15 ? 17 : 21);  // Starfall Drake, then Solaris Griffin
        level = quadratic(s, 42, 9, 0);
        text = 998, bg = 13, weather = 0, trophy = 166, second = 61 + std::min(6, (s - 1) / 5), kind = 16;
        rare_min = 2 + (s - 1) / 10;
        break;
      case 7:
        pattern = {cycle, 1, 2, 3, 4};
        start = window_start(s, last, 6, 19);
        boss = 25 * (cycle - 1) + 19;  // the rarity-5 golem of each element
        if (s > 20) boss = s % 2 == 0 ? 74 : 100;  // the world-root and radiant colossi
        level = quadratic(s, 25, 9.5, 0);
        text = 534, bg = 6, weather = 4, trophy = 167, second = 68 + std::min(6, (s - 1) / 5), kind = 5;
        rare_min = 2 + (s - 1) / 10;
        break;
      case 8:
        pattern = {cycle, cycle, 1, 5, cycle};
        start = window_start(s, last, 8, 19);
        boss = 25 * (cycle - 1) + (s <= 15 ? 18 : 22);  // the drakes of each element
        level = quadratic(s, 35, 9.5, 0);
        text = 974, bg = 11, weather = 4, trophy = 168, second = 75 + std::min(6, (s - 1) / 5), kind = 9;
        rare_min = 2 + (s - 1) / 10;
        break;
      default:
        pattern = {cycle, cycle, cycle, 5, 1};
        start = window_start(s, last, 14, 19);
        boss = 25 * (cycle - 1) + (s <= 15 ? 23 : 24 + s % 2);  // rarity 6, then the rarity-7 crowns
        level = quadratic(s, 55, 10.5, 0);
        text = 1204, bg = 14, weather = 5, trophy = 170, second = 104 + std::min(6, (s - 1) / 5), kind = 11;
        rare_min = 4 + (s - 1) / 15;
        soul_count = 1 + s / 15;
        chance = 10.0f;
        break;
    }
    Wave w = make_wave(pattern, start, std::min(5, 3 + s / 10), s, 0);
    w.boss = boss;
    const bool odd = s % 2 == 1;
    dungeon_row(table, s, stage_name(text_, text, s), level, level + 5 + s / 5, w, 0, bg, weather,
                s % editor::kBattleObstacleCount, odd ? trophy : second)
        .i(odd ? 1 + s / 5 : 1 + s / 10)
        .i(boss)
        .i(soul_count)
        .i(kind)
        .i(rare_min)
        .i(std::min(7, rare_min + rare_span))
        .f(chance);
  }
  return table;
}

CsvTable ContentBuilder::stage9_table() {
  // Adventurer trials: trial g is held by an enemy trainer; clearing it grants adventurer grade g.
  CsvTable table("csv_Stage9_Adv", with(dungeon_head(), {float_col("STAGE_DROP_MAT1_PER"), int_col("STAGE_DROP_EQ_RARE_MIN"),
                                                          int_col("STAGE_DROP_EQ_RARE"), float_col("STAGE_DROP_EQ_PER")}));
  const int last = editor::MAX_MODE_9_ADV;
  for (int g = 1; g <= last; ++g) {
    const int outfit = (g - 1) % 10, star = 1 + (g - 1) / 5;
    const int e = words::kOutfits[outfit].element;
    const int start = window_start(g, last, 2, 19);
    Wave w = make_wave({e, e, e, (e % 5) + 1, e}, start, std::min(5, 3 + g / 10), g, 0);
    w.boss = ranked(e, start + 5);
    const int level = quadratic(g, 16, 9, 0);
    dungeon_row(table, g, stage_name(text_, 1019, g), level, level + 5, w, skin_of(outfit, star), 8, 0,
                g % editor::kBattleObstacleCount, g % 2 == 1 ? 148 : 169)
        .f(100.0f)
        .i(1)
        .i(1)
        .f(100.0f);
  }
  return table;
}

CsvTable ContentBuilder::stage10_table() {
  // The endless tower: each floor fights one element, every fifth floor an enemy trainer; gems of
  // the floor's element and tower emblems.
  CsvTable table("csv_Stage_10_Tower",
                 {text_col("STAGE_NAME"), int_col("STAGE_LV"), int_col("STAGE_BOSS_LV"), int_col("STAGE_BOSS_INDEX"),
                  int_col("STAGE_M1"), int_col("STAGE_M2"), int_col("STAGE_M3"), int_col("STAGE_M4"),
                  int_col("STAGE_M5"), int_col("STAGE_ENEMY_TRAINER"), int_col("STAGE_ENEMY_BOOK"),
                  int_col("STAGE_MAP_BG"), int_col("STAGE_MAP_WEATHER"), int_col("STAGE_MAP_OBSTACLE"),
                  int_col("STAGE_DROP_MAT1_INDEX"), int_col("STAGE_DROP_MAT1_NUMB"), int_col("STAGE_GET_GOLD"),
                  int_col("STAGE_GET_ITEM_NUMB")});
  const int last = editor::MAX_MODE_10_UNLIMITTOWER;
  for (int f = 1; f <= last; ++f) {
    const int e = (f - 1) % 5 + 1;
    const int start = (f - 1) * 20 / last;  // each element's first floor starts at its weakest monster
    // Without the rotation of the other modes the floors of each element walk its monsters from the
    // weakest up, so every monster of the game fights somewhere in the tower.
    Wave w = make_wave({e, e, e, e, e}, start, std::min(5, 3 + f / 25), 0, 0);
    w.boss = ranked(e, start + 5);
    const int level = quadratic(f, 10, 3.2, 0);
    const int star = 1 + f / 15;
    const bool trainer_floor = f % 5 == 0;
    const int outfit = words::kOutfitsOfElement[e][(f / 5) % 2];
    const int gem = 121 + 5 * (e - 1) + std::min(4, (f - 1) / 20);
    CsvRow& row = table.row(f).t(stage_name(text_, 537, f) + "F").i(level).i(level + 5 + f / 20).i(w.boss);
    for (int cell : w.cells) row.i(cell);
    row.i(trainer_floor ? skin_of(outfit, star) : 0)
        .i(trainer_floor ? weapon_of(e, star) : 0)
        .i(14)
        .i(5)
        .i(f % editor::kBattleObstacleCount)
        .i(gem)
        .i(1 + f / 25)
        .i(exponential(f, 300, 1.05))
        .i(1 + f / 10);
  }
  return table;
}

CsvTable ContentBuilder::stage11_table() {
  // Arena opponents: a trainer of every outfit at stars 2 to 6 with a team of its element. The arena
  // picks a row at random and sets the levels from the player's arena points, so the teams stay of
  // one strength (rarity 3 to 5) across the rows.
  CsvTable table("csv_Stage_11_Arena",
                 {text_col("STAGE_NAME"), int_col("STAGE_ELE"), int_col("STAGE_BOSS_INDEX"), int_col("STAGE_M1"),
                  int_col("STAGE_M2"), int_col("STAGE_M3"), int_col("STAGE_M4"), int_col("STAGE_M5"),
                  int_col("STAGE_ENEMY_TRAINER"), int_col("STAGE_ENEMY_TRAINER_BOOK"), int_col("STAGE_MAP_BG"),
                  int_col("STAGE_MAP_WEATHER"), int_col("STAGE_MAP_OBSTACLE")});
  const int last = editor::MAX_MODE_11_ARENA;
  for (int n = 1; n <= last; ++n) {
    const int outfit = (n - 1) % 10, star = 2 + (n - 1) / 10;
    const int e = words::kOutfits[outfit].element;
    Wave w = make_wave({e, e, e, (e % 5) + 1, e}, 8 + (n - 1) % 5, 5, n, 0);
    w.boss = ranked(e, 16 + n % 5);
    const int skin = skin_of(outfit, star);
    CsvRow& row = table.row(n).t(names_.at(ids::name_item(2, skin))).i(e).i(w.boss);
    for (int cell : w.cells) row.i(cell);
    row.i(skin).i(weapon_of(e, star)).i(3).i(0).i(n % editor::kBattleObstacleCount);
  }
  return table;
}

}  // namespace rvd::content
