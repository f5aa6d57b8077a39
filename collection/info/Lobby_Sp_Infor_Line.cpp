/*
 * Draws one status condition row directly from its index.
 */
#include "collection/info/Lobby_Sp_Infor_Line.hpp"

#include "feedback/widgets/ScreenKit.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/Numbers.hpp"

namespace rvd {

void Lobby_Sp_Infor_Line::SetUI_Enable() {
  const DataBaseScript* db = DataBaseScript::instance.get();
  // Checked before any widget is touched; index 3 would show the icon "sp_icon_3".
  if (Sp_Index < 1 || !db) return;
  set_sprite(Sprite_Icon, "sp_icon_" + int_text(Sp_Index));
  set_text(Label_Sp_Name, db->Get_Name_Sp_Condition(Sp_Index));
  set_text(Label_Sp_Value, db->Get_Name_Sp_Condition_Value(Sp_Index));
}

}  // namespace rvd
