/*
 * Builds the fifty-float vector that describes one stage. Get_Map_Csv_Datas starts from zeros,
 * picks the table by mode, looks the row up by its key and passes it to one of the fill helpers,
 * which writes just the elements its mode has and leaves the others 0. The accessors below it
 * build a whole vector for wave 0 and read one or a few elements back, mostly through to_int. In
 * mode 11 each build draws a new random opponent and material, so values that must belong together
 * have to come from a single vector.
 */
#include "data/tables/Map_Csv_Manager.hpp"

#include <climits>
#include <cmath>
#include <stdexcept>

#include "data/record/DataManager.hpp"
#include "data/tables/DataTableManager.hpp"
#include "engine/core/Current.hpp"
#include "engine/io/Random.hpp"
#include "rules/DataBaseScript.hpp"

namespace rvd {

eng::Ref<Map_Csv_Manager> Map_Csv_Manager::instance;

namespace {

using namespace map_csv;

// Passed to the rules service to get the opponent count, and also stored as the arena's music
// number. The switch below uses the literal 11, so changing this constant does not move the case.
constexpr int kArenaMode = 11;
/// Mode 12 plays the music of mode 8.
constexpr int kElderDragonMusic = 8;
/// The monster whose souls every stage of mode 4 gives, one soul per stage number.
constexpr int kChestSoulMonster = 82;
/// The item kind of adventurer grades: each trial of mode 9 gives the grade numbered like it.
constexpr int kAdventurerGradeKind = 19;
constexpr float kCertainPercent = 100;
/// The arena's material is one of the five crafting base materials 1 to 5.
constexpr int kArenaMaterialFirst = 1;
constexpr int kArenaMaterialLast = 5;

// A float holds whole numbers exactly up to 16777216; above that, neighbours merge, so 16777217 is
// stored as 16777216. Large gold or experience values can therefore come back slightly changed.
float f(int v) { return static_cast<float>(v); }

// Whole-number elements back to int, truncated toward zero; a float beyond the int range (an int
// near INT_MAX becomes 2^31 as a float) is held at the range's ends instead of overflowing.
int to_int(float v) {
  // NaN fails both comparisons below and would reach the cast, whose result is undefined for it.
  if (std::isnan(v)) return 0;
  // INT_MAX has no exact float, so the bound is 2^31 itself. The next lower float, 2147483520,
  // fits an int and is cast normally.
  if (v >= 2147483648.0f) return INT_MAX;
  if (v <= -2147483648.0f) return INT_MIN;
  return static_cast<int>(v);
}

// Fetches the manager on every call instead of keeping a pointer. A missing manager gives
// std::logic_error, distinct from the std::out_of_range of an unknown stage key.
const DataTableManager& tables() {
  const DataTableManager* t = DataTableManager::Instance.get();
  if (!t) throw std::logic_error("no DataTableManager: stage tables are not loaded");
  return *t;
}

// Boss, monster level, the five cells and the scenery of the one-wave modes (2 to 12 but 5).
template <class Row>
void fill_wave(Map_Csv_Data& v, const Row& r) {
  // Levels and music are left to the callers, because they come from different places: row
  // columns, the mode number or the arena level.
  v[kBoss] = f(r.STAGE_BOSS_INDEX);
  v[kMonster1 + 0] = f(r.STAGE_M1);
  v[kMonster1 + 1] = f(r.STAGE_M2);
  v[kMonster1 + 2] = f(r.STAGE_M3);
  v[kMonster1 + 3] = f(r.STAGE_M4);
  v[kMonster1 + 4] = f(r.STAGE_M5);
  v[kEnemyTrainer] = f(r.STAGE_ENEMY_TRAINER);
  v[kBackground] = f(r.STAGE_MAP_BG);
  v[kWeather] = f(r.STAGE_MAP_WEATHER);
  v[kObstacle] = f(r.STAGE_MAP_OBSTACLE);
}

// Monster cells that hold a monster; zero and negative values are empty.
int count_cells(std::initializer_list<int> cells) {
  // Example: cells 7, 0, -1 and 3 give 2.
  int n = 0;
  for (int c : cells) n += c > 0 ? 1 : 0;
  return n;
}

// Counts the boss together with the five cells, so the result runs from 0 to 6. It needs a row
// type with these column names; modes 1 and 5 call count_cells directly.
template <class Row>
int count_six(const Row& r) {
  return count_cells({r.STAGE_BOSS_INDEX, r.STAGE_M1, r.STAGE_M2, r.STAGE_M3, r.STAGE_M4, r.STAGE_M5});
}

// Mode 1 has up to three waves per row. Elements not written here, such as the enemy trainer, the
// rarity range and the souls, stay 0.
void fill_adventure(Map_Csv_Data& v, const RefStage1& r, int wave) {
  v[kBossLevel] = f(r.BOSS_LV);
  v[kLevel] = f(r.NORMAL_LV);
  // Only the selected wave's monsters; any other wave leaves them 0.
  const int cells[3][6] = {
      {r.STAGE_1_BOSS, r.STAGE_1_M1, r.STAGE_1_M2, r.STAGE_1_M3, r.STAGE_1_M4, r.STAGE_1_M5},
      {r.STAGE_2_BOSS, r.STAGE_2_M1, r.STAGE_2_M2, r.STAGE_2_M3, r.STAGE_2_M4, r.STAGE_2_M5},
      {r.STAGE_3_BOSS, r.STAGE_3_M1, r.STAGE_3_M2, r.STAGE_3_M3, r.STAGE_3_M4, r.STAGE_3_M5},
  };
  // The check also keeps the index inside the three rows of cells.
  if (wave >= 0 && wave < 3) {
    v[kBoss] = f(cells[wave][0]);
    // Column 0 is the boss, so the monsters start at column 1: i = 0 copies column 1 to element 3,
    // and i = 4 copies column 5 to element 7.
    for (int i = 0; i < 5; ++i) v[kMonster1 + static_cast<std::size_t>(i)] = f(cells[wave][i + 1]);
  }
  v[kBackground] = f(r.BG_INDEX);
  v[kWeather] = f(r.WEATHER_INDEX);
  v[kObstacle] = f(r.OBSTACLE_INDEX);
  v[kMusic] = f(r.BGM_INDEX);
  v[kGold] = f(r.GET_GOLD);
  v[kExpMode1] = f(r.GET_EXP);
  v[kDropMonster] = f(r.DROP_MON_INDEX);
  v[kDropMonsterPercent] = r.DROP_MON_PERSENT;
  v[kEq1Kind] = f(r.DROP_EQ1_TYPE);
  v[kEq1Index] = f(r.DROP_EQ1_INDEX);
  v[kEq1Percent] = r.DROP_EQ1_PERSENT;
  v[kEq2Kind] = f(r.DROP_EQ2_TYPE);
  v[kEq2Index] = f(r.DROP_EQ2_INDEX);
  v[kEq2Percent] = r.DROP_EQ2_PERSENT;
  v[kMaterial] = f(r.DROP_MAT_INDEX);
  v[kMaterialCount] = f(r.DROP_MAT_NUM);
  // The waves follow from whether waves 2 and 3 have a first monster; the count covers all three.
  v[kLastWave] = f(count_cells({r.STAGE_2_M1, r.STAGE_3_M1}));
  // Adds bosses and monsters of all three waves whatever wave was asked for: waves with 3, 4 and 6
  // filled cells give 13, even in the vector for wave 0.
  int all = 0;
  for (const auto& w : cells) all += count_cells({w[0], w[1], w[2], w[3], w[4], w[5]});
  v[kMonsterCount] = f(all);
  v[kTrainerBook] = 1;
  v[kExtraItems] = 1;
  // The same experience is also in element 17, so readers of either element get it for mode 1.
  v[kExp] = f(r.GET_EXP);
}

// Modes 2 and 3: the item count goes to element 14 (mode 3) or 15 (mode 2).
void fill_dungeon(Map_Csv_Data& v, const RefStageDungeonLayout& r, int mode) {
  v[kBossLevel] = f(r.STAGE_BOSS_LV);
  v[kLevel] = f(r.STAGE_LV);
  fill_wave(v, r);
  v[kMusic] = f(mode);
  v[mode == 3 ? kItemsMode3 : kItemsMode2] = f(r.STAGE_GETITEM_NUMB);
  v[kEq1Kind] = f(r.STAGE_DROP_EQ_TYPE);
  // The index is fixed at 1, while the kind, the percent and the rarity range come from the row.
  v[kEq1Index] = 1;
  v[kEq1Percent] = r.STAGE_DROP_EQ_PER;
  v[kMaterial] = f(r.STAGE_DROP_MAT1_INDEX);
  v[kMaterialCount] = 1;
  v[kMonsterCount] = f(count_six(r));
  v[kRareMin] = f(r.STAGE_DROP_EQ_RARE_MIN);
  v[kRareMax] = f(r.STAGE_DROP_EQ_RARE_MAX);
  v[kTrainerBook] = 1;
  v[kExtraItems] = 1;
}

// Takes the stage key beside the row because the soul count is the key itself: stage 12 gives 12
// souls. Experience goes to element 36 alone; element 17 stays 0.
void fill_chest(Map_Csv_Data& v, const RefStage4& r, int stage) {
  v[kBossLevel] = f(r.STAGE_BOSS_LV);
  v[kLevel] = f(r.STAGE_LV);
  fill_wave(v, r);
  v[kMusic] = 4;
  v[kGold] = f(r.STAGE_GET_GOLD);
  v[kStonesOrItems] = f(r.STAGE_GET_EXPSTONE);
  v[kMaterial] = f(r.STAGE_DROP_MAT1_INDEX);
  v[kMaterialCount] = 1;
  v[kMonsterCount] = f(count_six(r));
  v[kSoulMonster] = f(kChestSoulMonster);
  v[kSoulCount] = f(stage);
  v[kTrainerBook] = 1;
  v[kExtraItems] = 1;
  v[kExp] = f(r.STAGE_GET_EXP);
}

// Written out instead of calling fill_wave because the boss and scenery columns have other names
// here. The enemy trainer is not set and stays 0.
void fill_mode5(Map_Csv_Data& v, const RefStage5& r) {
  v[kBossLevel] = f(r.BOSS_LV);
  v[kBoss] = f(r.BOSS_INDEX);
  v[kLevel] = f(r.NORMAL_LV);
  v[kMonster1 + 0] = f(r.STAGE_M1);
  v[kMonster1 + 1] = f(r.STAGE_M2);
  v[kMonster1 + 2] = f(r.STAGE_M3);
  v[kMonster1 + 3] = f(r.STAGE_M4);
  v[kMonster1 + 4] = f(r.STAGE_M5);
  v[kBackground] = f(r.BG_INDEX);
  v[kWeather] = f(r.WEATHER_INDEX);
  v[kObstacle] = f(r.OBSTACLE_INDEX);
  v[kMusic] = 5;
  v[kGold] = f(r.GET_GOLD);
  v[kStonesOrItems] = f(r.GET_ITEM);
  v[kMaterial] = f(r.MATERIAL_INDEX);
  v[kMaterialCount] = 1;  // the table's material count is not read: always one piece
  v[kMonsterCount] =
      f(count_cells({r.BOSS_INDEX, r.STAGE_M1, r.STAGE_M2, r.STAGE_M3, r.STAGE_M4, r.STAGE_M5}));
  v[kTrainerBook] = 1;
  // The same count as in element 16, so both readers agree.
  v[kExtraItems] = f(r.GET_ITEM);
}

// Modes 6, 7, 8 and 12.
void fill_soul(Map_Csv_Data& v, const RefStageSoulLayout& r, int mode) {
  v[kBossLevel] = f(r.STAGE_BOSS_LV);
  v[kLevel] = f(r.STAGE_LV);
  fill_wave(v, r);
  v[kMusic] = f(mode == 12 ? kElderDragonMusic : mode);
  v[kEq1Kind] = f(r.STAGE_DROP_EQ_TYPE);
  v[kEq1Index] = 1;
  v[kEq1Percent] = r.STAGE_DROP_EQ_PER;
  v[kMaterial] = f(r.STAGE_DROP_MAT1_INDEX);
  // Unlike in modes 2 and 3, the number of pieces comes from the row.
  v[kMaterialCount] = f(r.STAGE_DROP_MAT1_NUMB);
  v[kMonsterCount] = f(count_six(r));
  v[kRareMin] = f(r.STAGE_DROP_EQ_RARE_MIN);
  v[kRareMax] = f(r.STAGE_DROP_EQ_RARE_MAX);
  v[kSoulMonster] = f(r.STAGE_SOUL_INDEX);
  v[kSoulCount] = f(r.STAGE_SOUL_NUMB);
  v[kTrainerBook] = 1;
  v[kExtraItems] = 1;
}

// Mode 9: the trial's drop is fixed, the adventurer grade numbered like the stage, for certain.
void fill_trial(Map_Csv_Data& v, const RefStage9& r, int stage) {
  v[kBossLevel] = f(r.STAGE_BOSS_LV);
  v[kLevel] = f(r.STAGE_LV);
  fill_wave(v, r);
  v[kMusic] = 9;
  v[kEq1Kind] = f(kAdventurerGradeKind);
  // Stage 3, for example, gives kind 19, index 3 at 100 percent. The rarity range stays 0, so
  // Get_Bool_Map_Drop_by_Eq_Rare is false for this mode.
  v[kEq1Index] = f(stage);
  v[kEq1Percent] = kCertainPercent;
  v[kMaterial] = f(r.STAGE_DROP_MAT1_INDEX);
  v[kMaterialCount] = 1;
  v[kMonsterCount] = f(count_six(r));
  v[kTrainerBook] = 1;
  v[kExtraItems] = 1;
}

void fill_tower(Map_Csv_Data& v, const RefStage10& r) {
  v[kBossLevel] = f(r.STAGE_BOSS_LV);
  v[kLevel] = f(r.STAGE_LV);
  fill_wave(v, r);
  v[kMusic] = 10;
  v[kGold] = f(r.STAGE_GET_GOLD);
  v[kMaterial] = f(r.STAGE_DROP_MAT1_INDEX);
  v[kMaterialCount] = f(r.STAGE_DROP_MAT1_NUMB);
  v[kMonsterCount] = f(count_six(r));
  // Book and extra item count both come from the row here, so a 0 in the table stays 0 instead of
  // becoming the 1 that most other modes store.
  v[kTrainerBook] = f(r.STAGE_ENEMY_BOOK);
  v[kExtraItems] = f(r.STAGE_GET_ITEM_NUMB);
}

// The arena's opponent level follows the player's arena points, not the row.
void fill_arena(Map_Csv_Data& v, const RefStage11& r, int level, int material) {
  // Boss and ordinary monsters share one level.
  v[kBossLevel] = f(level);
  v[kLevel] = f(level);
  fill_wave(v, r);
  v[kMusic] = f(kArenaMode);
  v[kMaterial] = f(material);
  v[kMaterialCount] = 1;
  v[kMonsterCount] = f(count_six(r));
  v[kTrainerBook] = f(r.STAGE_ENEMY_TRAINER_BOOK);
  v[kExtraItems] = 1;
}

// Read anew for each arena vector, so a change in points shows in the next one built.
int arena_points() { return Singleton<DataManager>::Instance()->gameData.Arena_Point; }

}  // namespace

// A component created later replaces an earlier one as the shared instance.
void Map_Csv_Manager::on_created() { instance = this; }

Map_Csv_Data Map_Csv_Manager::Get_Map_Csv_Datas(int mode_, int stage_numb_, int game_wave_) const {
  // The zeros matter: the helpers do not clear the elements they skip.
  Map_Csv_Data v{};
  switch (mode_) {
    case 1:
      // The one case that uses the wave. As in the other table cases, the lookup runs before the
      // helper, so an unknown key throws before anything is filled.
      fill_adventure(v, tables().refStage1.at(stage_numb_), game_wave_);
      break;
    case 2:
      fill_dungeon(v, tables().refStage2.at(stage_numb_), mode_);
      break;
    case 3:
      fill_dungeon(v, tables().refStage3.at(stage_numb_), mode_);
      break;
    case 4:
      fill_chest(v, tables().refStage4.at(stage_numb_), stage_numb_);
      break;
    case 5:
      fill_mode5(v, tables().refStage5.at(stage_numb_));
      break;
    case 6:
      fill_soul(v, tables().refStage6.at(stage_numb_), mode_);
      break;
    case 7:
      fill_soul(v, tables().refStage7.at(stage_numb_), mode_);
      break;
    case 8:
      fill_soul(v, tables().refStage8.at(stage_numb_), mode_);
      break;
    case 9:
      fill_trial(v, tables().refStage9.at(stage_numb_), stage_numb_);
      break;
    case 10:
      fill_tower(v, tables().refStage10.at(stage_numb_));
      break;
    case 11: {
      // A random opponent among keys 1 to the arena's count, both included; without the rules
      // service the count and the level are unknown and the first opponent at level 0 is taken.
      const DataBaseScript* rules = DataBaseScript::instance.get();
      const int opponents = rules ? rules->Get_Max_Stage_Dungeon(kArenaMode) : 1;
      // The upper bound is exclusive, hence the plus 1: 30 opponents give range(1, 31), keys 1 to
      // 30. The table must hold each of these keys, or the lookup below throws.
      const int key = eng::random().range(1, opponents + 1);
      const int level = rules ? rules->Get_Arena_Level_by_AP(arena_points()) : 0;
      const RefStage11& row = tables().refStage11.at(key);
      // Drawn after the opponent from the same generator; swapping the two draws would change the
      // results of a given random sequence.
      const int material = eng::random().range(kArenaMaterialFirst, kArenaMaterialLast + 1);
      fill_arena(v, row, level, material);
      break;
    }
    case 12:
      fill_soul(v, tables().refStage12.at(stage_numb_), mode_);
      break;
    default:
      // No table is read here, so an unknown mode works even without a DataTableManager.
      v[kTrainerBook] = 1;
      v[kExtraItems] = 1;
      break;
  }
  return v;
}

// This is the boss level; the level of the ordinary monsters is element 2 and can differ outside
// the arena.
int Map_Csv_Manager::Get_Map_Level(int GAME_MODE_, int STAGE_) const {
  return to_int(Get_Map_Csv_Datas(GAME_MODE_, STAGE_, 0)[kBossLevel]);
}
int Map_Csv_Manager::Get_Map_Bg_Index(int GAME_MODE_, int STAGE_) const {
  return to_int(Get_Map_Csv_Datas(GAME_MODE_, STAGE_, 0)[kBackground]);
}
int Map_Csv_Manager::Get_Map_Weather_Index(int GAME_MODE_, int STAGE_) const {
  return to_int(Get_Map_Csv_Datas(GAME_MODE_, STAGE_, 0)[kWeather]);
}
int Map_Csv_Manager::Get_Map_Obstacle_Index(int GAME_MODE_, int STAGE_) const {
  return to_int(Get_Map_Csv_Datas(GAME_MODE_, STAGE_, 0)[kObstacle]);
}
int Map_Csv_Manager::Get_Map_Bgm_Index(int GAME_MODE_, int STAGE_) const {
  return to_int(Get_Map_Csv_Datas(GAME_MODE_, STAGE_, 0)[kMusic]);
}
// Gives 0 for modes 1 and 5, whose helpers leave this element unset.
int Map_Csv_Manager::Get_Map_Enemy_Trainer_Index(int GAME_MODE_, int STAGE_) const {
  return to_int(Get_Map_Csv_Datas(GAME_MODE_, STAGE_, 0)[kEnemyTrainer]);
}
int Map_Csv_Manager::Get_Map_Enemy_Trainer_Wp(int GAME_MODE_, int STAGE_) const {
  return to_int(Get_Map_Csv_Datas(GAME_MODE_, STAGE_, 0)[kTrainerBook]);
}
// An index, not a count: a stage with three waves gives 2, and modes other than 1 give 0.
int Map_Csv_Manager::Get_Map_Max_Wave(int GAME_MODE_, int STAGE_) const {
  return to_int(Get_Map_Csv_Datas(GAME_MODE_, STAGE_, 0)[kLastWave]);
}
int Map_Csv_Manager::Get_Map_Max_Monsters(int GAME_MODE_, int STAGE_) const {
  return to_int(Get_Map_Csv_Datas(GAME_MODE_, STAGE_, 0)[kMonsterCount]);
}
std::array<int, 2> Map_Csv_Manager::Get_Map_Drop_Soul(int GAME_MODE_, int STAGE_) const {
  const Map_Csv_Data v = Get_Map_Csv_Datas(GAME_MODE_, STAGE_, 0);
  return {to_int(v[kSoulMonster]), to_int(v[kSoulCount])};
}
// For the arena this is a fresh draw from 1 to 5, which need not match the material in a vector
// built earlier.
std::array<int, 2> Map_Csv_Manager::Get_Map_Drop_Material(int GAME_MODE_, int STAGE_) const {
  const Map_Csv_Data v = Get_Map_Csv_Datas(GAME_MODE_, STAGE_, 0);
  return {to_int(v[kMaterial]), to_int(v[kMaterialCount])};
}
int Map_Csv_Manager::Get_Map_Get_Etc_Item_Number(int GAME_MODE_, int STAGE_) const {
  return to_int(Get_Map_Csv_Datas(GAME_MODE_, STAGE_, 0)[kExtraItems]);
}
std::array<int, 2> Map_Csv_Manager::Get_Map_Drop_Eq_1(int GAME_MODE_, int STAGE_) const {
  const Map_Csv_Data v = Get_Map_Csv_Datas(GAME_MODE_, STAGE_, 0);
  return {to_int(v[kEq1Kind]), to_int(v[kEq1Index])};
}
// Filled by mode 1 alone; other modes give two zeros.
std::array<int, 2> Map_Csv_Manager::Get_Map_Drop_Eq_2(int GAME_MODE_, int STAGE_) const {
  const Map_Csv_Data v = Get_Map_Csv_Datas(GAME_MODE_, STAGE_, 0);
  return {to_int(v[kEq2Kind]), to_int(v[kEq2Index])};
}
int Map_Csv_Manager::Get_Map_Drop_Monster(int GAME_MODE_, int STAGE_) const {
  return to_int(Get_Map_Csv_Datas(GAME_MODE_, STAGE_, 0)[kDropMonster]);
}
std::array<float, 3> Map_Csv_Manager::Get_Map_Drop_Items_Persent(int GAME_MODE_, int STAGE_) const {
  const Map_Csv_Data v = Get_Map_Csv_Datas(GAME_MODE_, STAGE_, 0);
  // Kept as floats because to_int would cut off fractions, turning 0.5 percent into 0.
  return {v[kDropMonsterPercent], v[kEq1Percent], v[kEq2Percent]};
}
std::array<float, 4> Map_Csv_Manager::Get_Map_Drop_Eq_Rare_Types(int GAME_MODE_, int STAGE_) const {
  const Map_Csv_Data v = Get_Map_Csv_Datas(GAME_MODE_, STAGE_, 0);
  return {v[kEq1Kind], v[kEq1Percent], v[kRareMin], v[kRareMax]};
}
bool Map_Csv_Manager::Get_Bool_Map_Drop_by_Eq_Rare(int GAME_MODE_, int STAGE_) const {
  // Looks at the lowest rarity alone: a row with minimum 0 gives false even if its maximum is
  // above 0.
  return Get_Map_Csv_Datas(GAME_MODE_, STAGE_, 0)[kRareMin] > 0;
}

}  // namespace rvd
