/*
 * Draws one good of the magic shop and hands its purchase to the shop counter. SetUI unpacks the
 * good's table row into members, looks up how much of the price's currency the wallet holds,
 * dresses the row by kind of good, and chooses between the buy button and the bought look.
 * CheckBtn then sets the brightness from the price and amount stored by that redraw.
 */
#include "lobby/rows/Btn_Shop_MagicShop2.hpp"

#include <array>
#include <cstddef>
#include <string>

#include "data/record/DataManager.hpp"
#include "feedback/InputGate.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_QEL.hpp"
#include "rules/Numbers.hpp"
#include "shop/counter/Shop_Script.hpp"

namespace rvd {

void Btn_Shop_MagicShop2::on_enabled() {
  StartBool = true;
  SetUI();
}

void Btn_Shop_MagicShop2::SetUI() {
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!db) return;
  // Six numbers in fixed order: kind, index and count of the good, then kind, index and amount of
  // the price.
  const std::array<int, 6> good = db->Get_Data_Magicshop_2(Numb);
  item_type = good[0];
  item_index = good[1];
  item_numb = good[2];
  item_buy_type = good[3];
  item_buy_index = good[4];
  item_buy_price = good[5];
  Value_Need_Price = item_buy_price;
  const Lobby_Main* lobby = Lobby_Main::instance.get();
  Value_Now_Price = lobby ? lobby->Now_Item(item_buy_type, item_buy_index) : 0;

  // Both branches set both icons, so a row whose good changes kind doesn't keep the other kind's
  // picture. Soul pieces of monster 12 show "no.12"; material 7 shows the sprite "m7" and an empty
  // number.
  if (item_type == kSoulPieces) {
    show(Sprite_Item_Icon[0].object(), false);
    show(Sprite_Item_Icon[1].object(), true);
    if (const DataBaseScript_QEL* qel = DataBaseScript_QEL::instance.get())
      set_sprite(Sprite_Item_Icon[1], qel->Get_Sprite_Name_Monster_Default(item_index));
    set_text(Label_No, "no." + int_text(item_index));
    set_sprite(Sprite_Item_Soul, db->Get_Sprite_Monster_Soul(item_index));
    for (const eng::Ref<eng::ui::Sprite>& frame : Sprite_RoundFlame) set_color(frame, db->Get_Color_Monster(item_index));
  } else if (item_type == kMaterial) {
    show(Sprite_Item_Icon[0].object(), true);
    set_sprite(Sprite_Item_Icon[0], "m" + int_text(item_index));
    show(Sprite_Item_Icon[1].object(), false);
    set_text(Label_No, "");
    for (const eng::Ref<eng::ui::Sprite>& frame : Sprite_RoundFlame) set_color(frame, db->Get_Color_Material(item_index));
  }

  set_text(Label_Item_Numb, "x" + int_text(item_numb));
  set_text(Label_BuyPrice, db->Get_String_Number_Gold(item_buy_price));
  set_sprite(Sprite_Buy_Icon, db->Get_Item_Sprite_Name(item_buy_type, item_buy_index));

  const auto& bought = DataManager::Instance()->gameData.Oneday_Shop_Buyed;
  // A good without an entry in the record's list counts as not bought today.
  const bool bought_today = Numb >= 0 && static_cast<std::size_t>(Numb) < bought.size() &&
                            bought[static_cast<std::size_t>(Numb)];
  show(Btn_Buy, !bought_today);
  show(Btn_Buyed, bought_today);
  CheckBtn();
}

void Btn_Shop_MagicShop2::CheckBtn() {
  // Holding exactly the price is enough: at a price of 50, 50 held is bright and 49 is dimmed.
  // This is only the look; tobuy_ms2 doesn't consult it.
  if (eng::ui::Sprite* face = Sprite_Buy.get()) face->color.a = Value_Now_Price >= Value_Need_Price ? 1.0f : kDimmedAlpha;
}

void Btn_Shop_MagicShop2::tobuy_ms2() {
  if (!input_gate_open()) return;
  if (Shop_Script* shop = Shop_Script::instance.get()) shop->tobuy_ms2(Numb);
  // Drawn again after the request, so the amount held and the bought look follow the record.
  SetUI();
}

}  // namespace rvd
