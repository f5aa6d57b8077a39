// Holdings by currency kind, material rarity, egg weights, and the counts and yes/no checks over
// owned and equipped items that the lobby's badges and the book screen read.
#include "data/tables/DataTableManager.hpp"
#include "rules/CarryCapacity.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/ItemKindModel.hpp"
#include "rules/Numbers.hpp"
#include "rules/RuleInputs.hpp"

namespace rvd {

// Holdings are read and changed through the model that player_items() returns, as are the counts
// and checks further down; this class adds the item limits and the comparisons. What etc_index_
// selects depends on item_type.
double DataBaseScript::Now_Item_By_Type(int item_type, int etc_index_) const {
  return player_items().holding(item_type, etc_index_);
}

// The result is the constant 0, not the new total; a caller that needs the total has to ask
// Now_Item_By_Type afterwards.
double DataBaseScript::Plus_Item_By_Type(int item_type, int etc_index_, int getnumb_) {
  player_items().add_holding(item_type, etc_index_, getnumb_);
  return 0;
}

// Materials are item type 0, so this does the same as Plus_Item_By_Type with type 0.
void DataBaseScript::ToGet_Material(int index_, int numb_) { player_items().add_holding(0, index_, numb_); }

// Rarity 1 is the fallback in both cases, but only an index of 1 or more without a row is worth a
// warning; an index below 1 is answered silently.
int DataBaseScript::Get_Rare_Material(int mat_index_) const {
  if (mat_index_ < 1) return 1;
  const RefMaterial* row = rule_row(&DataTableManager::refMaterial, mat_index_);
  if (!row) {
    rule_warning("refMaterial has no row " + int_text(mat_index_));
    return 1;
  }
  return row->ITEM_RARE;
}

int DataBaseScript::Get_Eggs_Weight(int index_) { return CarryCapacity::egg_weight(index_); }

int DataBaseScript::Get_Potion_Weight(int index) { return CarryCapacity::potion_weight(index); }

// The last valid index of a kind, inclusive. The 0 for an unknown kind makes the loops from 1 to
// last below run zero times, so their counts are 0 and their checks false.
int DataBaseScript::max_item_index(int eq_type_) const {
  if (eq_type_ < 0 || eq_type_ >= static_cast<int>(MAX_EQ_INDEX.size())) {
    rule_warning("MAX_EQ_INDEX has no entry for item kind " + int_text(eq_type_));
    return 0;
  }
  return MAX_EQ_INDEX[static_cast<std::size_t>(eq_type_)];
}

int DataBaseScript::Check_Have_Number_Equipments(int eq_type_) const {
  return player_items().owned_count(eq_type_, max_item_index(eq_type_));
}

int DataBaseScript::Check_Equiped_Number_Charm() const {
  const ItemKindModel items = player_items();
  const int last = max_item_index(EquipmentType::Charm);
  int n = 0;
  for (int i = 1; i <= last; ++i) n += items.worn(EquipmentType::Charm, i) ? 1 : 0;
  return n;
}

// Searches only up to the kind's item limit, unlike Check_Bool_Not_Best_Tb, which searches the
// whole save array.
int DataBaseScript::Get_Tracking_TB_Max() const {
  return player_items().highest_owned(EquipmentType::SecretBook, max_item_index(EquipmentType::SecretBook));
}

// True as soon as one charm is owned but not worn; owning none gives false.
bool DataBaseScript::Check_Bool_Not_Equiped_13_Charm() const {
  const ItemKindModel items = player_items();
  const int last = max_item_index(EquipmentType::Charm);
  for (int i = 1; i <= last; ++i) {
    if (items.owned(EquipmentType::Charm, i) && !items.worn(EquipmentType::Charm, i)) return true;
  }
  return false;
}

bool DataBaseScript::Check_Bool_Not_Equiped_17_SwordSoul() const {
  const ItemKindModel items = player_items();
  const int last = max_item_index(EquipmentType::SwordSoul);
  for (int i = 1; i <= last; ++i) {
    if (items.owned(EquipmentType::SwordSoul, i) && !items.worn(EquipmentType::SwordSoul, i)) return true;
  }
  return false;
}

bool DataBaseScript::Check_Bool_Not_Best_Advanturer() const {
  // The best grade is looked for over the whole save array, not the kind's item count.
  const ItemKindModel items = player_items();
  // The search takes a last index, not a length, hence the minus 1: an array of 20 entries is
  // searched up to index 19.
  const int best = items.highest_owned(EquipmentType::AdventurerGrade,
                                       items.owned_length(EquipmentType::AdventurerGrade) - 1);
  // With grade 3 equipped and grade 5 the highest owned this is true; once grade 5 is equipped it
  // is false.
  return items.equipped(EquipmentType::AdventurerGrade) < best;
}

bool DataBaseScript::Check_Bool_Not_Best_Tb() const {
  const ItemKindModel items = player_items();
  const int best =
      items.highest_owned(EquipmentType::SecretBook, items.owned_length(EquipmentType::SecretBook) - 1);
  return items.equipped(EquipmentType::SecretBook) < best;
}

bool DataBaseScript::Check_Passive_Stat_On_Equiped_Mon(int slot_) const {
  const ItemKindModel items = player_items();
  const int m = items.team_slot(slot_);
  // A slot value below 1 names no monster, so it is tested first and the stat points are never
  // looked up for it.
  return m >= 1 && items.monster_stat_points(m) > 0;
}

}  // namespace rvd
