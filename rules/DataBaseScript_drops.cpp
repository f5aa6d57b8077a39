#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/tables/DataTableManager.hpp"
#include "engine/core/Current.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/io/Random.hpp"
#include "rules/ChanceRoll.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/Numbers.hpp"
#include "rules/RuleInputs.hpp"

// Battle drops, searching and taming, and the rules of the dungeon modes. Everything here rolls
// and returns; the battle grants.

namespace rvd {
namespace {

/// Stage count answered for a mode the game does not have.
constexpr int kStagesOfUnknownMode = 10;

// ---- mode rules ----
constexpr int kArenaPointsWin = 10;
constexpr int kArenaPointsLoss = 5;
constexpr int kArenaHonorWin = 5;
constexpr int kArenaHonorLoss = 3;
constexpr int kTimeStarSeconds = 180;
constexpr int kRepeatRuns = 30;
// Sweep gold of mode 3: a third of the best run's damage, held between 1000 and a random
// 90000..99999, plus five random amounts of 200..399.
constexpr int kSweepDamageShare = 3;
constexpr int kSweepLeast = 1000;
constexpr int kSweepCapFrom = 100000;
constexpr int kSweepCapLow = 90000;
constexpr int kSweepCapHigh = 100000;  // excluded
constexpr int kSweepExtraDraws = 5;
constexpr int kSweepExtraLow = 200;
constexpr int kSweepExtraHigh = 400;  // excluded
constexpr std::array<int, 4> kAutoPotions{0, 1, 4, 5};

// ---- searching and taming ----
constexpr float kSearchOwnMonster = 10.0f;
constexpr float kSearchRandomMonster = 75.0f;
constexpr std::array<ChanceBand, 2> kSearchRarities{{{0.0f, 0.1f, 5}, {0.1f, 5.0f, 4}}};
constexpr int kSearchRarityOtherwise = 3;
constexpr std::array<float, 7> kTamingByRarity{75, 75, 75, 40, 10, 1, 1};  // rarities 1..7
constexpr float kEggSameElement = 100.0f;
constexpr float kEggOtherElement = 25.0f;
constexpr float kPercent = 0.01f;
/// The key answered for an index below 1 or a monster without a row; the battle never asks for it.
constexpr const char* kDefaultTamingKey = "123456";
struct LevelRange {
  int low;
  int high;  ///< excluded
};
constexpr std::array<LevelRange, 5> kDropLevels{
    {{1, 6}, {3, 7}, {9, 15}, {10, 20}, {10, 20}}};  // rarities 3..7
constexpr int kFirstLevelledMonster = 2;             // below it a monster drops at level 1

// ---- drops ----
constexpr std::array<float, 5> kSoulDropByRarity{10.0f, 3.0f, 1.0f, 0.1f, 0.01f};  // rarities 3..7

const DataBaseScript_QEL* item_service() { return DataBaseScript_QEL::instance.get(); }

/// The monster's rarity from the item service; 0 without one.
int monster_rarity(int mon_index_) {
  const DataBaseScript_QEL* qel = item_service();
  return qel ? qel->Get_Rare_by_mon_index(mon_index_) : 0;
}

}  // namespace

int DataBaseScript::Get_Max_Stage_Dungeon(int mode_) const {
  switch (mode_) {
    case 1:
      return MAX_MODE_1_STAGE;
    case 2:
      return MAX_MODE_2_DARKCASTLE;
    case 3:
      return MAX_MODE_3_BEAST;
    case 4:
      return MAX_MODE_4_CHEST;
    case 5:
      return MAX_MODE_5_NAZARIC;
    case 6:
      return MAX_MODE_6_BONG;
    case 7:
      return MAX_MODE_7_GOLEM;
    case 8:
      return MAX_MODE_8_DRAGON;
    case 9:
      return MAX_MODE_9_ADV;
    case 10:
      return MAX_MODE_10_UNLIMITTOWER;
    case 11:
      return MAX_MODE_11_ARENA;
    case 12:
      return MAX_MODE_12_ELDERDRAGON;
    default:
      return kStagesOfUnknownMode;
  }
}

int DataBaseScript::Get_Arena_Level_by_AP(int arena_point_) const {
  // Arena points come from the save record; a record holding an absurd count must not overflow.
  const std::int64_t p = arena_point_;
  std::int64_t level = 2 * p + 1;
  if (p >= 101 && p <= 200) {
    level = 3 * p;
  } else if (p >= 201 && p <= 300) {
    level = 4 * p;
  } else if (p >= 301 && p <= 400) {
    level = 5 * p;
  } else if (p >= 401 && p <= 500) {
    level = 10 * p;
  }
  return saturate_to_int(level);
}

int DataBaseScript::Get_Arena_Point(bool bool_win_) const {
  return bool_win_ ? kArenaPointsWin : kArenaPointsLoss;
}

int DataBaseScript::Get_Arena_Honor(bool bool_win_) const {
  return bool_win_ ? kArenaHonorWin : kArenaHonorLoss;
}

int DataBaseScript::Get_Clear_Star_by_Time() const { return kTimeStarSeconds; }

int DataBaseScript::Repeat_AutoBattle_Numb() const { return kRepeatRuns; }

int DataBaseScript::Get_Gold_Mimic_Damage_pass(double Dam_All) const {
  int d = trunc_to_int(Dam_All / kSweepDamageShare);
  if (d <= kSweepLeast) d = kSweepLeast;
  eng::Random& rng = eng::random();
  if (d >= kSweepCapFrom) d = rng.range(kSweepCapLow, kSweepCapHigh);
  for (int i = 0; i < kSweepExtraDraws; ++i) d += rng.range(kSweepExtraLow, kSweepExtraHigh);
  return d;
}

bool DataBaseScript::Check_Bool_Can_Auto_Potion(int potion_index_) const {
  return std::find(kAutoPotions.begin(), kAutoPotions.end(), potion_index_) != kAutoPotions.end();
}

// ---- searching and taming ----

float DataBaseScript::Get_Persent_Search_Monster(int /*mode_*/, int /*stage_*/,
                                                 bool bool_correct_mon_) const {
  return bool_correct_mon_ ? kSearchOwnMonster : kSearchRandomMonster;
}

int DataBaseScript::Get_Monster_Index_by_Search_Normal(int /*mode_*/, int /*stage_*/, int elemental_) const {
  const int rare = pick_band(roll_percent(), kSearchRarities, kSearchRarityOtherwise);
  return Get_Monster_Index_By_Rare_Elemental(rare, elemental_);
}

float DataBaseScript::Get_Persent_Taming_Monster(int mon_index_) const {
  if (mon_index_ < 1) return 0;
  const int rare = monster_rarity(mon_index_);
  return table_entry(kTamingByRarity, 1, rare, 0.0f);
}

float DataBaseScript::Get_Persent_Up_Taming_by_Eggs(int egg_ele_, int mon_ele_) const {
  if (egg_ele_ < 1) return 0;
  return egg_ele_ == mon_ele_ ? kEggSameElement : kEggOtherElement;
}

float DataBaseScript::Plus_Persent_Monster_Taming_Elemental_Egg(float default_item_per, int egg_ele_,
                                                                int mon_ele_) const {
  if (egg_ele_ < 1) return 0;
  return Get_Persent_Up_Taming_by_Eggs(egg_ele_, mon_ele_) * default_item_per * kPercent;
}

int DataBaseScript::Get_Drop_Monster_Level_By_Monindex(int index_) const {
  if (index_ < kFirstLevelledMonster) return 1;
  const int rare = monster_rarity(index_);
  if (rare < 3 || rare > 7) return 1;
  const LevelRange& r = kDropLevels[static_cast<std::size_t>(rare - 3)];
  return eng::random().range(r.low, r.high);
}

std::string DataBaseScript::Check_String_Taming_Cheat(int mon_index_) const {
  if (mon_index_ < 1) return kDefaultTamingKey;
  const RefRividudo* row = rule_row(&DataTableManager::refRividudo, mon_index_);
  if (!row) {
    // An empty key would match the first throw; the default key keeps taming by chance.
    rule_warning("refRividudo has no row " + int_text(mon_index_));
    return kDefaultTamingKey;
  }
  return int_text(row->MM_TAM_KEY);
}

// ---- drops ----

int DataBaseScript::GET_DROP_Material_Normal() const {
  // The five crafting bases and the first stone of each upgrade family.
  static constexpr std::array<int, 15> kNormalDrops{1, 2, 3, 4, 5, 11, 16, 21, 26, 31, 36, 41, 46, 51, 56};
  return Random_Get_Select_One(kNormalDrops);
}

float DataBaseScript::Get_Persent_Drop_Monsoul(int mon_index_) const {
  if (mon_index_ < 1) return 0;
  const int rare = monster_rarity(mon_index_);
  return table_entry(kSoulDropByRarity, 3, rare, 0.0f);
}

float DataBaseScript::Get_Persent_Plus_Miuns_10_Random(float default_data_) const {
  constexpr float kLow = 0.9f;
  constexpr float kHigh = 1.1f;
  return eng::random().range(std::max(0.0f, kLow * default_data_), kHigh * default_data_);
}

}  // namespace rvd
