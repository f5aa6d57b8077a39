/*
 * Fills the honour labels from the player record, with the monster count and its total taken from
 * the two rule objects; if either is absent, no label changes.
 */
#include "collection/info/Lobby_Infor_Honor.hpp"

#include "data/record/GameData.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/ItemKindModel.hpp"
#include "rules/Numbers.hpp"

namespace rvd {

void Lobby_Infor_Honor::SetUI_Enable() {
  const DataBaseScript* db = DataBaseScript::instance.get();
  const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get();
  if (!db || !qel) return;
  const GameData& d = player_record();
  set_text(Label_Hero_Lv, int_text(d.playerLevel));
  set_text(Label_tame, int_text(d.Infor_Tame));
  // The stored play time is cut to whole seconds before it is formatted, so 59.9 counts as 59.
  set_text(Label_playtime, db->SecondToTime_3(trunc_to_int(d.Infor_PlayTime)));
  set_text(Label_stageclear, int_text(d.Infor_ClearNumber));
  set_text(Label_Book, int_text(qel->GeT_Total_Number_Monster_Bool_by_Elemental(0)) + " / " +
                           int_text(db->max_item_index(EquipmentType::Monster)));
}

}  // namespace rvd
