/*
 * Passes a gain to one of its cells, and pairs closing the input gate on start with opening it in
 * DesThis.
 */
#include "collection/views/UI_POPUP_GET_ITEMS.hpp"

#include "feedback/InputGate.hpp"

namespace rvd {

void UI_POPUP_GET_ITEMS::on_start() { close_input_gate(); }

void UI_POPUP_GET_ITEMS::Set_Item_One(int eq_type_, int eq_index_, int eq_numb_, int slot_) {
  // A negative slot is rejected before the cast to an unsigned type.
  if (slot_ < 0 || static_cast<std::size_t>(slot_) >= INVENS_ITEMS.size()) return;
  if (UI_EQ* cell = INVENS_ITEMS[static_cast<std::size_t>(slot_)].get()) cell->Set_Eq(eq_type_, eq_index_, eq_numb_);
}

void UI_POPUP_GET_ITEMS::DesThis() { close_popup(*this, true); }

}  // namespace rvd
