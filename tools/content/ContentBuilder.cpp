#include "tools/content/ContentBuilder.hpp"

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace rvd::content {

ContentBuilder::ContentBuilder() {
  add_ui_texts();
  add_fixed_names();
  define_monsters();
}

std::vector<CsvTable> ContentBuilder::build() {
  // Built in an order where every table finds the names and texts it refers to; returned in the
  // loader's order.
  CsvTable monsters = monster_table();
  CsvTable skills = skill_table();
  CsvTable conditions = condition_table();
  CsvTable skins = skin_table();
  std::vector<CsvTable> equipment;
  for (int kind : {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}) equipment.push_back(equipment_table(kind));
  CsvTable charms = charm_table();
  CsvTable books = equipment_table(14);
  CsvTable pets = equipment_table(15);
  CsvTable honors = equipment_table(16);
  CsvTable souls = sword_soul_table();
  CsvTable secret_books = secret_book_table();
  CsvTable grades = adventurer_table();
  CsvTable abilities = ability_table();
  CsvTable artifacts = artifact_table();
  CsvTable materials = material_table();
  CsvTable skin_collection = skin_collection_table();
  CsvTable monster_collection = monster_collection_table();
  CsvTable eq1 = equipment_collection_table(1);
  CsvTable eq2 = equipment_collection_table(2);
  CsvTable eq3 = equipment_collection_table(3);
  CsvTable material_collection = material_collection_table();
  CsvTable hero_collection = hero_collection_table();
  CsvTable soul_collection = monster_soul_collection_table();
  CsvTable passive = passive_skill_table();
  CsvTable fast_quests = fast_quest_table();
  CsvTable magic_shop = magic_shop_table();
  CsvTable weapon_pro = proficiency_table(1);
  CsvTable skin_pro = proficiency_table(2);
  CsvTable monster_pro = proficiency_table(0);
  CsvTable stage1 = stage1_table();
  CsvTable stage2 = stage_dungeon_table(2);
  CsvTable stage3 = stage_dungeon_table(3);
  CsvTable stage4 = stage4_table();
  CsvTable stage5 = stage5_table();
  CsvTable stage6 = stage_soul_table(6);
  CsvTable stage7 = stage_soul_table(7);
  CsvTable stage8 = stage_soul_table(8);
  CsvTable stage9 = stage9_table();
  CsvTable stage10 = stage10_table();
  CsvTable stage11 = stage11_table();
  CsvTable stage12 = stage_soul_table(12);

  std::vector<CsvTable> out;
  out.push_back(text_.table());
  out.push_back(names_.table());
  out.push_back(std::move(monsters));
  out.push_back(std::move(skins));
  out.push_back(std::move(conditions));
  out.push_back(std::move(stage1));
  for (CsvTable& t : equipment) out.push_back(std::move(t));
  out.push_back(std::move(charms));
  out.push_back(std::move(books));
  out.push_back(std::move(pets));
  out.push_back(std::move(honors));
  out.push_back(std::move(souls));
  out.push_back(std::move(secret_books));
  out.push_back(std::move(grades));
  out.push_back(std::move(abilities));
  out.push_back(std::move(artifacts));
  out.push_back(std::move(skin_collection));
  out.push_back(std::move(monster_collection));
  out.push_back(std::move(eq1));
  out.push_back(std::move(eq2));
  out.push_back(std::move(eq3));
  out.push_back(std::move(material_collection));
  out.push_back(std::move(hero_collection));
  out.push_back(std::move(soul_collection));
  out.push_back(std::move(materials));
  out.push_back(std::move(skills));
  out.push_back(std::move(passive));
  out.push_back(std::move(fast_quests));
  out.push_back(std::move(magic_shop));
  out.push_back(std::move(weapon_pro));
  out.push_back(std::move(skin_pro));
  out.push_back(std::move(monster_pro));
  for (CsvTable* t : {&stage2, &stage3, &stage4, &stage5, &stage6, &stage7, &stage8, &stage9, &stage10, &stage11, &stage12})
    out.push_back(std::move(*t));
  return out;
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
