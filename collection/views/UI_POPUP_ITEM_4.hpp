#pragma once
// UI_POPUP_ITEM_4: the four-reward gain popup that the feedback hub makes and fills by three
// messages in this order: the kinds, the indexes, then the counts, on which it draws. It keeps the
// three arrays by reference. A reward with a count below 1 is not shown. Modal only when the
// template says so.
#include <vector>

#include "battle/results/Result_UI_Material.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/MessageMap.hpp"
#include "engine/core/Ref.hpp"

namespace rvd {

class UI_POPUP_ITEM_4 : public eng::Component {
 public:
  /// Rewards drawn.
  static constexpr int kRewards = 4;

  /// The popup closes the input gate when it starts and opens it again when it closes.
  bool With_UI_Active = false;
  /// The four reward cells.
  std::vector<eng::Ref<Result_UI_Material>> Items_Result;
  /// The rewards as `WalletItemType`, index (the material for kind 0) and count; kept by reference.
  eng::Shared<int> Get_Data_Item_Type;
  eng::Shared<int> Get_Data_Item_Index;
  eng::Shared<int> Get_Data_Item_Numb;

  /// Receive "GetData_Item_Type", "GetData_Item_Index" and "GetData_Item_Numb"; the last draws.
  void GetData_Item_Type(eng::Shared<int> getdata_);
  void GetData_Item_Index(eng::Shared<int> getdata_);
  void GetData_Item_Numb(eng::Shared<int> getdata_);
  /// Draws cell i with reward i when its count is 1 or more and hides it otherwise (a missing entry
  /// counts 0).
  void SetUI_Items();
  /// The close button: the standard click, the gate opened again when modal, the popup destroyed.
  void DesThis();

  void on_start() override;
  const eng::MessageMap* message_map() const override;
};

}  // namespace rvd
