/*
 * Writes four currency amounts straight from the player record into their labels, using one shared
 * number format.
 */
#include "collection/info/Lobby_Infor_Data_Property.hpp"

#include "data/record/GameData.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/ItemKindModel.hpp"

namespace rvd {

// The record's own counts, not the lobby wallet's copies.
void Lobby_Infor_Data_Property::SetUI_Enable() {
  const DataBaseScript* db = DataBaseScript::instance.get();
  // Without the rules object there is no formatter, so the labels keep their former text.
  if (!db) return;
  const GameData& d = player_record();
  set_text(Label_Gold, db->Get_String_Number_Gold(d.gold));
  set_text(Label_Gem, db->Get_String_Number_Gold(d.gem));
  set_text(Label_Ruby, db->Get_String_Number_Gold(d.ruby));
  set_text(Label_BCoin, db->Get_String_Number_Gold(d.bcoin));
}

}  // namespace rvd
