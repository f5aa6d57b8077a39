#pragma once
// Btn_Quest_Gift: a row of a one-time present: its fixed name, its progress with a bar, the reward
// drawn in an item cell, and the claim button while it waits, the taken sign once claimed (or the
// lock while it is not reached).
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/ProgressBar.hpp"
#include "lobby/hub/ItemCell.hpp"
#include "lobby/quests/QuestRow.hpp"

namespace rvd {

class Btn_Quest_Gift : public QuestRow {
 public:
  /// The gift quest the row shows.
  int Numb = 0;
  /// The present's name, a fixed text of the scene.
  eng::Ref<eng::ui::Label> Label_Name;
  eng::Ref<eng::ui::Label> Label_Value;
  eng::Ref<eng::ui::ProgressBar> Bar_Value;
  /// The cell that draws the reward (kind, index, count).
  eng::Ref<ItemCell> UI_Rewards;
  eng::Obj Btn_Reward;
  eng::Obj Btn_Rewarded;
  eng::Obj Btn_Locked;
  eng::Obj UI_GETTED_REWARD;

  void SetUI() override;
  /// The claim button: passes to the controller only while the present can be taken.
  void QuestEnd_Gift();

 private:
  int Need_Value = 1;
  int Now_Value = 1;
  float Float_Value = 1;
  bool Bool_Can_Get = false;
};

}  // namespace rvd
