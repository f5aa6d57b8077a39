/*
 * Draws one egg row from the save record and the rule tables, and hands a press of its buy button
 * to Shop_Potion_Manager, whose redraw after the purchase comes back to SetUI_Eggs.
 */
#include "shop/potions/UI_Btn_Egg_Buy.hpp"

#include "data/record/DataManager.hpp"
#include "feedback/InputGate.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/Numbers.hpp"
#include "rules/RuleInputs.hpp"
#include "shop/potions/Shop_Potion_Manager.hpp"

namespace rvd {

namespace {

/// "Egg" after the element's name in the row's info.
constexpr int kTextEgg = 668;

}  // namespace

void UI_Btn_Egg_Buy::on_start() { SetUI_Eggs(); }

void UI_Btn_Egg_Buy::SetUI_Eggs() {
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!db) return;
  const GameData& g = DataManager::Instance()->gameData;
  const int e = INDEX_POTION;
  Price_This = db->Get_Price_Eggs(e);
  // Bool_Gem also goes to the shop in tobuy_egg, so the dimming is judged by the same currency
  // that will be charged.
  Now_Have_Gold = Bool_Gem ? g.gem : g.gold;
  Weight_This = DataBaseScript::Get_Eggs_Weight(e);
  Now_Have = record_entry(g.Egg_Have, e);
  Max_Have = db->Get_Can_Have_Full_Egg_Number(e);

  set_sprite(Sprite_Icon_Potion, db->Get_Sprite_Egg(e));
  for (const eng::Ref<eng::ui::Sprite>& frame : Sprite_Frame_Potion) set_color(frame, db->Get_Color_Elemental_By_Numb(e));
  set_text(Label_Have, db->Get_String_Number_Now_Max(Now_Have, Max_Have, true));
  set_text(Label_Weight, int_text(Weight_This));
  set_text(Label_Infor, "(" + db->Get_String_Name_Elemental(e) + ")" + rule_text(kTextEgg));
  set_text(Label_Price, db->Get_String_Number_Gold(Price_This));
  if (eng::ui::Sprite* face = Sprite_Buy_Btn.get())
    face->color.a = Now_Have_Gold >= Price_This ? 1.0f : Shop_Potion_Manager::kDimmedAlpha;
  // The two tests are exact opposites, so one button shows at a time: 4 of 5 shows the buy button,
  // 5 of 5 or 6 of 5 the limit button.
  show(BTN_BUY, Now_Have < Max_Have);
  show(BTN_MAX, Now_Have >= Max_Have);
}

void UI_Btn_Egg_Buy::tobuy_egg() {
  if (!input_gate_open()) return;
  // Only kind and currency are passed; the shop looks up the price and checks the money itself.
  if (Shop_Potion_Manager* shop = Shop_Potion_Manager::instance.get()) shop->tobuy_egg(INDEX_POTION, Bool_Gem);
}

}  // namespace rvd
