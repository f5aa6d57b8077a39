// Row lookups of the item service (rarity, name text id, element), the display names, frame colours
// and icon sprite names of items, and the level gates of battle drops.
#include <array>
#include <optional>
#include <string_view>

#include "data/tables/DataTableManager.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/ItemKindModel.hpp"
#include "rules/Numbers.hpp"
#include "rules/RuleInputs.hpp"
#include "rules/Unlock_Lv_Manager.hpp"

namespace rvd {
namespace {

/// What the item service reads from an item's row.
struct ItemRow {
  int rare = 0;      ///< rarity in stars
  int name_int = 0;  ///< name text id
  int element = 0;   ///< element 1..5; 0 for tables without one
};

using RowReader = std::optional<ItemRow> (*)(const DataTableManager&, int index);

template <auto Table>
std::optional<ItemRow> monster_row(const DataTableManager& t, int index) {
  const auto* row = (t.*Table).find(index);
  if (!row) return std::nullopt;
  return ItemRow{row->MM_RARE, row->MM_NAME_INT, row->MM_ELE};
}

template <auto Table>
std::optional<ItemRow> equipment_row(const DataTableManager& t, int index) {
  const auto* row = (t.*Table).find(index);
  if (!row) return std::nullopt;
  return ItemRow{row->EQ_RARE, row->EQ_NAME_INT, row->EQ_ELEMENTAL};
}

template <auto Table>
std::optional<ItemRow> plain_item_row(const DataTableManager& t, int index) {
  const auto* row = (t.*Table).find(index);
  if (!row) return std::nullopt;
  return ItemRow{row->ITEM_RARE, row->ITEM_NAME_INT, 0};
}

/// Where an item kind's rows live: the reader over its table, whether the element is read from it,
/// and the table's name for log lines.
struct KindRows {
  RowReader read = nullptr;
  bool has_element = false;
  std::string_view table;
};

using T = DataTableManager;

/// Kinds 0..18 by kind number; the adventurer grade and the artifact are not read here.
constexpr std::array<KindRows, 19> kKindRows = {{
    {&monster_row<&T::refRividudo>, true, "refRividudo"},
    {&equipment_row<&T::ref1Weapon>, true, "ref1Weapon"},
    {&equipment_row<&T::refSkin>, true, "refSkin"},
    {&equipment_row<&T::ref3Helmet>, true, "ref3Helmet"},
    {&equipment_row<&T::ref4Glove>, true, "ref4Glove"},
    {&equipment_row<&T::ref5Armor>, true, "ref5Armor"},
    {&equipment_row<&T::ref6Belt>, true, "ref6Belt"},
    {&equipment_row<&T::ref7Wing>, true, "ref7Wing"},
    {&equipment_row<&T::ref8Shoes>, true, "ref8Shoes"},
    {&equipment_row<&T::ref9Neckless>, true, "ref9Neckless"},
    {&equipment_row<&T::ref10Earring>, true, "ref10Earring"},
    {&equipment_row<&T::ref11Ring>, true, "ref11Ring"},
    {&equipment_row<&T::ref12Guarder>, true, "ref12Guarder"},
    {&plain_item_row<&T::ref13Charm>, false, "ref13Charm"},
    {&equipment_row<&T::ref14Book>, true, "ref14Book"},
    {&equipment_row<&T::ref15Pet>, true, "ref15Pet"},
    {&equipment_row<&T::ref16Honor>, true, "ref16Honor"},
    {&plain_item_row<&T::refSwordsoul>, false, "refSwordsoul"},
    {&plain_item_row<&T::refTB>, false, "refTB"},
}};

/// Soul pieces read their monster's row, but have no element of their own.
constexpr KindRows kSoulRows = {&monster_row<&T::refRividudo>, false, "refRividudo"};

const KindRows* rows_of(int kind) {
  if (kind == EquipmentType::SoulPieces) return &kSoulRows;
  if (kind < 0 || kind >= static_cast<int>(kKindRows.size())) return nullptr;
  return &kKindRows[static_cast<std::size_t>(kind)];
}

/// The row of `index` in the kind's table; a missing row (or table owner) is logged.
std::optional<ItemRow> find_row(const KindRows& rows, int index) {
  const DataTableManager* t = DataTableManager::Instance.get();
  if (!t) {
    rule_warning("DataTableManager is missing; no row " + int_text(index) + " of " + std::string(rows.table));
    return std::nullopt;
  }
  std::optional<ItemRow> row = rows.read(*t, index);
  if (!row) rule_warning(std::string(rows.table) + " has no row " + int_text(index));
  return row;
}

/// Rarity and name id read index 0 (an empty cell) as row 1.
int row_key_for_rare(int index) { return index == 0 ? 1 : index; }

const DataBaseScript* rules() { return DataBaseScript::instance.get(); }

}  // namespace

// ---- row lookups ----

int DataBaseScript_QEL::Get_Equipment_Rare(int eq_type, int eq_index) const {
  const int key = row_key_for_rare(eq_index);
  if (eq_type == EquipmentType::Material) {
    const DataBaseScript* db = rules();
    return db ? db->Get_Rare_Material(key) : 1;
  }
  const KindRows* rows = rows_of(eq_type);
  if (!rows) return 1;
  const std::optional<ItemRow> row = find_row(*rows, key);
  return row ? row->rare : 1;
}

int DataBaseScript_QEL::Get_Name_Int_Equipment(int eq_type, int eq_index) const {
  const KindRows* rows = rows_of(eq_type);
  if (!rows) return 1;
  const std::optional<ItemRow> row = find_row(*rows, row_key_for_rare(eq_index));
  return row ? row->name_int : 1;
}

int DataBaseScript_QEL::Get_Elemental_Eq(int eq_type, int eq_index) const {
  const KindRows* rows = rows_of(eq_type);
  if (!rows || !rows->has_element) return 0;
  // Every index below 2 reads row 1, so an empty cell still finds a row.
  const std::optional<ItemRow> row = find_row(*rows, eq_index < 2 ? 1 : eq_index);
  return row ? row->element : 0;
}

int DataBaseScript_QEL::Get_Elemental_by_mon_index(int monindex_) const {
  if (monindex_ <= 0) return 0;
  const std::optional<ItemRow> row = find_row(*rows_of(EquipmentType::Monster), monindex_);
  return row ? row->element : 0;
}

int DataBaseScript_QEL::Get_Rare_by_mon_index(int monindex_) const {
  if (monindex_ <= 0) return 0;
  const std::optional<ItemRow> row = find_row(*rows_of(EquipmentType::Monster), monindex_);
  return row ? row->rare : 0;
}

int DataBaseScript_QEL::Get_Elemental_by_trainer_index(int monindex_) const {
  if (monindex_ <= 0) return 0;
  const std::optional<ItemRow> row = find_row(*rows_of(EquipmentType::Skin), monindex_);
  return row ? row->element : 0;
}

int DataBaseScript_QEL::Get_Rare_by_trainer_index(int monindex_) const {
  if (monindex_ <= 0) return 0;
  const std::optional<ItemRow> row = find_row(*rows_of(EquipmentType::Skin), monindex_);
  return row ? row->rare : 0;
}

// ---- display ----

eng::Color DataBaseScript_QEL::Get_Color_Equipment(int eq_type_, int eq_index_) const {
  const DataBaseScript* db = rules();
  if (!db) return eng::Color{1, 1, 1, 1};
  switch (eq_type_) {
    case EquipmentType::AdventurerGrade:
      return db->Get_Color_Advanturer_Grade(eq_index_);
    case EquipmentType::Currency:
      return db->Get_Color_By_Item_Type(eq_index_, 0);
    case EquipmentType::Material:
      return db->Get_Color_Material(eq_index_);
    default:
      return db->Get_Color_Star(Get_Equipment_Rare(eq_type_, eq_index_));
  }
}

std::string DataBaseScript_QEL::Get_String_Equipment_Name(int eq_type, int eq_index) const {
  // Language texts of the words that name charms and secret books.
  constexpr int kTextCharm = 876;
  constexpr int kTextSecretBook = 857;
  const DataTableManager* t = DataTableManager::Instance.get();
  const std::string number = int_text(eq_index);
  switch (eq_type) {
    case EquipmentType::Charm:
      return "(no." + number + ") " + (t ? t->GetLanguageData(kTextCharm) : "");
    case EquipmentType::SecretBook:
      return (t ? t->GetLanguageData(kTextSecretBook) : "") + " " + number;
    case EquipmentType::AdventurerGrade: {
      const DataBaseScript* db = rules();
      return db ? db->Get_String_Advanturer_Grade(eq_index) : "";
    }
    default:
      return "(no." + number + ") " + (t ? t->Get_Name_Data(Get_Name_Int_Equipment(eq_type, eq_index)) : "");
  }
}

std::string DataBaseScript_QEL::Get_String_Monster_Name(int index_) const {
  const DataTableManager* t = DataTableManager::Instance.get();
  return t ? t->Get_Name_Data(Get_Name_Int_Equipment(EquipmentType::Monster, index_)) : "";
}

std::string DataBaseScript_QEL::Get_Sprite_Name_Equipment(int type_, int index_) const {
  switch (type_) {
    case EquipmentType::Monster:
    case EquipmentType::SoulPieces:
      return Get_Sprite_Name_Monster_Default(index_);
    case EquipmentType::Skin:
      return "c_" + int_text(index_);
    case EquipmentType::Charm: {
      // All charms of one rarity share an icon.
      const std::optional<ItemRow> row = find_row(*rows_of(EquipmentType::Charm), index_);
      return "eq_charm_" + int_text(row ? row->rare : 0);
    }
    case EquipmentType::SecretBook:
      return "tb_" + int_text(index_);
    case EquipmentType::Currency: {
      const DataBaseScript* db = rules();
      return db ? db->Get_Item_Sprite_Name(index_, 0) : "";
    }
    case EquipmentType::Material: {
      const DataBaseScript* db = rules();
      return db ? db->Get_Item_Sprite_Name(0, index_) : "";
    }
    default:
      return "eq_" + int_text(type_) + "_" + int_text(index_);
  }
}

std::string DataBaseScript_QEL::Get_Sprite_Name_Trainer(int monindex_) const {
  return monindex_ <= 0 ? "" : "c_" + int_text(monindex_);
}

std::string DataBaseScript_QEL::Get_Sprite_Name_Monster_Default(int monindex_) const {
  return monindex_ <= 0 ? "" : "mm_" + int_text(monindex_);
}

std::string DataBaseScript_QEL::Get_Sprite_Name_Monster_by_Grade(int monindex_, int grade_) const {
  // From this grade on a monster shows its advanced art.
  constexpr int kAdvancedArtGrade = 2;
  if (monindex_ <= 0) return "";
  return "mm_" + int_text(monindex_) + (grade_ >= kAdvancedArtGrade ? "_2" : "");
}

std::string DataBaseScript_QEL::Get_Sprite_Name_Monster_By_PlayerData(int monindex_) const {
  if (monindex_ < 1) return "";
  return Get_Sprite_Name_Monster_by_Grade(monindex_, player_items().monster_grade(monindex_));
}

std::string DataBaseScript_QEL::Get_Sprite_Name_Soul_by_Monster(int index_) const {
  return index_ <= 0 ? "" : "Icon_Soul_" + int_text(Get_Rare_by_mon_index(index_));
}

// ---- drop gates ----

namespace {
/// The level that unlocks the lobby's equipment button; the field's default when the scene has no
/// unlock manager (logged, since every battle scene should carry one).
int equipment_unlock_level() {
  if (const Unlock_Lv_Manager* u = Unlock_Lv_Manager::instance.get()) return u->LV_0_Equipment_BTN;
  rule_warning("Unlock_Lv_Manager is missing; the equipment drop gate uses its default level");
  return Unlock_Lv_Manager::kDefault_LV_0_Equipment_BTN;
}
}  // namespace

bool DataBaseScript_QEL::Check_Bool_Drop_Equipment_Lv() const {
  // Equipment may drop one level before the equipment button opens.
  return static_cast<std::int64_t>(player_record().playerLevel) + 1 >= equipment_unlock_level();
}

bool DataBaseScript_QEL::Check_Bool_Drop_Charm_Lv() const {
  return player_record().playerLevel >= equipment_unlock_level();
}

}  // namespace rvd
