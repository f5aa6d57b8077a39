/*
 * Fills the cell from rule lookups through three setters that write different widgets, except that
 * SETUI_SOUL greys the icon whose sprite SETUI_EQUIPMENT names. SETUI_EQUIPMENT does not touch
 * that icon's colour, so the grey stays if the cell is filled again.
 */
#include "battle/results/Result_UI_Equipmnet.hpp"

#include <string>

#include "battle/BattleKit.hpp"
#include "engine/core/SceneObject.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/Numbers.hpp"

namespace rvd {

namespace {


constexpr int kMonsterKind = 0;
/// Adventurer grades have no rarity name.
constexpr int kAdventurerGradeKind = 19;

}  // namespace

void Result_UI_Equipmnet::SETUI_EQUIPMENT(int eq_type_, int eq_index_, bool bool_owned_) {
  const DataBaseScript* db = DataBaseScript::instance.get();
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  EQ_TYPE = eq_type_;
  EQ_INDEX = eq_index_;
  // Without these rules the rarity and element keep their earlier values, 1 at first, and the
  // rarity label below still uses that rarity.
  if (qel) {
    rare_this = qel->Get_Equipment_Rare(eq_type_, eq_index_);
    ele_this = qel->Get_Elemental_Eq(eq_type_, eq_index_);
    if (Sprite_Equipmnet) Sprite_Equipmnet->sprite_name = qel->Get_Sprite_Name_Equipment(eq_type_, eq_index_);
    // A monster's colour needs both rule sets; when db is missing it falls back to the equipment
    // colour.
    const eng::Color c = eq_type_ == kMonsterKind && db ? db->Get_Color_Elemental_By_Numb(ele_this)
                                                         : qel->Get_Color_Equipment(eq_type_, eq_index_);
    for (const auto& frame : Sprite_Frame) set_color(frame, c);
    set_color(Sprite_Glow_New, c);
  }
  set_text(Label_No, "no." + int_text(eq_index_));
  if (Label_Rare) {
    // The text is cleared rather than skipped, so a refilled cell does not keep the previous
    // item's rarity name.
    Label_Rare->text = eq_type_ == kAdventurerGradeKind || !db ? std::string() : db->Get_String_Rare_Name(rare_this);
    if (db) Label_Rare->color = db->Get_Color_By_Star(rare_this);
  }
  if (OB_NEW) OB_NEW->set_active(!bool_owned_);
}

void Result_UI_Equipmnet::SETUI_SOUL(int mon_index_, int numb_) {
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!db) return;
  if (Sprite_Icon_Soul) Sprite_Icon_Soul->sprite_name = db->Get_Sprite_Monster_Soul(mon_index_);
  set_text(Label_Get_Soul_Numb, "+" + int_text(numb_));
  set_color(Sprite_Equipmnet, db->Get_Color_Gray());
}

void Result_UI_Equipmnet::SETUI_Level(int lv_) { set_text(Label_Set_Level, "Lv." + int_text(lv_)); }

}  // namespace rvd
