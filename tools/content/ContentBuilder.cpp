#include "tools/content/ContentBuilder.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <utility>

namespace rvd::content {

ContentBuilder::ContentBuilder() {
  add_ui_texts();
  add_fixed_names();
  define_monsters();
}

namespace {

/// The asset names in the order the game loads them.
constexpr const char* kLoadOrder[] = {
#define RVD_TABLE(row, map, asset, parser) #asset,
#include "data/tables/DataTables.inc"
#undef RVD_TABLE
};

/// `made` in the game's load order; throws std::logic_error when a table is missing or the game
/// loads no such table.
std::vector<CsvTable> in_load_order(std::vector<CsvTable> made) {
  std::vector<CsvTable> out;
  for (const char* asset : kLoadOrder) {
    auto it = std::find_if(made.begin(), made.end(), [&](const CsvTable& t) { return t.asset() == asset; });
    if (it == made.end()) throw std::logic_error(std::string("the generator makes no table ") + asset);
    out.push_back(std::move(*it));
    made.erase(it);
  }
  if (!made.empty()) throw std::logic_error("the game loads no table " + made.front().asset());
  return out;
}

}  // namespace

std::vector<CsvTable> ContentBuilder::build() {
  // Built in an order where every table finds the names and texts it refers to (the two text tables
  // last, once every other table has added its texts); returned in the loader's order.
  std::vector<CsvTable> made;
  made.push_back(monster_table());
  made.push_back(skill_table());
  made.push_back(condition_table());
  made.push_back(skin_table());
  for (int kind : {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}) made.push_back(equipment_table(kind));
  made.push_back(charm_table());
  for (int kind : {14, 15, 16}) made.push_back(equipment_table(kind));
  made.push_back(sword_soul_table());
  made.push_back(secret_book_table());
  made.push_back(adventurer_table());
  made.push_back(ability_table());
  made.push_back(artifact_table());
  made.push_back(material_table());
  made.push_back(skin_collection_table());
  made.push_back(monster_collection_table());
  for (int collection : {1, 2, 3}) made.push_back(equipment_collection_table(collection));
  made.push_back(material_collection_table());
  made.push_back(hero_collection_table());
  made.push_back(monster_soul_collection_table());
  made.push_back(passive_skill_table());
  made.push_back(fast_quest_table());
  made.push_back(magic_shop_table());
  for (int kind : {1, 2, 0}) made.push_back(proficiency_table(kind));
  made.push_back(stage1_table());
  for (int mode : {2, 3}) made.push_back(stage_dungeon_table(mode));
  made.push_back(stage4_table());
  made.push_back(stage5_table());
  for (int mode : {6, 7, 8}) made.push_back(stage_soul_table(mode));
  made.push_back(stage9_table());
  made.push_back(stage10_table());
  made.push_back(stage11_table());
  made.push_back(stage_soul_table(12));
  made.push_back(text_.table());
  made.push_back(names_.table());
  return in_load_order(std::move(made));
}

std::vector<ContentFile> build_content() {
  ContentBuilder builder;
  std::vector<ContentFile> files;
  for (const CsvTable& table : builder.build()) files.push_back({table.asset(), table.render()});
  return files;
}

void write_content(const std::string& folder) {
  std::filesystem::create_directories(folder);
  for (const ContentFile& file : build_content()) {
    const std::filesystem::path path = std::filesystem::path(folder) / (file.asset + ".csv");
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << file.text;
    if (!out) throw std::runtime_error("cannot write " + path.string());
  }
}

}  // namespace rvd::content
