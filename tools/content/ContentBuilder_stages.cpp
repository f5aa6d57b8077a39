// The stages of the twelve game modes.
//
// Curves (tools/content/BALANCE.md says why). Enemy strength is sized by its threat, the sum of HP
// times damage over every enemy of every wave as the battle sets them up (its mode's factors, the
// level growth, the halved HP of wave monsters up to level 10). The adventure's threat follows a
// staircase: a steady rise from stage to stage within a chapter, a finale half as strong again as
// its stage 9, and the next chapter going on from there, so no stage is weaker than the one before.
// Each dungeon maps its stages onto the adventure's curve from the stage a player stands at when
// the hero reaches the mode's unlock level to the adventure's last stage, at a share of its threat.
// The monster picks slide a window over each element's monsters from the weakest to the strongest,
// so the enemies, the monster to tame and the bosses grow with the stage and every monster shows up
// somewhere; the levels are then the lowest ones (never below the stage before) that bring the
// stage to its threat. Adventure gold grows by 6.6 % a stage; experience is sized by the hero's
// level bands (see adventure_experience).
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

/// The hero's level at adventure stage s: one level a stage up to stage 10 (the first levels come
/// with every battle), then level 100 at the last stage.
double hero_level_at_stage(int s) {
  constexpr int kFast = 10;
  if (s <= kFast) return s;
  return kFast + static_cast<double>(s - kFast) * (editor::MAX_HERO_LV - kFast) / (editor::MAX_MODE_1_STAGE - kFast);
}

/// What the trainer is paid for one point of base experience at `level` (the battle's level bands).
double band_pay(int level) {
  if (level <= 10) return 3000;
  if (level <= 20) return 100;
  if (level <= 30) return 50;
  if (level <= 40) return 10;
  if (level <= 50) return 1;
  if (level <= 60) return 0.1;
  if (level <= 70) return 0.01;
  return 0.001;
}

/// Battles a hero level above 10 is meant to take: 3 at level 11 and a quarter of a battle more
/// with every level, 25 at level 99, so each band of ten levels takes a little more play than the
/// one before and none is a wall.
double battles_per_level(int level) { return 3.0 + 0.25 * (level - 11); }

