// Monsters in the item service: granting at a level, level-ups and grades, the six-slot team, and
// counts of owned monsters by element.
#include <algorithm>

#include "data/tables/DataTableManager.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/ItemKindModel.hpp"

namespace rvd {

bool DataBaseScript_QEL::ToGet_Monster(int index_, int level) {
  return player_items().grant_monster(index_, level);
}

void DataBaseScript_QEL::ToLevelUp_Monster(int index_) { player_items().level_up_monster(index_); }

void DataBaseScript_QEL::ToAdvance_Monster(int index_) { player_items().advance_monster(index_); }

// Both conditions must hold: the level is below the cap for the monster's grade, and the
// experience is at least the need of the current level. Experience equal to the need is enough,
// while a monster at its cap keeps its level whatever experience it has.
void DataBaseScript_QEL::ToCheck_LevelUp_Monster_by_Exp(int index_) {
  if (index_ < 1) return;
  ItemKindModel items = player_items();
  const int level = items.monster_level(index_);
  // One level per call at most; experience beyond the need is lost with the level-up.
  if (level < DataBaseScript::Get_Max_Level_Monster(items.monster_grade(index_)) &&
      items.monster_exp(index_) >= DataBaseScript::Need_Exp_Monster(level)) {
    items.level_up_monster(index_);
  }
}

int DataBaseScript_QEL::Get_Level_by_mon_index(int monindex_) const {
  return player_items().monster_level(monindex_);
}

int DataBaseScript_QEL::Get_Grade_by_mon_index(int monindex_) const {
  return player_items().monster_grade(monindex_);
}

int DataBaseScript_QEL::Get_Monster_Equiped(int slot_index_) const {
  return player_items().team_slot(slot_index_);
}

void DataBaseScript_QEL::ToEquip_Monster(int slot_, int index_) {
  player_items().set_team_slot(slot_, index_);
}

bool DataBaseScript_QEL::Check_Equiped(int index_) const { return player_items().in_team(index_); }

int DataBaseScript_QEL::Check_Numb_Equiped_Slot(int index_) const {
  return player_items().highest_team_slot(index_);
}

int DataBaseScript_QEL::Get_Number_Monster_Equipeds() const { return player_items().team_size(); }

// An empty span gives false. Zero is matched like any other number, so searching for 0 in an array
// with unfilled zero slots succeeds.
bool DataBaseScript_QEL::Check_Array_In_Number(std::span<const int> array_check, int number) {
  return std::find(array_check.begin(), array_check.end(), number) != array_check.end();
}

// Element 0 stands for every element in the method below.
int DataBaseScript_QEL::GeT_Total_Number_Monster_Bool_All() const {
  return GeT_Total_Number_Monster_Bool_by_Elemental(0);
}

int DataBaseScript_QEL::GeT_Total_Number_Monster_Bool_by_Elemental(int ele_) const {
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!db) return 0;
  const ItemKindModel items = player_items();
  const int last = db->max_item_index(EquipmentType::Monster);
  int n = 0;
  // Index 0 is the empty cell, so counting starts at 1. Ownership is tested first, which keeps the
  // row lookup, and its warning for a missing row, to owned monsters.
  for (int i = 1; i <= last; ++i) {
    if (items.owned(EquipmentType::Monster, i) && (ele_ == 0 || Get_Elemental_by_mon_index(i) == ele_)) ++n;
  }
  return n;
}

// Counts monsters in the table whether owned or not. For element 0 the last index itself is the
// answer and no row is read, so gaps in the numbering count too. For other elements a missing row
// reads as element 0 and is not counted.
int DataBaseScript_QEL::GeT_Total_Max_Number_Monster_by_Elemental(int ele_) const {
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!db) return 0;
  const int last = db->max_item_index(EquipmentType::Monster);
  if (ele_ == 0) return std::max(last, 0);
  int n = 0;
  for (int i = 1; i <= last; ++i) n += Get_Elemental_by_mon_index(i) == ele_ ? 1 : 0;
  return n;
}

}  // namespace rvd
