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

}  // namespace rvd
