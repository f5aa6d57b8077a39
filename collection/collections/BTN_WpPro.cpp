/*
 * Paints one proficiency entry and decides whether its upgrade button may act. SETUI reads the
 * entry's table columns, the save record and the ownership state into the row's fields, then draws
 * the widgets from them. The entry number and the go-ahead flag it leaves behind are what a later
 * button press uses, so a press acts on the last draw. The controller then checks the costs again,
 * pays and redraws the kind's rows, which leads back into SETUI.
 */
#include "collection/collections/BTN_WpPro.hpp"

#include <string>

#include "collection/collections/Lobby_Collection.hpp"
#include "collection/collections/RowLook.hpp"
#include "data/record/GameData.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "rules/DB_Equipment_Manager.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/ItemKindModel.hpp"
#include "rules/Numbers.hpp"
#include "rules/RuleInputs.hpp"

namespace rvd {

namespace look = collection_look;

void BTN_WpPro::SETUI() {
  SCL_Numb = Numb + Plus_Numb;
  // Cleared before the early return below, so a draw without the equipment manager leaves the
  // button refusing presses instead of keeping the verdict of an earlier draw.
  Bool_Can_Upgrade = false;
  Max_Lv = DB_Equipment_Manager::kMaxProLevel;
  const DB_Equipment_Manager* pro = DB_Equipment_Manager::instance.get();
  const DataBaseScript* db = look::rules();
  const DataBaseScript_QEL* qel = look::item_rules();
  if (!pro) return;
  const auto csv = pro->Get_Pro_Csv_Data(Eq_Type, SCL_Numb);
  Eq_Index = csv[kProItem];
  Mon_Num = csv[kProExpBase];
  Mat_Index = csv[kProMatIndex];
  Mat_Num = csv[kProMatBase];
  SP_INDEX = csv[kProSpIndex];
  SP_VALUE = csv[kProSpValue];

  const bool owned = qel && qel->Get_Equipment_Bool(Eq_Type, Eq_Index);
  Bool_Active_Collection = owned;
  const auto now = pro->Get_Now_Pro_Data(Eq_Type, SCL_Numb);
  Now_Lv = trunc_to_int(now[0]);
  Now_wp_pro_exp = now[1];
  Rare_CL = qel ? qel->Get_Equipment_Rare(Eq_Type, Eq_Index) : 0;

  // The product is formed in 64 bits and then clamped to int, so a large bonus cannot wrap. A base
  // of 5 at level 3 gives 15; level 0 gives 0, which is why the bonus line falls back to SP_VALUE
  // there.
  SP_VALUE_Plus = saturate_to_int(mul64(SP_VALUE, Now_Lv));
  Now_Need_Upgrade_Mat = pro->Get_Data_Need_Material_WpSd_Pro_upgrade(Mat_Num, Now_Lv);
  Now_Need_Exp = pro->Get_Data_Need_Exp_WpSd_Pro_upgrade(Mon_Num, Now_Lv);
  Now_Have_Mat = record_entry(player_record().Material_Have, Mat_Index);

  set_color(Label_Kill_Numb, Now_wp_pro_exp < 1 ? look::kRed : look::kWhite);
  set_text(Label_Kill_Numb,
           (db ? db->View_Persent_String(Now_wp_pro_exp, static_cast<float>(Now_Need_Exp)) : std::string()) + "%");

  const eng::Color green_dark = db ? db->Get_Color_Green_Dark() : look::kGreen;
  const eng::Color gray_dark = db ? db->Get_Color_Gray_Dark() : look::kGray;
  set_color(Sprite_Top_Color, gray_dark);
  set_color(Label_SP_INDEX_VALUE, look::kGray);
  set_text(Label_SP_INDEX_VALUE, pro->Get_String_Collection_Data_One(SP_INDEX, SP_VALUE, false));
  if (Now_Lv > 0) {
    set_color(Label_SP_INDEX_VALUE, look::kWhite);
    set_text(Label_SP_INDEX_VALUE, pro->Get_String_Collection_Data_One(SP_INDEX, SP_VALUE_Plus, true));
    set_color(Sprite_Top_Color, green_dark);
  }

  set_text(Label_Name, look::numbered(SCL_Numb) + " " + look::text(look::kTextProficiency));
  if (qel) set_sprite(Sprite_Mon, qel->Get_Sprite_Name_Equipment(Eq_Type, Eq_Index));
  // Reset on each draw, because the branch for an item not owned paints it black and the same
  // widget is reused once the item is owned or another entry is shown.
  set_color(Sprite_Mon, look::kWhite);
  set_text(Label_No, look::numbered(Eq_Index));
  const eng::Color frame = db ? db->Get_Color_Star(Rare_CL) : look::kWhite;
  for (const auto& f : Sprite_Mon_Frame) set_color(f, frame);
  set_text(Label_Lv, "Lv." + int_text(Now_Lv));
  set_sprite(Sprite_Mat, "m" + int_text(Mat_Index));

  float bar = 0;
  show(BTN_BUY, false);
  if (owned) {
    const bool top = Now_Lv >= Max_Lv;
    show(BTN_UPGRADE, !top);
    show(BTN_MAX, top);
    if (!top) {
      if (Now_wp_pro_exp >= static_cast<float>(Now_Need_Exp)) set_color(Label_Kill_Numb, look::kGreen);
      bar = look::share(Now_wp_pro_exp, Now_Need_Exp);
    } else {
      set_text(Label_Kill_Numb, "MAX LEVEL");
      set_color(Label_Kill_Numb, look::kGray);
      bar = 1;
    }
    show(BTN_LOCKED, false);
  } else {
    set_color(Sprite_Mon, look::kBlack);
    show(BTN_UPGRADE, false);
    show(BTN_MAX, false);
    show(BTN_LOCKED, true);
  }
  set_text(Label_Price_Mat, look::formatted(Now_Have_Mat) + " / " + look::formatted(Now_Need_Upgrade_Mat));
  // Compares the two costs alone. Ownership and the top level are expressed by which button is
  // shown above, not by this flag.
  if (Now_Have_Mat >= Now_Need_Upgrade_Mat && Now_wp_pro_exp >= static_cast<float>(Now_Need_Exp))
    Bool_Can_Upgrade = true;
  set_color(Sprite_btn_upgrade, look::with_alpha(look::kWhite, Bool_Can_Upgrade ? 1.0f : kDimmedUpgrade));
  set_bar_value(bar);
}

void BTN_WpPro::toupgrade_eq() {
  if (!Bool_Can_Upgrade) return;
  if (Lobby_Collection* panel = Lobby_Collection::instance.get()) panel->toupgrade_eq_pro(Eq_Type, SCL_Numb);
}

void BTN_WpPro::Change_Wp_Index(int index) {
  // SCL_Numb changes only inside SETUI, so the redraw is also what points the upgrade button at
  // the new entry.
  Numb = index;
  SETUI();
}

}  // namespace rvd
