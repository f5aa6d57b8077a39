/*
 * Fills one shop row from the ticket rules and the gem count in the save record, and forwards a
 * press to the map. SetUI_Tickets first copies the numbers into the row's fields and then draws
 * from those fields, so texts, colours and buttons come from one reading. The press handler does
 * not redraw the row itself; what it shows holds until SetUI_Tickets runs again.
 */
#include "lobby/map/UI_Btn_Ticket_Buy.hpp"

#include <string>

#include "data/record/DataManager.hpp"
#include "data/record/GameData.hpp"
#include "feedback/InputGate.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "lobby/map/Select_Map.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/RuleInputs.hpp"

namespace rvd {

namespace {
/// The row's title: "Ticket" and the mode's name.
constexpr int kTicketText = 42;
constexpr float kTooFewGemsAlpha = 0.5f;
const eng::Color kNoTicket{1, 0, 0, 1};
const eng::Color kTicketLeft{1, 1, 1, 1};
}  // namespace

void UI_Btn_Ticket_Buy::on_start() { SetUI_Tickets(); }

void UI_Btn_Ticket_Buy::SetUI_Tickets() {
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!db) return;
  Now_Ticket = db->Now_Dungeon_Ticket(MODE);
  Max_TIcket = db->Max_Dungeon_Ticket(MODE);
  Max_TIcket_Onday_can_buy = db->Get_Max_Ticket_Buyed(MODE);
  Now_TIcket_Onday_can_buy = db->Get_Day_Buyed_Dungeon_Ticket(MODE);
  Price_This = db->Get_Price_Ticket(MODE);
  Now_Have_Gem = DataManager::Instance()->gameData.gem;

  set_sprite(Sprite_Key, db->Get_Sprite_Key(MODE));
  set_text(Label_Now_Ticket, std::to_string(Now_Ticket) + " / " + std::to_string(Max_TIcket));
  set_color(Label_Now_Ticket, Now_Ticket > 0 ? kTicketLeft : kNoTicket);
  set_text(Label_Name, rule_text(kTicketText) + " (" + db->Get_String_Dungeon_Name(MODE, 1, false) + ")");
  set_text(Label_Today_Buyed, std::to_string(Now_TIcket_Onday_can_buy) + "/" + std::to_string(Max_TIcket_Onday_can_buy));
  // Too few gems only fades the sprite: at a price of 100, 99 gems give alpha 0.5 and 100 give 1.
  if (eng::ui::Sprite* buy = Sprite_Buy_Btn.get()) buy->color.a = Now_Have_Gem >= Price_This ? 1.0f : kTooFewGemsAlpha;
  set_text(Label_Price, db->Get_String_Number_Gold(Price_This));
  // Exactly one of the two buttons shows: with a limit of 3, 2 bought keeps the buy button and 3
  // bought swaps it.
  const bool below_limit = Now_TIcket_Onday_can_buy < Max_TIcket_Onday_can_buy;
  show(BTN_BUY, below_limit);
  show(BTN_MAX, !below_limit);
}

void UI_Btn_Ticket_Buy::tobuy_ticket() {
  if (!input_gate_open()) return;
  if (Select_Map* map = Select_Map::instance.get()) map->tobuy_ticket(MODE);
}

}  // namespace rvd
