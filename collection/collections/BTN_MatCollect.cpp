/*
 * Draws one material entry and works out whether the step on offer, enabling or the next level,
 * can be paid. Each slot's held amount is compared with the count for that step, and a short slot
 * clears the step's flag. The button handlers rely on that flag and on the entry number from the
 * last draw, then redraw the row so that both match the record again.
 */
#include "collection/collections/BTN_MatCollect.hpp"

#include <cstddef>
#include <string>

#include "collection/collections/Lobby_Collection.hpp"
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

void BTN_MatCollect::SETUI() {
  Send_Numb = SCL_Numb + Plus_Numb;
  const DataBaseScript* db = look::rules();
  if (!db) return;
  const GameData& g = player_record();
  Now_Lv = record_entry(g.MATERIAL_COLLECTION_LV, Send_Numb);
  Max_Lv = db->Get_Max_Lv_MatCL(Send_Numb);
  Bool_Active_Collection = record_entry(g.MATERIAL_COLLECTION, Send_Numb);
  const RefMatCollect* r = rule_row(&DataTableManager::refMatCollect, Send_Numb);
  const RefMatCollect row = r ? *r : RefMatCollect{};
  SP_INDEX = row.S_SCO_SP_INDEX;
  SP_VALUE = row.S_SCO_SP_VALUE;
  // Level bonus: a value of 4 at level 3 gives 12, clamped to the int range.
  SP_VALUE_Plus = saturate_to_int(mul64(SP_VALUE, Now_Lv));
  need_eq_idex = {row.S_SCO_M1_INDEX, row.S_SCO_M2_INDEX, row.S_SCO_M3_INDEX, row.S_SCO_M4_INDEX, row.S_SCO_M5_INDEX};
  need_eq_num = {row.S_SCO_M1_NUM, row.S_SCO_M2_NUM, row.S_SCO_M3_NUM, row.S_SCO_M4_NUM, row.S_SCO_M5_NUM};

  std::string name = look::numbered(Send_Numb) + " " + look::text(look::kTextCollection);
  if (Bool_Active_Collection) name += " (Lv." + int_text(Now_Lv) + ")";
  set_text(Label_Name, name);

  Bool_Can_Buy_Collection = true;
  Bool_Can_Upgrade_Collection = true;
  // Needs the enabled flag as well as the level, so an entry not yet enabled still shows its
  // enable counts and its buy button even if its highest level is 0.
  const bool top = Bool_Active_Collection && Now_Lv >= Max_Lv;
  for (std::size_t i = 0; i < kPieces; ++i) {
    const int material = need_eq_idex[i];
    need_eq_rare[i] = db->Get_Rare_Material(material);
    need_eq_num_upgrade[i] = db->Get_Data_Need_Material_MatCL_upgrade(need_eq_num[i], Now_Lv);
    // Turned into an int once, so the number on the label and the comparison below use the same
    // figure.
    now_eq_have[i] = trunc_to_int(record_entry(g.Material_Have, material));
    // From here on a slot deals with one price only: the upgrade count once the entry is enabled,
    // the enable count before that.
    need_eq_num_end[i] = Bool_Active_Collection ? need_eq_num_upgrade[i] : need_eq_num[i];
    const bool used = material > 0;
    // An unused slot is hidden but still filled in below, with sprite name "m0" for material 0;
    // hiding its cell is what keeps that from being seen.
    show(OB_MAT_ACTIVE[i], used);
    set_sprite(Sprite_Items[i], "m" + int_text(material));
    const eng::Color frame = db->Get_Color_By_Star(need_eq_rare[i]);
    set_color(Sprite__Frame_Round[i], frame);
    set_color(Sprite__Frame_Bg[i], frame);
    set_text(Label_No[i], look::numbered(material));
    set_text(Label_Num[i], top ? std::string() : int_text(now_eq_have[i]) + "/" + int_text(need_eq_num_end[i]));
    // An empty slot asks for nothing, whatever its count column says.
    const bool short_of_it = used && now_eq_have[i] < need_eq_num_end[i];
    set_color(Label_Num[i], short_of_it ? look::kRed : look::kGreen);
    // The conditional picks the flag itself, so the assignment clears only the flag of the step on
    // offer. The other flag stays true without having been tested, and the button belonging to it
    // is hidden below.
    if (short_of_it) (Bool_Active_Collection ? Bool_Can_Upgrade_Collection : Bool_Can_Buy_Collection) = false;
  }

  // Exactly one of the three is shown: BTN_BUY before enabling, BTN_UPGRADE while enabled below
  // the highest level, BTN_ON once that level is reached.
  if (Bool_Active_Collection) {
    set_color(Label_SP_INDEX_VALUE, look::kWhite);
    set_color(Sprite_Top_Color, db->Get_Color_Green_Dark());
    show(BTN_BUY, false);
    show(BTN_UPGRADE, !top);
    show(BTN_ON, top);
  } else {
    set_color(Label_SP_INDEX_VALUE, look::with_alpha(look::kWhite, look::kDimmedBonus));
    set_color(Sprite_Top_Color, db->Get_Color_Gray_Dark());
    show(BTN_BUY, true);
    show(BTN_ON, false);
    show(BTN_UPGRADE, false);
  }
  set_text(Label_SP_INDEX_VALUE, db->Get_String_Mat_Collection_Data(SP_INDEX, SP_VALUE, SP_VALUE_Plus));
  // Dims the button whose step a slot falls short of; the tint alone blocks nothing, the handlers
  // check the flag.
  set_color(Sprite_Btn_Buy, look::with_alpha(look::kWhite, Bool_Can_Buy_Collection ? 1.0f : look::kDimmedButton));
  set_color(Sprite_Btn_Upgrade,
            look::with_alpha(look::kWhite, Bool_Can_Upgrade_Collection ? 1.0f : look::kDimmedButton));
}

void BTN_MatCollect::toenable_mat_collection() {
  if (!Bool_Can_Buy_Collection) return;
  if (Lobby_Collection* panel = Lobby_Collection::instance.get()) panel->toenable_mat_collection(Send_Numb);
  // Draws again so the flags reflect the materials left after paying. A second press then meets
  // the new price and not the old one.
  SETUI();
}

void BTN_MatCollect::toupgrade_mat_collection() {
  if (!Bool_Can_Upgrade_Collection) return;
  if (Lobby_Collection* panel = Lobby_Collection::instance.get()) panel->toupgrade_mat_collection(Send_Numb);
  SETUI();
}

}  // namespace rvd
