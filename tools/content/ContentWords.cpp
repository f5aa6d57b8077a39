/*
 * Composes an equipment name by filling an element pattern and a gender-matched rarity pattern
 * around one noun, language by language.
 */
#include "tools/content/ContentWords.hpp"

namespace rvd::content::words {

// Both indexes start at 1: the patterns at 0 are empty and would drop the noun.
Localised equipment_name(const std::array<Noun, kLanguages>& noun, int rare, int element) {
  return each_language([&](Lang l) {
    const Noun& n = noun[l];
    // German joins the element and the noun into one word: "Glut" + "stab".
    const std::string word = l == DE ? decapitalised(n.word) : std::string(n.word);
    const std::string rarity = agree(kRarity[static_cast<std::size_t>(rare)][l], n.gender);
    const char* element_words = kElement[static_cast<std::size_t>(element)][l];
    // Spanish gives "varita gastada", then "varita gastada de brasa"; English gives "Ember Wand",
    // then "Worn Ember Wand".
    const std::string name = kRarityNextToNoun[l] ? fill(element_words, fill(rarity, word))
                                                  : fill(rarity, fill(element_words, word));
    return capitalised(name);
  });
}

}  // namespace rvd::content::words
