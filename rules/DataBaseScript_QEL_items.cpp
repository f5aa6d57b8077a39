// The per-kind family of the item service: owned flags, spare copies, upgrade levels, locks, book
// flags, equipped state and the new-item dots, for every item kind through the item-kind model.
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/ItemKindModel.hpp"
#include "rules/Numbers.hpp"

namespace rvd {

bool DataBaseScript_QEL::Get_Equipment_Bool(int type_, int index_) const {
  return player_items().owned(type_, index_);
}

// Ownership of a monster goes through the same call as any other kind, with the kind fixed to
// Monster, so a change to Get_Equipment_Bool changes this answer too.
bool DataBaseScript_QEL::Get_Monster_Bool(int index_) const {
  return Get_Equipment_Bool(EquipmentType::Monster, index_);
}

int DataBaseScript_QEL::Get_Equipment_Have(int type_, int index_) const {
  return player_items().count(type_, index_);
}

int DataBaseScript_QEL::Get_Equipment_Plus(int type_, int index_) const {
  return player_items().level(type_, index_);
}

bool DataBaseScript_QEL::Get_Equipment_Locked(int type_, int index_) const {
  return player_items().locked(type_, index_);
}

bool DataBaseScript_QEL::Get_Equipment_Booked(int type_, int index_) const {
  return player_items().booked(type_, index_);
}

int DataBaseScript_QEL::Get_Equipment_Equiped(int type_) const { return player_items().equipped(type_); }

bool DataBaseScript_QEL::Get_Equipment_Equiped_this_Index_(int type_, int index_) const {
  return player_items().is_equipped(type_, index_);
}

// Counts owned items up to the highest index the rules service gives for the kind. Without that
// service there is no upper bound to count to, so the answer is 0.
int DataBaseScript_QEL::Get_Equipment_Bool_Max_Have(int eq_type) const {
  const DataBaseScript* db = DataBaseScript::instance.get();
  return db ? player_items().owned_count(eq_type, db->max_item_index(eq_type)) : 0;
}

// Passes on the result of the grant, which a caller can test. ToGet_Equipment_Bool below goes
// through set_owned instead and reports nothing.
bool DataBaseScript_QEL::ToGet_Equipments(int type_, int index_) {
  return player_items().grant(type_, index_);
}

void DataBaseScript_QEL::ToGet_Equipment_Bool(int type_, int index_) {
  player_items().set_owned(type_, index_);
}

void DataBaseScript_QEL::ToPlus_Equipment_Have(int type_, int index_, int plus_) {
  player_items().add_count(type_, index_, plus_);
}

// A removal is an addition of the negated amount, so both directions share one path into the
// model. A negative minus_ therefore adds copies. For the lowest int, -2147483648, the negation
// 2147483648 is clamped to 2147483647.
void DataBaseScript_QEL::ToMinus_Equipment_Have(int type_, int index_, int minus_) {
  // Negated in 64 bits: the negation of the lowest int does not fit an int.
  ToPlus_Equipment_Have(type_, index_, saturate_to_int(-static_cast<std::int64_t>(minus_)));
}

void DataBaseScript_QEL::ToPlus_Equipment_Level(int type_, int index_, int plus_) {
  player_items().add_level(type_, index_, plus_);
}

// This sets the lock flag, not the book flag. Passing false unlocks the item again.
void DataBaseScript_QEL::ToLock_Equipment_Booked(int type_, int index_, bool bool_lock) {
  player_items().set_locked(type_, index_, bool_lock);
}

void DataBaseScript_QEL::Tofill_Equipment_Booked(int type_, int index_) {
  player_items().set_booked(type_, index_);
}

void DataBaseScript_QEL::ToEquip_Equipment(int type_, int index_) { player_items().equip(type_, index_); }

void DataBaseScript_QEL::ToUnEquiped_Equipment(int type_, int index_) {
  player_items().unequip(type_, index_);
}

// The dot belongs to the kind passed in, not to a single item, so one call covers a whole kind.
void DataBaseScript_QEL::ToBool_Equipment_Monster_Trainer_RedOn(int eq_type_, bool bool_RedOn) {
  player_items().set_red_dot(eq_type_, bool_RedOn);
}

bool DataBaseScript_QEL::Get_Equipment_RedOn(int eq_type_) const { return player_items().red_dot(eq_type_); }

bool DataBaseScript_QEL::Check_Equipments_RedOn_All() const { return player_items().any_equipment_red_dot(); }

// The trainer dot and the monster dot below are single flags read straight from the player record,
// without going through the item model.
bool DataBaseScript_QEL::Check_Trainer_RedOn_All() const { return player_record().Red_On_Trainer; }

bool DataBaseScript_QEL::Check_Monster_RedOn_All() const { return player_record().Red_On_Monster; }

}  // namespace rvd
