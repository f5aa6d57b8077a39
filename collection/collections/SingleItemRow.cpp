/*
 * Draws what the counted one-item rows have in common. draw_counted combines the record fields its
 * caller filled with the entry's state in Counted, works out the next level's costs, picks the
 * look for a closed, enabled or highest-level entry, and then writes the texts, button brightness
 * and bar that all three share.
 */
#include "collection/collections/SingleItemRow.hpp"

#include <string>

#include "collection/collections/RowLook.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/Numbers.hpp"

namespace rvd {

namespace look = collection_look;

void SingleItemRow::UIEF_ON(int efnumb) { play_frame_effect(efnumb, Sprite_Mon_Frame[0].object()); }

void SingleItemRow::set_bar_value(float share) {
  // The field keeps the clamped value, so an empty share of 0 is stored as 0.01, as the bar gets
  // it.
  bar_float = look::bar_fill(share);
  set_bar(BAR_MONCL, bar_float);
}

int SingleItemRow::draw_counted(const Counted& c) {
  const DataBaseScript* db = look::rules();
  Bool_Active_Collection = c.enabled;
  Now_Lv = c.level;
  Max_Lv = kMaxLevel;
  set_text(Label_Name, look::numbered(c.entry) + " " + look::text(look::kTextCollection));
  for (const auto& frame : Sprite_Mon_Frame) set_color(frame, c.frame);

  // The extra bonus grows by SP_VALUE per level: 5 at level 3 gives 15, and 0 at level 0.
  SP_VALUE_Plus = saturate_to_int(mul64(SP_VALUE, c.level));
  // The next level costs the base count times that level: Mat_Num 10 at level 2 asks for 30. The
  // saturating steps keep a huge level or count from wrapping to a negative, already covered
  // price.
  Now_Need_Upgrade_Mat = saturate_to_int(mul64(Mat_Num, add_saturating_int(c.level, 1)));
  const int copy_need = saturate_to_int(mul64(Mon_Num, add_saturating_int(c.level, 1)));
  const Lobby_Main* lobby = Lobby_Main::instance.get();
  Now_Have_Mat = lobby ? lobby->Now_Material(Mat_Index) : 0.0;

  const eng::Color green_dark = db ? db->Get_Color_Green_Dark() : look::kGreen;
  const eng::Color gray_dark = db ? db->Get_Color_Gray_Dark() : look::kGray;
  const eng::Color orange = db ? db->Get_Color_Orange() : look::kWhite;
  const std::string held = look::formatted(c.held);
  float bar = 0;
  if (c.enabled) {
    set_color(Label_SP_INDEX_VALUE, look::kWhite);
    set_color(Sprite_Top_Color, green_dark);
    show(BTN_BUY, false);
    // A level above Max_Lv also counts as the top, so it never offers an upgrade.
    const bool top = c.level >= Max_Lv;
    show(BTN_UPGRADE, !top);
    show(BTN_MAX, top);
    if (!top) {
      set_text(Label_Kill_Numb, held + " / " + look::formatted(copy_need));
      set_color(Label_Kill_Numb, look::count_color(c.held, copy_need));
      bar = look::share(c.held, copy_need);
      set_color(Sprite_Bar_Color, look::kMagenta);
    } else {
      set_text(Label_Kill_Numb, held);
      set_color(Label_Kill_Numb, look::kGray);
      // At the top no next count is left to measure against, so the bar is simply full.
      bar = 1;
      set_color(Sprite_Bar_Color, gray_dark);
    }
  } else {
    set_color(Label_SP_INDEX_VALUE, look::with_alpha(look::kWhite, look::kDimmedBonus));
    set_color(Sprite_Top_Color, gray_dark);
    // A closed entry is measured against the base count alone; copy_need applies to upgrades.
    set_text(Label_Kill_Numb, held + " / " + look::formatted(Mon_Num));
    set_color(Label_Kill_Numb, look::count_color(c.held, Mon_Num));
    show(BTN_BUY, true);
    show(BTN_UPGRADE, false);
    show(BTN_MAX, false);
    bar = look::share(c.held, Mon_Num);
    set_color(Sprite_Bar_Color, orange);
  }
  set_text(Label_SP_INDEX_VALUE, db ? db->Get_String_Collection_Data(SP_INDEX, SP_VALUE, SP_VALUE_Plus) : "");
  set_text(Label_No, look::numbered(c.item));
  set_text(Label_Lv, "Lv." + int_text(c.level));
  set_sprite(Sprite_Mat, "m" + int_text(Mat_Index));
  const auto price = [&c](double v) { return c.plain_price ? look::plain(v) : look::formatted(v); };
  set_text(Label_Price_Mat, price(Now_Have_Mat) + " / " + price(Now_Need_Upgrade_Mat));

  const bool can_buy = c.held >= Mon_Num;
  // Upgrading takes both material and copies, while enabling looks at the copies only.
  const bool can_upgrade = Now_Have_Mat >= Now_Need_Upgrade_Mat && c.held >= copy_need;
  set_color(Sprite_btn_buy, look::with_alpha(look::kWhite, can_buy ? 1.0f : look::kDimmedButton));
  set_color(Sprite_btn_upgrade, look::with_alpha(look::kWhite, can_upgrade ? 1.0f : look::kDimmedButton));
  set_bar_value(bar);
  // The count is returned at the top level too, where there is no further step to use it.
  return copy_need;
}

}  // namespace rvd