/// Base experience of adventure stage s, before the rise is kept (see stage1_table). It pays the
/// trainer, scaled by the trainer's level band, and each team monster in full. The early part (a
/// flat start and a slow rise) carries the monsters through their first thirty levels; from there
/// the stage pays what the level a player has there needs, divided by the battles that level is
/// meant to take, so the bands' factors of 3000 down to 1/1000 never stall the hero.
long long adventure_experience(int s) {
  const long long early = 40 + 4LL * (s - 1) + exponential(s, 10, 1.09);
  const int level = std::min(editor::MAX_HERO_LV - 1, static_cast<int>(std::lround(hero_level_at_stage(s))));
  if (level <= 10) return early;
  const double need = 200.0 * level * level + 200.0;  // the experience the level needs
  const double paid = need / (band_pay(level) * battles_per_level(level));
  return std::max(early, std::llround(paid));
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
/// The boxes of the endless tower's tenth floors: weapon, armour, pet, ring, necklace and earring.
constexpr std::array<int, 6> kTowerBoxes = {153, 155, 157, 158, 159, 160};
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

/// Fills `count` cells from ranks start..start+4 with the elements of `pattern`, the wave `shift`
/// turning the ranks round. The same window and count always give the same ranks, so two stages
/// side by side differ only as much as their windows do.
Wave make_wave(const std::array<int, 5>& pattern, int start, int count, int shift) {
  Wave w;
  for (int k = 0; k < count && k < 5; ++k) {
    const int turn = (k + shift) % 5;
    w.cells[static_cast<std::size_t>(k)] = ranked(pattern[static_cast<std::size_t>(k)], start + turn);
  }
  return w;
}

/// An adventure wave: the window stands at `pos` (a rank, with its fraction), and its cells move up
/// one at a time as it slides (the strongest first), so a stage is never a whole rank above the one
/// before it.
Wave make_adventure_wave(const std::array<int, 5>& pattern, double pos, int count, int shift) {
  Wave w;
  for (int k = 0; k < count && k < 5; ++k) {
    const int turn = (k + shift) % 5;
    const int rank = static_cast<int>(std::floor(pos + turn + turn / 5.0));
    w.cells[static_cast<std::size_t>(k)] = ranked(pattern[static_cast<std::size_t>(k)], rank);
  }
  return w;
}

/// The boss rank of adventure chapter c: the first chapter's come from its weakest monsters (rank
/// 0 to 2), then one or two ranks a chapter up to rank 23. A finale brings the next chapter's boss,
/// so the step to a stronger boss is the finale's, and the chapter after it starts with that boss.
int chapter_boss_rank(int c) {
  if (c <= 1) return 2;
  return std::min(kTopRank - 1, 3 + static_cast<int>(std::lround((c - 2) * 20.0 / 13.0)));
}

/// The numbers the battle gives the enemies of a mode: the factor on the normal enemies' damage and
/// HP, the boss's damage and HP factors, and whether the boss is a custom monster (the battle's own
/// numbers at its level instead of its row's).
struct ModeRules {
  double normal = 1, boss_damage = 1.5, boss_hp = 5;
  bool custom_boss = false;
};
constexpr std::array<ModeRules, 13> kModeRules = {{
    {},
    {0.5, 1.5, 5, false},
    {1, 1.5, 5, false},
    {1, 1.5, 5, false},
    {1, 1.5, 5, false},
    {1, 1.5, 5, false},
    {1, 2, 4, true},
    {1, 1.5, 5, true},
    {1, 1.5, 5, true},
    {1, 1.5, 5, false},
    {1, 1.5, 5, false},
    {1, 1.5, 5, false},
    {1, 1.5, 6, true},
}};
/// A custom boss's level-1 HP and damage (the battle's defaults for a monster without a row).
constexpr double kCustomHp = 1000;
constexpr double kCustomDamage = 50;
/// Wave monsters up to this level fight with half their HP (custom ones do not).
constexpr int kLowLevel = 10;
/// Highest level the sizing may give; far beyond what any stage needs.
constexpr int kLevelLimit = 3000;

/// HP times damage of one enemy, in the battle's own arithmetic: the level adds 4 % of the base
/// per level in single precision, the damage is truncated, and wave monsters up to level 10 have
/// half their HP.
double unit_threat(const MonsterInfo* m, int level, double hp_factor, double damage_factor) {
  const int hp = m ? m->hp : static_cast<int>(kCustomHp);
  const int attack = m ? m->attack : static_cast<int>(kCustomDamage);
  const float grow = 0.04f;
  const double hp_lv = hp + static_cast<double>(static_cast<float>(static_cast<long long>(hp) * (level - 1)) * grow);
  const int attack_lv = attack + static_cast<int>(static_cast<float>(static_cast<long long>(attack) * (level - 1)) * grow);
  const double damage = std::trunc(static_cast<float>(damage_factor) * static_cast<float>(attack_lv));
  return hp_lv * hp_factor * (m && level <= kLowLevel ? 0.5 : 1.0) * damage;
}

/// The levels of a stage's normal enemies and its boss.
struct Levels {
  int normal = 1, boss = 1;
};

/// The threat of `waves` at `lv` under the rules of `mode`.
double field_threat(const std::vector<MonsterInfo>& monsters, const std::vector<Wave>& waves, Levels lv, int mode) {
  const ModeRules& r = kModeRules[static_cast<std::size_t>(mode)];
  double t = 0;
  for (const Wave& w : waves) {
    for (int cell : w.cells)
      if (cell > 0) t += unit_threat(&monsters.at(static_cast<std::size_t>(cell)), lv.normal, r.normal, r.normal);
    if (w.boss > 0)
      t += unit_threat(r.custom_boss ? nullptr : &monsters.at(static_cast<std::size_t>(w.boss)), lv.boss, r.boss_hp,
                       r.boss_damage);
  }
  return t;
}

/// How far a boss may stand above the level it is normally given while the normals wait at level
/// 10: the doubled HP of the wave monsters past level 10 then comes in two steps, the boss's first.
constexpr int kBossLead = 6;

/// The lowest levels, from `floor` on and with the boss at least `boss_over` above the normals,
/// that bring `waves` to `goal`. The normals and the boss rise together, a level at a time; only
/// while the normals stand at level 10 may the boss go ahead of them (whichever of the two rises the
/// threat less goes first).
Levels size_levels(const std::vector<MonsterInfo>& monsters, const std::vector<Wave>& waves, int mode, double goal,
                   Levels floor, int boss_over, int cap) {
  Levels lv{floor.normal, std::max(floor.boss, floor.normal + boss_over)};
  const bool has_boss = std::any_of(waves.begin(), waves.end(), [](const Wave& w) { return w.boss > 0; });
  while (field_threat(monsters, waves, lv, mode) < goal && lv.normal < kLevelLimit) {
    const Levels both{lv.normal + 1, std::max(lv.boss + 1, lv.normal + 1 + boss_over)};
    const Levels boss_up{lv.normal, lv.boss + 1};
    const bool boss_can = has_boss && lv.normal == kLowLevel && boss_up.boss <= lv.normal + boss_over + kBossLead;
    const Levels next =
        boss_can && field_threat(monsters, waves, boss_up, mode) < field_threat(monsters, waves, both, mode) ? boss_up
                                                                                                             : both;
    if (next.boss > cap) break;
    lv = next;
  }
  return lv;
}

/// Threat of adventure stage 1, which a new game's first partner clears alone (its weakest
/// monsters at level 1 pass it a little).
constexpr double kFirstStageThreat = 5000;
/// A finale stands this much above its stage 9.
constexpr double kFinaleStep = 1.5;
/// The rise of the first chapter's stages 2 to 9, where the hero gains a level every battle.
constexpr double kFirstChapterRise = 1.19;

/// How much chapter c (2 on) multiplies the threat, finale included: steep while the team fills
/// and the hero's early levels come fast, then a little less every chapter.
double chapter_growth(int c) {
  if (c == 2) return 4.2;
  if (c == 3) return 2.6;
  return 1.7 - 0.02 * (c - 4);
}

/// The threat adventure stage s (1 to 150) is sized to.
double adventure_threat(int s) {
  double t = kFirstStageThreat;
  for (int k = 2; k <= s; ++k) {
    const int c = (k - 1) / editor::kStagesPerChapter + 1, p = (k - 1) % editor::kStagesPerChapter + 1;
    if (p == editor::kStagesPerChapter) t *= kFinaleStep;
    else if (c == 1) t *= kFirstChapterRise;
    else t *= std::pow(chapter_growth(c) / kFinaleStep, 1.0 / (editor::kStagesPerChapter - 1));
  }
  return t;
}

/// The adventure's threat at a stage between two whole ones, along the staircase.
double adventure_threat_at(double pos) {
  pos = std::clamp(pos, 1.0, static_cast<double>(editor::MAX_MODE_1_STAGE));
  const int lo = static_cast<int>(std::floor(pos));
  const int hi = std::min(lo + 1, editor::MAX_MODE_1_STAGE);
  const double a = adventure_threat(lo), b = adventure_threat(hi), w = pos - lo;
  return std::exp(std::log(a) * (1 - w) + std::log(b) * w);
}

/// The adventure stage a player stands at when the hero reaches `level`: one level a stage up to
/// level 10 (the first levels come with every battle), then level 100 at the last stage.
double adventure_stage_of_level(int level) {
  if (level <= kLowLevel) return std::max(level, 1);
  return kLowLevel + static_cast<double>(level - kLowLevel) * (editor::MAX_MODE_1_STAGE - kLowLevel) /
                         (editor::MAX_HERO_LV - kLowLevel);
}

/// A dungeon's single wave against the adventure's three: a dungeon stage has this share of the
/// threat of the adventure stage it stands beside.
constexpr double kDungeonShare = 1.0;

/// The threat stage s of dungeon `mode` is sized to: its first stage beside the adventure stage of
/// the mode's unlock level, its last beside the adventure's last.
double dungeon_threat(int mode, int s) {
  const int count = editor::kModeStageCount[static_cast<std::size_t>(mode)];
  const double first = adventure_stage_of_level(editor::LV_UNLOCK_MODE[static_cast<std::size_t>(mode)]);
  const double pos = count <= 1 ? first : first + (s - 1) * (editor::MAX_MODE_1_STAGE - first) / (count - 1);
  return kDungeonShare * adventure_threat_at(pos);
}

/// Levels of the stages of one mode, each sized to its threat and never below the stage before
/// (so no stage is weaker than the one before it).
class LevelWalk {
 public:
  LevelWalk(const std::vector<MonsterInfo>& monsters, int mode) : monsters_(monsters), mode_(mode) {}
  /// The levels of the next stage; its boss (and so its normals) at most at `cap`.
  Levels next(const std::vector<Wave>& waves, double goal, int boss_over, int cap = kLevelLimit) {
    Levels lv = size_levels(monsters_, waves, mode_, std::max(goal, last_threat_), floor_, boss_over, cap);
    // The cap gives way where the stage would otherwise be weaker than the one before.
    if (field_threat(monsters_, waves, lv, mode_) < last_threat_)
      lv = size_levels(monsters_, waves, mode_, last_threat_, floor_, boss_over, kLevelLimit);
    floor_ = lv;
    last_threat_ = field_threat(monsters_, waves, floor_, mode_);
    return floor_;
  }

 private:
  const std::vector<MonsterInfo>& monsters_;
  int mode_;
  Levels floor_;
  double last_threat_ = 0;
};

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
  LevelWalk walk(monsters_, 1);
  long long experience = 0;
  for (int s = 1; s <= last; ++s) {
    // The pay never falls from one stage to the next.
    experience = std::max(experience, adventure_experience(s));
    const int c = (s - 1) / editor::kStagesPerChapter + 1, p = (s - 1) % editor::kStagesPerChapter + 1;
    const bool finale = p == editor::kStagesPerChapter;
    const int e = kChapterElement[static_cast<std::size_t>(c)];
    const int e2 = kChapterElement[static_cast<std::size_t>(c == 1 ? 3 : c - 1)];  // the neighbours move in
    // The window opens one rank up: the first stage meets the second and third weakest monsters.
    const double pos = 1 + static_cast<double>(s - 1) * 19 / (last - 1);
    const int waves = s == 1 ? 1 : s <= 5 ? 2 : 3;
    const int count = std::min(5, 2 + (s + 2) / 8);
    // The first chapter's bosses rise with its stages; a finale brings the next chapter's boss.
    const int boss_rank = c == 1 && !finale ? (s - 1) / 3 : chapter_boss_rank(finale ? c + 1 : c);
    std::vector<Wave> wave(3);
    for (int w = 0; w < waves; ++w) {
      wave[static_cast<std::size_t>(w)] = make_adventure_wave({e, e, e, e, e2}, pos, count, w);
      if (w == waves - 1) wave[static_cast<std::size_t>(w)].boss = ranked(e, s == last ? kTopRank : boss_rank);
    }
    // A chapter's bosses stand s / 10 levels above its normals, a finale's one more. The first
    // chapter's stages stay at level 10 or below, where the wave monsters have half their HP: the
    // first partner fights them alone at first, and the doubled HP comes with the finale.
    const int cap = c == 1 && !finale ? kLowLevel : kLevelLimit;
    const Levels lv = walk.next(wave, adventure_threat(s), s / 10 + (finale ? 1 : 0), cap);
    const int normal_lv = lv.normal, boss_lv = lv.boss;
    // The monster to tame shows up after the last wave; the tutorial stages name their own.
    int tame = tutorial_monster(s);
    if (tame == 0) tame = wave[static_cast<std::size_t>(waves - 1)].cells[0];

    const int eq_kind = kAdventureDropKinds[static_cast<std::size_t>((s - 1) % kAdventureDropKinds.size())];
    const int eq_rare = 1 + (c - 1) / 3;
    const int charm = 1 + (s - 1) * editor::kCharmCount / last;
    int material = 0, material_count = 1;
    switch (p) {
      // The five basic materials two by two, chapter after chapter, so each of them drops.
      case 1: case 2: material = (2 * (c - 1) + p - 1) % 5 + 1; material_count = 1 + c / 2; break;
      case 3: material = 6; material_count = 1 + c / 4; break;
      case 4: material = 7 + (c - 1) % 4; material_count = 1 + c / 3; break;
      // The trainer skills' scroll, ten times the chapter squared: the skills' later levels ask for
      // hundreds of thousands.
      case 5: material = 147; material_count = 10 * c * c; break;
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
        .i(two_digits(experience))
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
  LevelWalk walk(monsters_, mode);
  for (int s = 1; s <= last; ++s) {
    const int start = window_start(s, last);
    const bool tenth = s % 10 == 0;
    Wave w = make_wave(pattern, start, std::min(5, 3 + s / 20), 0);
    w.boss = ranked(pattern[0], start + 5 + (tenth ? 2 : 0));
    const Levels lv = walk.next({w}, dungeon_threat(mode, s), 5 + s / 10);
    // Every tenth stage is held by an enemy trainer of the dungeon's element.
    const int outfit = words::kOutfitsOfElement[static_cast<std::size_t>(pattern[0])][(s / 10) % 2];
    const int trainer = tenth ? skin_of(outfit, 1 + s / 10) : 0;
    const int rare_min = 1 + (s - 1) / 15;
    dungeon_row(table, s, stage_name(text_, keep ? 863 : 862, s), lv.normal, lv.boss, w,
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
  LevelWalk walk(monsters_, 4);
  for (int s = 1; s <= last; ++s) {
    const int start = window_start(s, last);
    Wave w = make_wave({4, 1, 2, 3, 5}, start, std::min(5, 3 + s / 10), 0);
    w.boss = ranked(4, start + 5);
    const Levels lv = walk.next({w}, dungeon_threat(4, s), 5);
    dungeon_row(table, s, stage_name(text_, 922, s), lv.normal, lv.boss, w, 0, 3, 0,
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
  LevelWalk walk(monsters_, 5);
  for (int f = 1; f <= last; ++f) {
    const int start = window_start(f, last);
    Wave w = make_wave({2, 2, 5, 2, 2}, start, std::min(5, 2 + f / 20), 0);
    w.boss = ranked(f % 10 == 0 ? 5 : 2, start + 5 + (f % 10 == 0 ? 2 : 0));
    const Levels lv = walk.next({w}, dungeon_threat(5, f), 5 + f / 10);
    CsvRow& row = table.row(f).t(stage_name(text_, 535, f) + "F").i(lv.boss).i(lv.normal).i(w.boss);
    for (int cell : w.cells) row.i(cell);
    row.i(12).i(1).i(f % editor::kBattleObstacleCount).i(f % 2 == 1 ? 150 : 165).i(1).i(exponential(f, 500, 1.05)).i(5 + f);
  }
  return table;
}

CsvTable ContentBuilder::stage_soul_table(int mode) {
  // Thunder Nest (6), Golem Quarry (7), Dragon Roost (8) and Elder Wyrm Lair (12): the soul
  // dungeons. Each pays its trophy and a mastery material or treasure by turns (the seven of them
  // four stages apart, so the last comes from stage 26 on), soul pieces of its
  // boss kind and equipment in a rising rarity range.
  static constexpr const char* kAssets[13] = {"", "", "", "", "", "", "csv_Stage_6_Bong", "csv_Stage_7_Golem",
                                              "csv_Stage_8_Dragon", "", "", "", "csv_Stage_12_ElderDragon"};
  CsvTable table(kAssets[mode], with(dungeon_head(), {int_col("STAGE_DROP_MAT1_NUMB"), int_col("STAGE_SOUL_INDEX"),
                                                      int_col("STAGE_SOUL_NUMB"), int_col("STAGE_DROP_EQ_TYPE"),
                                                      int_col("STAGE_DROP_EQ_RARE_MIN"),
                                                      int_col("STAGE_DROP_EQ_RARE_MAX"), float_col("STAGE_DROP_EQ_PER")}));
  const int last = editor::kModeStageCount[static_cast<std::size_t>(mode)];
  LevelWalk walk(monsters_, mode);
  for (int s = 1; s <= last; ++s) {
    const int cycle = (s - 1) % 5 + 1;  // the element of the stage where the mode has no own one
    std::array<int, 5> pattern{};
    int boss = 0, text = 0, bg = 0, weather = 0, trophy = 0, second = 0, kind = 0, rare_min = 0, rare_span = 2;
    int start = 0, soul_count = 1 + s / 10;
    float chance = 15.0f;
    switch (mode) {
      case 6:
        pattern = {4, 4, 4, 2, 4};
        start = window_start(s, last, 6, 19);
        boss = ranked(4, s <= 15 ? 17 : 21);  // Starfall Drake, then Solaris Griffin
        text = 998, bg = 13, weather = 0, trophy = 166, second = 61 + std::min(6, (s - 1) / 4), kind = 16;
        rare_min = 2 + (s - 1) / 10;
        break;
      case 7:
        pattern = {cycle, 1, 2, 3, 4};
        start = window_start(s, last, 6, 19);
        boss = 25 * (cycle - 1) + 19;  // the rarity-5 golem of each element
        if (s > 20) boss = s % 2 == 0 ? 74 : 100;  // the world-root and radiant colossi
        text = 534, bg = 6, weather = 4, trophy = 167, second = 68 + std::min(6, (s - 1) / 4), kind = 5;
        rare_min = 2 + (s - 1) / 10;
        break;
      case 8:
        pattern = {cycle, cycle, 1, 5, cycle};
        start = window_start(s, last, 8, 19);
        boss = 25 * (cycle - 1) + (s <= 15 ? 18 : 22);  // the drakes of each element
        text = 974, bg = 11, weather = 4, trophy = 168, second = 75 + std::min(6, (s - 1) / 4), kind = 9;
        rare_min = 2 + (s - 1) / 10;
        break;
      default:
        pattern = {cycle, cycle, cycle, 5, 1};
        start = window_start(s, last, 14, 19);
        boss = 25 * (cycle - 1) + (s <= 15 ? 23 : 24 + s % 2);  // rarity 6, then the rarity-7 crowns
        // The treasures 104 to 110 by turns, the last of them (the Heart of the Ancients) from stage 26 on.
        text = 1204, bg = 14, weather = 5, trophy = 170, second = 104 + std::min(6, (s - 1) / 4), kind = 11;
        rare_min = 4 + (s - 1) / 15;
        soul_count = 1 + s / 15;
        chance = 10.0f;
        break;
    }
    Wave w = make_wave(pattern, start, std::min(5, 3 + s / 10), 0);
    w.boss = boss;
    const Levels lv = walk.next({w}, dungeon_threat(mode, s), 5 + s / 5);
    const bool odd = s % 2 == 1;
    dungeon_row(table, s, stage_name(text_, text, s), lv.normal, lv.boss, w, 0, bg, weather,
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
  LevelWalk walk(monsters_, 9);
  for (int g = 1; g <= last; ++g) {
    const int outfit = (g - 1) % 10, star = 1 + (g - 1) / 5;
    const int e = words::kOutfits[outfit].element;
    const int start = window_start(g, last, 2, 19);
    Wave w = make_wave({e, e, e, (e % 5) + 1, e}, start, std::min(5, 3 + g / 10), 0);
    w.boss = ranked(e, start + 5);
    const Levels lv = walk.next({w}, dungeon_threat(9, g), 5);
    dungeon_row(table, g, stage_name(text_, 1019, g), lv.normal, lv.boss, w, skin_of(outfit, star), 8, 0,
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
  LevelWalk walk(monsters_, 10);
  for (int f = 1; f <= last; ++f) {
    const int e = (f - 1) % 5 + 1;
    const int start = (f - 1) * 20 / last;  // each element's first floor starts at its weakest monster
    // The floors of each element walk its monsters from the weakest up, so every monster of the game
    // fights somewhere in the tower.
    Wave w = make_wave({e, e, e, e, e}, start, std::min(5, 3 + f / 25), 0);
    w.boss = ranked(e, start + 5);
    const Levels lv = walk.next({w}, dungeon_threat(10, f), 5 + f / 20);
    const int star = 1 + f / 15;
    const bool trainer_floor = f % 5 == 0;
    const int outfit = words::kOutfitsOfElement[e][(f / 5) % 2];
    // Every tenth floor gives one of the equipment boxes no other stage or shop gives instead of its
    // gem (each gem still comes from two floors of its twenty).
    const int gem = f % 10 == 0 ? kTowerBoxes[static_cast<std::size_t>((f / 10 - 1) % kTowerBoxes.size())]
                                : 121 + 5 * (e - 1) + std::min(4, (f - 1) / 20);
    CsvRow& row = table.row(f).t(stage_name(text_, 537, f) + "F").i(lv.normal).i(lv.boss).i(w.boss);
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
    Wave w = make_wave({e, e, e, (e % 5) + 1, e}, 8 + (n - 1) % 5, 5, 0);
    w.boss = ranked(e, 16 + n % 5);
    const int skin = skin_of(outfit, star);
    CsvRow& row = table.row(n).t(names_.at(ids::name_item(2, skin))).i(e).i(w.boss);
    for (int cell : w.cells) row.i(cell);
    row.i(skin).i(weapon_of(e, star)).i(3).i(0).i(n % editor::kBattleObstacleCount);
  }
  return table;
}

}  // namespace rvd::content
