#pragma once
// The naming words and outfit list that several tables share, kept in one place so that an item, its
// collection entry and the trainer who wears it are named and typed alike.

namespace rvd::content::words {

/// Rarity words of equipment names, rarity 1 to 7.
inline constexpr const char* kRarity[8] = {"", "Worn", "Sturdy", "Fine", "Heroic", "Ancient", "Mythic", "Celestial"};
/// Element words of equipment names, element 1 to 5.
inline constexpr const char* kElement[6] = {"", "Ember", "Tide", "Grove", "Dawn", "Dusk"};

/// The ten trainer outfits; skin k wears outfit (k - 1) % 10 at star (k - 1) / 10 + 1.
struct Outfit {
  const char* name;
  int element;
  int skill;  ///< the trainer skill (1 to 9) an enemy trainer in this outfit casts
};
inline constexpr Outfit kOutfits[10] = {
    {"Ranger", 3, 3}, {"Smith", 1, 2}, {"Sailor", 2, 8}, {"Knight", 4, 4}, {"Ninja", 5, 9},
    {"Gardener", 3, 1}, {"Dancer", 1, 5}, {"Diver", 2, 8}, {"Priest", 4, 6}, {"Witch", 5, 9},
};
/// The two outfits of each element 1 to 5.
inline constexpr int kOutfitsOfElement[6][2] = {{0, 0}, {1, 6}, {2, 7}, {0, 5}, {3, 8}, {4, 9}};

}  // namespace rvd::content::words
