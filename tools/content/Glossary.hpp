#pragma once
// The terms every translated text and name shares, so that one thing carries one word in each
// language wherever it shows: the elements, the monster types, the grades, the item kinds, the
// currencies and the game modes. The UI texts of these ids are the glossary's terms themselves, and
// the name builders compose from them.

#include <array>
#include <cstddef>

#include "tools/content/Localised.hpp"

namespace rvd::content::glossary {

/// Element 0 (neutral) to 5: fire, water, nature, light, dark.
extern const std::array<Term, 6> kElements;
/// The "of the element" form each language composes names with, elements 1 to 5 (index 0 unused):
/// a genitive, a possessive particle, or the stem of a German compound.
extern const std::array<Term, 6> kElementOf;
/// Monster types 0 to 6: beast, warrior, drake, spirit, golem, fae, wraith.
extern const std::array<Term, 7> kMonsterTypes;
/// Grades (rarities) 1 to 7 (index 0 unused).
extern const std::array<Term, 8> kGrades;

/// The item kinds the screens and notices name.
struct ItemKinds {
  Term monster, trainer, equipment, weapon, skin, charm, secret_book, soul_piece, potion, material, pet;
};
extern const ItemKinds kItemKinds;

/// The equipment nouns of the item names, by equipment kind 1 to 16 (the kinds with their own
/// tables, 2 and 13, hold none), each with the class the words before or after it agree with.
extern const std::array<std::array<Noun, kLanguages>, 17> kEquipmentNouns;

/// The currencies.
struct Currencies {
  Term gold, gems, boss_coins, tickets, points;
};
extern const Currencies kCurrencies;

/// The game modes and the world map's groups.
struct Modes {
  Term adventure, shadow_keep, wildwood, treasure_vault, sunken_spire, thunder_nest, golem_quarry, dragon_roost,
      adventurer_trial, endless_tower, arena, elder_wyrm_lair, world, dungeons, challenges;
};
extern const Modes kModes;

/// How many terms the glossary holds.
std::size_t size();

}  // namespace rvd::content::glossary
