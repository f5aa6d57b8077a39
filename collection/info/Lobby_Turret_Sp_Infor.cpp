/*
 * Fills two label lists with the names and descriptions of the status conditions.
 */
#include "collection/info/Lobby_Turret_Sp_Infor.hpp"

#include <cstddef>

#include "feedback/widgets/ScreenKit.hpp"
#include "rules/DataBaseScript.hpp"

namespace rvd {

void Lobby_Turret_Sp_Infor::SetUI_Enable() {
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!db) return;
  for (int c = 1; c <= kConditions; ++c) {
    // The condition number is also the list position, so full lists need 16 entries. Each list is
    // checked separately and may be shorter.
    const std::size_t i = static_cast<std::size_t>(c);
    if (i < Label_Sp_Name.size()) set_text(Label_Sp_Name[i], db->Get_Name_Sp_Condition(c));
    if (i < Label_Sp_Value.size()) set_text(Label_Sp_Value[i], db->Get_Name_Sp_Condition_Value(c));
  }
}

}  // namespace rvd
