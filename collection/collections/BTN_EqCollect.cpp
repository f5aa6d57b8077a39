/*
 * Draws one equipment set entry and works out whether its enable step and its next level can be
 * paid. A draw stores the entry number and two can-pay flags, and the button handlers act on those
 * stored values, so the row has to be drawn for its present entry before a press. After a step the
 * handler draws the row again, which brings the flags up to date.
 */
#include "collection/collections/BTN_EqCollect.hpp"

#include <cstddef>
#include <string>

#include "collection/collections/Lobby_Collection.hpp"
#include "collection/collections/RowLook.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/Numbers.hpp"

namespace rvd {

namespace look = collection_look;

void BTN_EqCollect::SETUI() {
  Send_Numb = SCL_Numb + Plus_Numb;
  const DataBaseScript* db = look::rules();
  const DataBaseScript_QEL* qel = look::item_rules();
  if (!db || !qel) return;
  Now_Lv = db->Get_Level_EqCollection(EQ_COLLECTION_TYPE, Send_Numb);
  Max_Lv = db->Get_Max_Lv_EqCL(EQ_COLLECTION_TYPE, Send_Numb);
  std::string name = look::numbered(Send_Numb) + " " + look::text(look::kTextCollection);
  if (Now_Lv > 0) name += " [99ff00](Lv." + int_text(Now_Lv) + ")[-]";
  set_text(Label_Name, name);

  need_eq_type = db->Get_EqCollection_Data_Eq_Type(EQ_COLLECTION_TYPE);
  need_eq_idex = db->Get_EqCollection_Need_Eq_Index_Data(EQ_COLLECTION_TYPE, Send_Numb);
  need_eq_num = db->Get_EqCollection_Need_Eq_Numb_Data(EQ_COLLECTION_TYPE, Send_Numb);
  Bool_Active_Collection = db->Get_Bool_EqCollection_On(EQ_COLLECTION_TYPE, Send_Numb);
  // Both flags start true and a single short piece clears them. They speak only for the copies
  // held; the enabled state and the top level decide which button is visible.
  Bool_Can_Buy_Collection = true;
  Bool_Can_Upgrade_Collection = true;
  const auto sp = db->Get_EqCollection_Sp_Data(EQ_COLLECTION_TYPE, Send_Numb);
  SP_INDEX = sp[0];
  SP_VALUE = sp[1];
  // The bonus gained from levels: a value of 5 at level 3 gives 15, and level 0 gives 0. The
  // product is clamped to the int range instead of wrapping.
  SP_VALUE_Plus = saturate_to_int(mul64(SP_VALUE, Now_Lv));

  for (std::size_t i = 0; i < kPieces; ++i) {
    need_eq_rare[i] = qel->Get_Equipment_Rare(need_eq_type[i], need_eq_idex[i]);
    now_eq_have[i] = qel->Get_Equipment_Have(need_eq_type[i], need_eq_idex[i]);
    // Price of the next level: a piece asking for 10 copies costs 30 at level 2, because 10 is
    // multiplied by 2 + 1. At level 0 it equals the enable count. Both the sum and the product
    // saturate, so a huge level cannot wrap to a small price.
    need_eq_num_lvup[i] = saturate_to_int(mul64(need_eq_num[i], add_saturating_int(Now_Lv, 1)));
    set_sprite(Sprite_Items[i], qel->Get_Sprite_Name_Equipment(need_eq_type[i], need_eq_idex[i]));
    const eng::Color frame = db->Get_Color_By_Star(need_eq_rare[i]);
    set_color(Sprite__Frame_Round[i], frame);
    set_color(Sprite__Frame_Bg[i], frame);
    set_text(Label_No[i], look::numbered(need_eq_idex[i]));
    // Written against the enable count first. For an enabled entry the branch below overwrites
    // both the text and the colour with the upgrade count, so that branch must stay after this
    // loop.
    set_text(Label_Num[i], int_text(now_eq_have[i]) + "/" + int_text(need_eq_num[i]));
    const bool short_of_enable = now_eq_have[i] < need_eq_num[i];
    set_color(Label_Num[i], short_of_enable ? look::kRed : look::kGreen);
    if (short_of_enable) Bool_Can_Buy_Collection = false;
    if (now_eq_have[i] < need_eq_num_lvup[i]) Bool_Can_Upgrade_Collection = false;
  }

  if (Bool_Active_Collection) {
    set_color(Label_SP_INDEX_VALUE, look::kWhite);
    set_color(Sprite_Top_Color, db->Get_Color_Green_Dark());
    show(BTN_BUY, false);
    // At or above the highest level there is no next price: the counts are blanked and BTN_ON
    // takes the place of the upgrade button.
    const bool top = Now_Lv >= Max_Lv;
    show(BTN_UPGRADE, !top);
    show(BTN_ON, top);
    for (std::size_t i = 0; i < kPieces; ++i) {
      set_text(Label_Num[i], top ? std::string() : int_text(now_eq_have[i]) + "/" + int_text(need_eq_num_lvup[i]));
      set_color(Label_Num[i], now_eq_have[i] < need_eq_num_lvup[i] ? look::kRed : look::kGreen);
    }
  } else {
    set_color(Label_SP_INDEX_VALUE, look::with_alpha(look::kWhite, look::kDimmedBonus));
    set_color(Sprite_Top_Color, db->Get_Color_Gray_Dark());
    show(BTN_BUY, true);
    show(BTN_ON, false);
    show(BTN_UPGRADE, false);
  }
  set_text(Label_SP_INDEX_VALUE, db->Get_String_Eq_Collection_Data(SP_INDEX, SP_VALUE, SP_VALUE_Plus));
  // Both button sprites are tinted whichever one is visible. The dimming is only a sign to the
  // player; the handlers test the flags themselves.
  set_color(Sprite_Btn_Buy, look::with_alpha(look::kWhite, Bool_Can_Buy_Collection ? 1.0f : look::kDimmedButton));
  set_color(Sprite_Btn_Upgrade,
            look::with_alpha(look::kWhite, Bool_Can_Upgrade_Collection ? 1.0f : look::kDimmedButton));
}

void BTN_EqCollect::toenable_eq_collection() {
  if (!Bool_Can_Buy_Collection) return;
  if (Lobby_Collection* panel = Lobby_Collection::instance.get())
    panel->toenable_eq_collection(EQ_COLLECTION_TYPE, Send_Numb);
  // The step may have changed the copies and the level. Without this redraw the next press would
  // be judged by the old flags.
  SETUI();
}

void BTN_EqCollect::toupgrade_eq_collection() {
  if (!Bool_Can_Upgrade_Collection) return;
  if (Lobby_Collection* panel = Lobby_Collection::instance.get())
    panel->toupgrade_eq_collection(EQ_COLLECTION_TYPE, Send_Numb);
  SETUI();
}

}  // namespace rvd
