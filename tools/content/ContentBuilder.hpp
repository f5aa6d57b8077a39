#pragma once
// Builds the game's whole content set: the 53 tables the data layer loads, with every name and UI
// text that a row or a screen asks for. Deterministic: the same build gives the same bytes.
//
// The sources split the work by topic: texts (fixed UI texts and names), monsters (monsters, their
// skills, the status conditions), items (every item kind), economy (materials, account abilities,
// passive skills, magic shop, fast quests), collections (the eight collection kinds and the three
// proficiency tables) and stages (the twelve game modes).

#include <string>
#include <vector>

#include "tools/content/CsvTable.hpp"
#include "tools/content/TextBook.hpp"

namespace rvd::content {

/// What the other tables need to know about a monster.
struct MonsterInfo {
  Localised name;
  int rare = 1;     ///< 1 to 7
  int element = 1;  ///< 1 to 5
  int type = 0;     ///< 0 to 6
  int attack = 0;   ///< level-1 attack (MM_DAM)
  int hp = 0;       ///< level-1 HP (MM_HP)
};

class ContentBuilder {
 public:
  ContentBuilder();

  /// Every table, in the loader's order (the two text tables first).
  std::vector<CsvTable> build();

 private:
  // texts
  void add_ui_texts();
  void add_fixed_names();

  // monsters
  void define_monsters();
  CsvTable monster_table();
  CsvTable skill_table();
  CsvTable condition_table();

  // items
  CsvTable skin_table();
  CsvTable equipment_table(int kind);
  CsvTable charm_table();
  CsvTable sword_soul_table();
  CsvTable secret_book_table();
  CsvTable adventurer_table();
  CsvTable artifact_table();

  // economy
  CsvTable material_table();
  CsvTable ability_table();
  CsvTable passive_skill_table();
  CsvTable magic_shop_table();
  CsvTable fast_quest_table();

  // collections
  CsvTable skin_collection_table();
  CsvTable monster_collection_table();
  CsvTable equipment_collection_table(int collection);
  CsvTable material_collection_table();
  CsvTable hero_collection_table();
  CsvTable monster_soul_collection_table();
  CsvTable proficiency_table(int kind);

  // stages
  CsvTable stage1_table();
  CsvTable stage_dungeon_table(int mode);
  CsvTable stage4_table();
  CsvTable stage5_table();
  CsvTable stage_soul_table(int mode);
  CsvTable stage9_table();
  CsvTable stage10_table();
  CsvTable stage11_table();

  /// Monster m (1 to the monster count).
  const MonsterInfo& monster(int m) const { return monsters_.at(static_cast<std::size_t>(m)); }
  /// The monster of element `element`, block slot `slot` (1 to 25).
  static int monster_index(int element, int slot) { return 25 * (element - 1) + slot; }

  TextBook text_{"csv_Language"};
  TextBook names_{"csv_Name"};
  std::vector<MonsterInfo> monsters_;  // index 0 unused
};

/// The content set as table texts: asset name and text, in load order.
struct ContentFile {
  std::string asset;
  std::string text;
};
std::vector<ContentFile> build_content();

/// Writes every table as `<folder>/<asset>.csv`; throws std::runtime_error when a file cannot be written.
void write_content(const std::string& folder);

}  // namespace rvd::content
