/*
 * Joins three parallel arrays by position to fill the reward cells. The kinds and indexes are only
 * stored when they arrive; the counts trigger the drawing, so a late kind or index stays unseen
 * until SetUI_Items runs again.
 */
#include "collection/views/UI_POPUP_ITEM_4.hpp"

#include <utility>

#include "engine/core/SceneObject.hpp"
#include "feedback/InputGate.hpp"
#include "feedback/widgets/ScreenKit.hpp"

namespace rvd {

void UI_POPUP_ITEM_4::on_start() {
  if (With_UI_Active) close_input_gate();
}

void UI_POPUP_ITEM_4::GetData_Item_Type(eng::Shared<int> getdata_) {
  Get_Data_Item_Type = std::move(getdata_);
}

void UI_POPUP_ITEM_4::GetData_Item_Index(eng::Shared<int> getdata_) {
  Get_Data_Item_Index = std::move(getdata_);
}

void UI_POPUP_ITEM_4::GetData_Item_Numb(eng::Shared<int> getdata_) {
  Get_Data_Item_Numb = std::move(getdata_);
  SetUI_Items();
}

void UI_POPUP_ITEM_4::SetUI_Items() {
  // A null or short array reads as 0, so counts of 5 and 2 alone fill cells 0 and 1 and hide the
  // others.
  const auto entry = [](const eng::Shared<int>& v, std::size_t i) { return v && i < v->size() ? (*v)[i] : 0; };
  for (std::size_t i = 0; i < Items_Result.size() && i < kRewards; ++i) {
    Result_UI_Material* cell = Items_Result[i].get();
    if (!cell) continue;
    const int count = entry(Get_Data_Item_Numb, i);
    show(cell->obj(), count >= 1);
    if (count >= 1) cell->SetUI_Item(entry(Get_Data_Item_Type, i), entry(Get_Data_Item_Index, i), count);
  }
}

// Passes the flag that on_start tested, so it must not change while the popup is open.
void UI_POPUP_ITEM_4::DesThis() { close_popup(*this, With_UI_Active); }

const eng::MessageMap* UI_POPUP_ITEM_4::message_map() const {
  // Built once, on the first call; being static, it outlives the returned pointer's use.
  static const auto m = eng::MessageMap::of<UI_POPUP_ITEM_4>()
                            .on("GetData_Item_Type", &UI_POPUP_ITEM_4::GetData_Item_Type)
                            .on("GetData_Item_Index", &UI_POPUP_ITEM_4::GetData_Item_Index)
                            .on("GetData_Item_Numb", &UI_POPUP_ITEM_4::GetData_Item_Numb)
                            .done();
  return &m;
}

}  // namespace rvd
