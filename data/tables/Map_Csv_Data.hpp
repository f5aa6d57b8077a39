#pragma once
// The stage vector: fifty numbers that describe one wave of one stage of one game mode, the same way
// for every mode, so the battle and the map screens read all twelve stage tables alike.

#include <array>
#include <cstddef>

namespace rvd {

/// Numbers in a stage vector; elements 37 to 49 are always 0.
inline constexpr std::size_t kMapCsvDataSize = 50;

/// Element meanings: 0 boss level, 1 boss, 2 monster level, 3-7 monsters, 8 enemy trainer,
/// 9 background, 10 weather, 11 obstacle, 12 music, 13 gold, 14 item count of mode 3, 15 item count
/// of mode 2, 16 experience stones (mode 4) or item count (mode 5), 17 experience (mode 1), 18 monster
/// dropped, 19 its percent, 20-22 first equipment drop (kind, index, percent), 23-25 second drop,
/// 26 material, 27 its count, 28 index of the last wave, 29 monster cells above 0, 30-31 lowest and
/// highest rarity of a drop by rarity, 32 soul monster, 33 soul count, 34 enemy trainer's book,
/// 35 count of the mode's extra item, 36 experience (modes 1 and 4). Integers are stored as floats.
using Map_Csv_Data = std::array<float, kMapCsvDataSize>;

/// The element numbers of a stage vector, for its builder and its readers.
namespace map_csv {
enum Element : std::size_t {
  kBossLevel = 0,
  kBoss = 1,
  kLevel = 2,
  kMonster1 = 3,
  kEnemyTrainer = 8,
  kBackground = 9,
  kWeather = 10,
  kObstacle = 11,
  kMusic = 12,
  kGold = 13,
  kItemsMode3 = 14,
  kItemsMode2 = 15,
  kStonesOrItems = 16,
  kExpMode1 = 17,
  kDropMonster = 18,
  kDropMonsterPercent = 19,
  kEq1Kind = 20,
  kEq1Index = 21,
  kEq1Percent = 22,
  kEq2Kind = 23,
  kEq2Index = 24,
  kEq2Percent = 25,
  kMaterial = 26,
  kMaterialCount = 27,
  kLastWave = 28,
  kMonsterCount = 29,
  kRareMin = 30,
  kRareMax = 31,
  kSoulMonster = 32,
  kSoulCount = 33,
  kTrainerBook = 34,
  kExtraItems = 35,
  kExp = 36,
};
}  // namespace map_csv

}  // namespace rvd
