/*
 * Lays parallel reward lists over the cells by position, with the kind list setting the length.
 * Cell and reward share one index, so a reward without its flag leaves its cell hidden instead of
 * handing it to the next reward.
 */
#include "shop/cards/UI_Getreward_Pass.hpp"

#include "feedback/InputGate.hpp"
#include "feedback/widgets/ScreenKit.hpp"

namespace rvd {

namespace {

template <class T>
T entry(const eng::Shared<T>& v, std::size_t i) {
  // A null or short flag list reads as false and keeps its cells hidden; a missing count reads as
  // 0.
  return v && i < v->size() ? static_cast<T>((*v)[i]) : T{};
}

}  // namespace

void UI_Getreward_Pass::on_start() { close_input_gate(); }

void UI_Getreward_Pass::SetUI_Items(eng::Shared<int> eq_type_, eng::Shared<int> eq_index_,
                                    eng::Shared<int> eq_numb_, eng::Shared<bool> Bool_On_) {
  for (const eng::Ref<Draw_Items>& cell : INVEN_DRAWS) show(cell.object(), false);
  const std::size_t n = eq_type_ ? eq_type_->size() : 0;
  for (std::size_t i = 0; i < n && i < INVEN_DRAWS.size(); ++i) {
    if (!entry(Bool_On_, i)) continue;
    Draw_Items* cell = INVEN_DRAWS[i].get();
    if (!cell) continue;
    show(cell->obj(), true);
    cell->Set_Item(entry(eq_type_, i), entry(eq_index_, i), entry(eq_numb_, i));
  }
}

void UI_Getreward_Pass::DesThis() { close_popup(*this, true); }

}  // namespace rvd
