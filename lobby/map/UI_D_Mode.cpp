#include "lobby/map/UI_D_Mode.hpp"

#include "feedback/widgets/ScreenKit.hpp"
#include "lobby/map/Select_Map.hpp"

namespace rvd {

namespace {
constexpr float kNoTicketAlpha = 0.5f;
}  // namespace

void UI_D_Mode::SetUI_Btns() {
  DungeonPanel::SetUI_Btns();
  // A sweep pays a stage already cleared; the next one has only the start.
  show(BTN_GO_Pass, MAX_CLEARED_STAGE >= NOW_STAGE);
}

void UI_D_Mode::SetUI_Tickets() {
  DungeonPanel::SetUI_Tickets();
  if (eng::ui::Sprite* pass = Sprite_Go_Pass_Btn.get()) pass->color.a = Now_Ticket > 0 ? 1.0f : kNoTicketAlpha;
}

void UI_D_Mode::togo_mode_pass() {
  if (Select_Map* map = Select_Map::instance.get()) map->toDungeon_Go_Pass(MODE, NOW_STAGE);
}

}  // namespace rvd
