/*
 * Draws one monster entry, with kills in the place of copies, and passes its buttons to the
 * collection panel. SETUI copies the table row into the fields, gathers the player's progress into
 * a Counted and leaves the common drawing to draw_counted. The buttons send the entry number of
 * the last draw and then redraw, whether or not a panel took the step.
 */
#include "collection/collections/BTN_MonCollect.hpp"

#include "collection/collections/Lobby_Collection.hpp"
#include "collection/collections/RowLook.hpp"
#include "data/record/GameData.hpp"
#include "data/tables/DataTableManager.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/ItemKindModel.hpp"
#include "rules/RuleInputs.hpp"

namespace rvd {

namespace look = collection_look;

void BTN_MonCollect::SETUI() {
  Send_Numb = SCL_Numb + Plus_Numb;
  const RefMonCollect* r = rule_row(&DataTableManager::refMonCollect, Send_Numb);
  // Falls back to a default row when the table has none for this entry, so nothing below needs a
  // null check.
  const RefMonCollect row = r ? *r : RefMonCollect{};
  Mon_Index = row.S_SCO_MON_INDEX;
  Mon_Num = row.S_SCO_MON_NUM;
  Mat_Index = row.S_SCO_MAT_INDEX;
  Mat_Num = row.S_SCO_MAT_NUM;
  SP_INDEX = row.S_SCO_SP_INDEX;
  SP_VALUE = row.S_SCO_SP_VALUE;
  const GameData& g = player_record();
  // Kills are looked up by monster, while the enabled flag and level below are looked up by entry.
  // Mixing the two would show another monster's progress.
  Now_Kill_Monster = record_entry(g.KILL_MON, Mon_Index);
  const DataBaseScript* db = look::rules();
  const DataBaseScript_QEL* qel = look::item_rules();
  // Without the item rules the element is 0 and the icon is left as it was; without the main rules
  // the frame is white.
  Elemental_CL = qel ? qel->Get_Elemental_by_mon_index(Mon_Index) : 0;
  if (qel) set_sprite(Sprite_Mon, qel->Get_Sprite_Name_Equipment(EquipmentType::Monster, Mon_Index));
  Counted c;
  c.entry = Send_Numb;
  c.item = Mon_Index;
  c.held = Now_Kill_Monster;
  c.enabled = record_entry(g.MONSTER_COLLECTION, Send_Numb);
  c.level = record_entry(g.MONSTER_COLLECTION_LV, Send_Numb);
  c.frame = db ? db->Get_Color_Elemental_By_Numb(Elemental_CL) : look::kWhite;
  c.plain_price = true;
  Now_Need_Upgrade_Mon = draw_counted(c);
}

void BTN_MonCollect::toenable_mon_collection() {
  if (Lobby_Collection* panel = Lobby_Collection::instance.get()) panel->toenable_mon_collection(Send_Numb);
  SETUI();
}

void BTN_MonCollect::toupgrade_mon_collection() {
  if (Lobby_Collection* panel = Lobby_Collection::instance.get()) panel->toupgrade_mon_collection(Send_Numb);
  SETUI();
}

}  // namespace rvd
