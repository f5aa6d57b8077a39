/*
 * Answers icon, name and description lookups for one status condition, building the sprite name
 * itself and taking the two texts from DataBaseScript.
 */
#include "rules/Database_Sp.hpp"

#include "rules/DataBaseScript.hpp"
#include "rules/Numbers.hpp"

namespace rvd {

eng::Ref<Database_Sp> Database_Sp::instance;

void Database_Sp::on_created() { instance = this; }

std::string Database_Sp::Get_Sprite_Name_Sp(int sp_index_) const { return "sp_icon_" + int_text(sp_index_); }

std::string Database_Sp::Get_Name_Sp(int sp_index_) const {
  const DataBaseScript* db = DataBaseScript::instance.get();
  // With no DataBaseScript instance the name is simply empty.
  return db ? db->Get_Name_Sp_Condition(sp_index_) : std::string();
}

std::string Database_Sp::Get_Name_Sp_Value(int sp_index_) const {
  const DataBaseScript* db = DataBaseScript::instance.get();
  return db ? db->Get_Name_Sp_Condition_Value(sp_index_) : std::string();
}

}  // namespace rvd
