/*
 * Gathers draw results in parts and writes them to the cards by direct calls. Each setter copies
 * its list into the popup, then Get_eq11x_Data or SetUI_Eq_55x passes the matching set to
 * fill_cards. Those two use the lists stored at that moment, so kinds and flags have to be in
 * place first. The two batch sizes keep separate lists but share the cards and buttons.
 */
#include "shop/cards/UI_GetWp_11x.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "feedback/InputGate.hpp"
#include "feedback/widgets/ScreenKit.hpp"

namespace rvd {

namespace {

// A null list gives an empty one, and `at_most` cuts a long one: 60 entries with a limit of 55
// keep the first 55.
template <class T>
std::vector<T> copy_of(const eng::Shared<T>& v, std::size_t at_most = SIZE_MAX) {
  if (!v) return {};
  return std::vector<T>(v->begin(), v->begin() + static_cast<std::ptrdiff_t>(std::min(v->size(), at_most)));
}

template <class T>
T entry(const std::vector<T>& v, std::size_t i) {
  // The cast turns the proxy that std::vector<bool> yields into a plain bool, so both branches
  // have the type T.
  return i < v.size() ? static_cast<T>(v[i]) : T{};
}

}  // namespace

void UI_GetWp_11x::on_start() { close_input_gate(); }

void UI_GetWp_11x::Set_eq11x_Type(eng::Shared<int> type_get_) { TYPE_ARRAY = copy_of(type_get_); }

void UI_GetWp_11x::Set_eq11x_Bool(eng::Shared<bool> bool_new_get) { BOOL_NEW = copy_of(bool_new_get); }

void UI_GetWp_11x::Get_eq11x_Data(eng::Shared<int> numb_array_) {
  INDEX_ARRAY = copy_of(numb_array_);
  // The index count sets how many cards are filled: 11 indexes with 9 kinds draw the last two as
  // kind 0.
  fill_cards(TYPE_ARRAY, INDEX_ARRAY, BOOL_NEW, INDEX_ARRAY.size());
}

void UI_GetWp_11x::Set_Eq_Type_55(eng::Shared<int> eq_type_) { EQ_TYPE_ARRAY = copy_of(eq_type_, kBatch55); }

void UI_GetWp_11x::Set_Eq_Index_55(eng::Shared<int> eq_index_) {
  EQ_INDEX_ARRAY = copy_of(eq_index_, kBatch55);
}

void UI_GetWp_11x::Set_Eq_Bool_New_55(eng::Shared<bool> bool_new_get) {
  EQ_BOOL_NEW_ARRAY = copy_of(bool_new_get, kBatch55);
}

// Asks for 55 whatever the lists hold; the number of cards still bounds the loop.
void UI_GetWp_11x::SetUI_Eq_55x() { fill_cards(EQ_TYPE_ARRAY, EQ_INDEX_ARRAY, EQ_BOOL_NEW_ARRAY, kBatch55); }

void UI_GetWp_11x::fill_cards(const std::vector<int>& kinds, const std::vector<int>& indexes,
                              const std::vector<bool>& flags, std::size_t n) {
  for (std::size_t i = 0; i < n && i < INVEN_DRAWS.size(); ++i) {
    Draw_Weapon* card = INVEN_DRAWS[i].get();
    // An unset card is passed over without shifting the rest: card 4 takes entry 4 even when card
    // 3 is missing.
    if (!card) continue;
    card->SetEq(entry(kinds, i), entry(indexes, i));
    if (entry(flags, i)) card->SetNew();
  }
}

void UI_GetWp_11x::on_frame() {
  const bool all_open = std::all_of(INVEN_DRAWS.begin(), INVEN_DRAWS.end(), [](const eng::Ref<Draw_Weapon>& c) {
    // An unset card counts as open, or the close button would never appear.
    return !c || c->Bool_Opened;
  });
  show(BTN_OPEN, !all_open);
  show(BTN_OK, all_open);
}

void UI_GetWp_11x::Open_All() {
  for (const eng::Ref<Draw_Weapon>& c : INVEN_DRAWS)
    if (Draw_Weapon* card = c.get()) card->toOpen();
}

void UI_GetWp_11x::Desthis() { close_popup(*this, true); }

const eng::MessageMap* UI_GetWp_11x::message_map() const {
  static const auto m = eng::MessageMap::of<UI_GetWp_11x>()
                            .on("Set_eq11x_Type", &UI_GetWp_11x::Set_eq11x_Type)
                            .on("Set_eq11x_Bool", &UI_GetWp_11x::Set_eq11x_Bool)
                            .on("Get_eq11x_Data", &UI_GetWp_11x::Get_eq11x_Data)
                            .done();
  return &m;
}

}  // namespace rvd
