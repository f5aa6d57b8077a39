/*
 * Sends skins to the cards by message and reads their open state back directly. UI_OB_PARTS serves
 * the sending and Skin_Script the reading, so both have to describe the same cards.
 */
#include "shop/cards/UI_GetSkin_11x.hpp"

#include <algorithm>

#include "feedback/InputGate.hpp"
#include "feedback/widgets/ScreenKit.hpp"

namespace rvd {

void UI_GetSkin_11x::on_start() { close_input_gate(); }

void UI_GetSkin_11x::Get_Skin11x_Data(eng::Shared<int> skins) {
  INDEX_ARRAY.clear();
  // Of 13 skins the first 11 are kept; a null list leaves the array empty and sends nothing.
  if (skins) INDEX_ARRAY.assign(skins->begin(), skins->begin() + std::min<std::ptrdiff_t>(kSkins, std::ssize(*skins)));
  for (std::size_t i = 0; i < INDEX_ARRAY.size() && i < UI_OB_PARTS.size(); ++i)
    eng::send(UI_OB_PARTS[i], "SetSkin", INDEX_ARRAY[i]);
}

void UI_GetSkin_11x::Open_All() {
  for (const eng::Obj& card : UI_OB_PARTS) eng::send(card, "toOpen");
}

void UI_GetSkin_11x::on_frame() {
  // Polled because a card can also be opened on its own; an unset entry counts as open.
  const bool all_open = std::all_of(Skin_Script.begin(), Skin_Script.end(),
                                    [](const eng::Ref<Draw_Skin>& c) { return !c || c->Bool_Opened; });
  show(BTN_OPEN, !all_open);
  show(BTN_OK, all_open);
}

void UI_GetSkin_11x::Desthis() { close_popup(*this, true); }

}  // namespace rvd
