/*
 * Draws one skin set: an icon for each skin it asks for, a count of those owned, and its bonus,
 * coloured by whether the set is complete. The row has no buttons or level of its own; each draw
 * works completeness out afresh from the owned flags in the player's record.
 */
#include "collection/collections/BTN_SkinCollect.hpp"

#include <cstddef>

#include "collection/collections/RowLook.hpp"
#include "data/record/GameData.hpp"
#include "data/tables/DataTableManager.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/ItemKindModel.hpp"
#include "rules/Numbers.hpp"
#include "rules/RuleInputs.hpp"

namespace rvd {

namespace look = collection_look;

void BTN_SkinCollect::SETUI() {
  const RefSkinCollect* r = rule_row(&DataTableManager::refSkinCollect, SCL_Numb);
  const RefSkinCollect row = r ? *r : RefSkinCollect{};
  in_skin_index = {row.S_SCO_S1, row.S_SCO_S2, row.S_SCO_S3, row.S_SCO_S4, row.S_SCO_S5, row.S_SCO_S6};
  SP_INDEX = row.S_SCO_SP_INDEX;
  SP_VALUE = row.S_SCO_SP_VALUE;

  // Reset on each draw, otherwise a second SETUI would add to the counts of the first.
  MAX_SKIN_NEED = 0;
  NOW_SKIN_NEED = 0;
  const GameData& g = player_record();
  for (std::size_t i = 0; i < in_skin_index.size(); ++i) {
    SkinCollect_Icon* icon = Ob_Skin_Icon[i].get();
    const int skin = in_skin_index[i];
    // Skin 0 marks an unused slot: its icon is switched off and it does not count towards the set.
    if (skin == 0) {
      if (icon) icon->DeActive_This();
      continue;
    }
    ++MAX_SKIN_NEED;
    const bool owned = record_entry(g.Skin_Bool, skin);
    if (owned) ++NOW_SKIN_NEED;
    // A missing icon skips only the drawing; the skin has already been counted above.
    if (icon) owned ? icon->SETUI_HAVE(skin) : icon->SETUI_NOTHAVE(skin);
  }

  const DataBaseScript* db = look::rules();
  // A set of four skins with three owned shows "(3/4)" in the name and stays grey; the fourth
  // makes the counts equal and turns the bonus green.
  const bool complete = MAX_SKIN_NEED == NOW_SKIN_NEED;
  if (complete) {
    set_color(Label_SP_INDEX_VALUE, look::kGreen);
    if (db) set_color(Sprite_Top_Color, db->Get_Color_Green_Dark());
  } else if (db) {
    set_color(Label_SP_INDEX_VALUE, db->Get_Color_Gray());
    set_color(Sprite_Top_Color, db->Get_Color_Gray_Dark());
  }
  set_text(Label_Name, "No." + int_text(SCL_Numb) + " " + look::text(look::kTextCollection) + " (" +
                           int_text(NOW_SKIN_NEED) + "/" + int_text(MAX_SKIN_NEED) + ")");
  set_text(Label_SP_INDEX_VALUE, db ? db->Get_String_Skin_Collection_Data(SP_INDEX, SP_VALUE) : "");
}

}  // namespace rvd
