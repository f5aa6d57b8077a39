/*
 * Adds the two index parts and draws the matching status condition.
 */
#include "collection/info/Lobby_Sp_Infor.hpp"

#include "feedback/widgets/ScreenKit.hpp"
#include "rules/Database_Sp.hpp"
#include "rules/Numbers.hpp"

namespace rvd {

void Lobby_Sp_Infor::SetUI_Enable() {
  // Computed before the table check, so final_index() is current even when nothing can be drawn.
  // The saturating sum stops at the int limit instead of overflowing.
  Final_Index = add_saturating_int(Sp_Index, Plus_Numb);
  const Database_Sp* sp = Database_Sp::instance.get();
  if (!sp) return;
  set_sprite(Sprite_Icon_Sp, sp->Get_Sprite_Name_Sp(Final_Index));
  set_text(Label_Sp_Name, sp->Get_Name_Sp(Final_Index));
  set_text(Label_Sp_Value, sp->Get_Name_Sp_Value(Final_Index));
}

}  // namespace rvd
