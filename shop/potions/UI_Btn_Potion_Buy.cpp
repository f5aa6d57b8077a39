/*
 * Draws one potion row and works out how many potions are missing and what they cost, then passes
 * that count to Shop_Potion_Manager when the buy button is pressed.
 */
#include "shop/potions/UI_Btn_Potion_Buy.hpp"

#include <cstdint>

#include "data/record/DataManager.hpp"
#include "feedback/InputGate.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/Numbers.hpp"
#include "rules/RuleInputs.hpp"
#include "shop/potions/Shop_Potion_Manager.hpp"

namespace rvd {

void UI_Btn_Potion_Buy::on_start() { SetUI_Potion(); }

void UI_Btn_Potion_Buy::SetUI_Potion() {
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!db) return;
  const GameData& g = DataManager::Instance()->gameData;
  const int p = INDEX_POTION;
  Price_This_One = db->Get_Price_Potion(p);
  Now_Have_Gold = g.gold;
  Weight_This = DataBaseScript::Get_Potion_Weight(p);
  Now_Have = record_entry(g.Potion_Have, p);
  Max_Have = db->Get_Can_Have_Full_Potion_Number(p);
  // With a limit of 30 and 12 held this is 18, and at 50 gold each the row costs 900. With 33 held
  // it is -3 and the price is negative too, but then BTN_MAX replaces the buy button.
  Buy_Number = Max_Have - Now_Have;
  // Multiplied in 64 bits, so the product cannot wrap before it is narrowed to int.
  Price_This = saturate_to_int(static_cast<std::int64_t>(Price_This_One) * Buy_Number);

  set_text(Label_Have, db->Get_String_Number_Now_Max(Now_Have, Max_Have, true));
  set_text(Label_Ability_Value, db->Get_String_Potion_Value_Data(p));
  set_text(Label_Weight, int_text(Weight_This));
  set_text(Label_Price, db->Get_String_Number_Gold(Price_This));
  if (eng::ui::Sprite* face = Sprite_Buy_Btn.get())
    face->color.a = Now_Have_Gold >= Price_This ? 1.0f : Shop_Potion_Manager::kDimmedAlpha;
  show(BTN_BUY, Now_Have < Max_Have);
  show(BTN_MAX, Now_Have >= Max_Have);
}

void UI_Btn_Potion_Buy::tobuy_potion() {
  if (!input_gate_open()) return;
  // Sends the count of the last redraw; the shop refuses one below 1 and works out the price
  // itself.
  if (Shop_Potion_Manager* shop = Shop_Potion_Manager::instance.get()) shop->tobuy_potion_Numb(INDEX_POTION, Buy_Number);
}

}  // namespace rvd
