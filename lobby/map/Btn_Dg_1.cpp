/*
 * Draws a stage number, one of three progress looks and a ticket-dependent opacity, reading
 * progress and tickets afresh from the save record. Both reads take their index from the virtual
 * mode(), so a subclass can switch modes without repeating the drawing.
 */
#include "lobby/map/Btn_Dg_1.hpp"

#include <cstddef>

#include "data/record/DataManager.hpp"
#include "data/record/GameData.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "rules/RuleInputs.hpp"

namespace rvd {

namespace {
constexpr float kNoTicketAlpha = 0.3f;
/// The labels and images the button fills: entries 0 and 1.
constexpr std::size_t kFaces = 2;
}  // namespace

void Btn_Dg_1::on_enabled() {
  MessageButton::on_enabled();
  SetUI();
}

void Btn_Dg_1::SetUI() {
  stage_string = std::to_string(stage);
  set_text(Label_Lv, "LV." + std::to_string(0));
  if (Label_Lv) show(Label_Lv->obj(), false);
  for (std::size_t i = 0; i < kFaces && i < Label_Stage.size(); ++i) set_text(Label_Stage[i], stage_string);
  SetUI_CheckBtn();
}

void Btn_Dg_1::SetUI_CheckBtn() {
  const GameData& g = DataManager::Instance()->gameData;
  const long long next_stage = static_cast<long long>(record_entry(g.Max_Dungeon_Clear, mode())) + 1;
  const bool open = stage <= next_stage;
  // The three conditions exclude each other, so one look shows at a time: with stage 4 cleared,
  // stage 3 looks cleared, stage 5 offers entry and stage 6 is locked.
  show(BTN_CLEARED, stage < next_stage);
  show(BTN_ENTER, stage == next_stage);
  show(BTN_LOCKED, !open);
  if (eng::ui::TouchArea* area = Collider_EnterBtn.get()) area->set_enabled(open);
  // Tickets change only the opacity; the touch area above follows progress alone.
  const float alpha = record_entry(g.Now_Ticket, mode()) > 0 ? 1.0f : kNoTicketAlpha;
  for (std::size_t i = 0; i < kFaces && i < Sprite_On.size(); ++i)
    if (eng::ui::Sprite* s = Sprite_On[i].get()) s->color.a = alpha;
}

}  // namespace rvd
