/*
 * Draws an equipped item from its rarity and element, or hides the cell's body and stops before
 * any lookup when there is no item.
 */
#include "collection/views/UI_Equipment_Lobby.hpp"

#include <string>

#include "feedback/widgets/ScreenKit.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/Numbers.hpp"

namespace rvd {

void UI_Equipment_Lobby::Set_Start_Equipment(int eq_type_, int eq_index_, int eq_plus) {
  Eq_Type = eq_type_;
  Eq_Index = eq_index_;
  // Kind and index are already stored at this point; rarity and element keep the values of the
  // last real item.
  if (eq_index_ <= 0) {
    show(OB_ACTIVE, false);
    return;
  }
  const DataBaseScript* db = DataBaseScript::instance.get();
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  if (qel) {
    Eq_Rare = qel->Get_Equipment_Rare(eq_type_, eq_index_);
    Eq_Elemental = qel->Get_Elemental_Eq(eq_type_, eq_index_);
  }
  show(OB_ACTIVE, true);
  if (db) {
    eng::Color frame = db->Get_Color_By_Star(Eq_Rare);
    // Replaces whatever alpha the star colour carries, so the frame is opaque.
    frame.a = 1.0f;
    set_color(Sprite_Round_Color[0], frame);
  }
  if (qel) set_sprite(Sprite_Icon_Eq, qel->Get_Sprite_Name_Equipment(eq_type_, eq_index_));
  show(Sprite_Elemental.object(), false);
  // An element of 0 or less means none, and the icon hidden just above stays hidden.
  if (Eq_Elemental > 0) {
    show(Sprite_Elemental.object(), true);
    if (db) set_sprite(Sprite_Elemental, db->Get_Sprite_Name_Elemental(Eq_Elemental));
  }
  set_text(Label_Lv, eq_plus > 0 ? "+" + int_text(eq_plus) : std::string());
}

}  // namespace rvd
