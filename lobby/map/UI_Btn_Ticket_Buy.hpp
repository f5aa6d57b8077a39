#pragma once
// UI_Btn_Ticket_Buy: one row of the map's ticket shop: a mode's tickets left over its daily
// allowance, the tickets bought today over the daily limit, and the price of the next one in gems.
// Its buy button shows only below the limit: the purchase itself tests the gems alone.
#include "engine/core/Component.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"

namespace rvd {

class UI_Btn_Ticket_Buy : public eng::Component {
 public:
  // ---- scene values -----------------------------------------------------------------------------
  int MODE = 2;
  eng::Ref<eng::ui::Label> Label_Name;
  eng::Ref<eng::ui::Sprite> Sprite_Key;
  eng::Ref<eng::ui::Label> Label_Now_Ticket;
  eng::Ref<eng::ui::Label> Label_Today_Buyed;
  eng::Ref<eng::ui::Label> Label_Price;
  eng::Obj BTN_BUY;
  eng::Ref<eng::ui::Sprite> Sprite_Buy_Btn;
  /// Shown instead of the buy button once today's limit is reached.
  eng::Obj BTN_MAX;
  /// Scene data the row never changes.
  eng::Obj BTN_LOCK;

  void on_start() override;
  /// The row's redraw from the save record.
  void SetUI_Tickets();
  /// While the input gate is open: the map buys one ticket of the row's mode.
  void tobuy_ticket();

  int price() const { return Price_This; }

 private:
  int Now_Ticket = 1;
  int Max_TIcket = 1;
  int Max_TIcket_Onday_can_buy = 1;
  int Now_TIcket_Onday_can_buy = 1;
  int Price_This = 100;
  int Now_Have_Gem = 0;
};

}  // namespace rvd
