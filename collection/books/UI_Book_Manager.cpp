/*
 * Fills the book panel's summary and redraws its item grids. The panel publishes itself through a
 * static reference on creation and draws the summary at start; the grids are redrawn only through
 * the two grid methods, which call each cell's own draw. Get-all presses go to the lobby, and
 * nothing is redrawn here afterwards.
 */
#include "collection/books/UI_Book_Manager.hpp"

#include <algorithm>
#include <cstddef>
#include <string>

#include "feedback/InputGate.hpp"
#include "feedback/widgets/ScreenKit.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "rules/DataBaseScript.hpp"

namespace rvd {

eng::Ref<UI_Book_Manager> UI_Book_Manager::instance;

namespace {
constexpr float kNothingWaiting = 0.5f;
}

void UI_Book_Manager::on_created() { instance = this; }
void UI_Book_Manager::on_start() { SetUI_Infor_Book(); }

void UI_Book_Manager::SetUI_Infor_Book() {
  const DataBaseScript* db = DataBaseScript::instance.get();
  if (!db) return;
  // Limited by the labels present: with 12 labels only kinds 0 to 11 are drawn.
  const int kinds = std::min(static_cast<int>(Label_Book_Infor_Datas.size()), kSummaryKinds);
  for (int k = 0; k < kinds; ++k) {
    // Both fields are overwritten for each kind, so after the loop they hold the last kind's
    // numbers.
    Max_Index = db->max_item_index(k);
    Now_Have = db->Check_Have_Number_Equipments(k);
    set_text(Label_Book_Infor_Datas[static_cast<std::size_t>(k)],
             "[99FF66]" + std::to_string(Now_Have) + "[-] / " + std::to_string(Max_Index));
    // The button list may be shorter than the label list; the label is already written by then.
    if (static_cast<std::size_t>(k) >= Sprite_Btns_Gem_All.size()) continue;
    const eng::Ref<eng::ui::Sprite>& sprite = Sprite_Btns_Gem_All[static_cast<std::size_t>(k)];
    // Only the alpha changes; red, green and blue are read back from the sprite so its own tint
    // survives.
    if (const eng::ui::Sprite* s = sprite.get())
      set_color(sprite, eng::Color{s->color.r, s->color.g, s->color.b,
                                   db->Check_Book_Redon_by_Eq_Type(k) ? 1.0f : kNothingWaiting});
  }
}

void UI_Book_Manager::togetgem_book_all(int type) {
  if (!input_gate_open()) return;
  if (Lobby_Main* lobby = Lobby_Main::instance.get()) lobby->togetgem_book_all(type);
}

void UI_Book_Manager::SetUI_SETUI_INVENS(int eq_type) {
  // Checked before the index is used, since a negative kind would turn into a huge position once
  // cast.
  if (eq_type < 0 || eq_type >= kRedrawnGrids) return;
  const auto& cells = Btns_Eq[static_cast<std::size_t>(eq_type)];
  for (std::size_t i = 1; i < cells.size(); ++i)
    if (BookCell* cell = cells[i].get()) cell->SetUI_Img();
}

void UI_Book_Manager::SetUI_OnOff_Inven_Books() {
  for (int k = 0; k < kRedrawnGrids; ++k) SetUI_SETUI_INVENS(k);
}

}  // namespace rvd
