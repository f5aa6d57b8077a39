#pragma once
// FastQuest: the guided chain of small goals in its collapsible panel of the lobby. The current
// quest is the first one not yet done; the panel shows its name with the progress in colour, its
// reward, a claim button and a red dot while it is reached. A claim pays the reward, marks the
// quest done, sets every fast-quest counter back to 0 (surplus progress is gone) and moves on. The
// panel refreshes after every lobby commit. Once the last quest of the chain is done, both of the
// panel's states stay hidden for good.
//
// The steps come from the fast-quest table; a current quest without a row there offers nothing to
// claim. Progress kinds: 1 to 4 the counters of monsters killed, bosses killed, items drawn and
// videos watched since the last claim; 5 the highest stage cleared in a mode; 6 the trainer's
// level; 7 a base stat of the trainer; any other kind 0 to 99 the counter of that number (others
// read 0). Reward kinds: 0, 9 and 10 a material, 1 gold, 2 gems (with their popup), 3 rubies, 4
// boss coins; any other kind pays nothing, and the quest still counts as done.
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"

namespace rvd {

class FastQuest : public eng::Component {
 public:
  /// The lobby's fast-quest panel; set when it is created.
  static eng::Ref<FastQuest> instance;

  /// Values of State_Open_FQ.
  static constexpr int kOpen = 0;
  static constexpr int kCollapsed = 1;
  static constexpr int kHidden = 2;

  /// The last quest number of the chain (setting).
  int MAX_INDEX_QUEST = 99;
  /// The panel's state: open, collapsed, or hidden once the chain is finished.
  int State_Open_FQ = kOpen;
  /// The open panel and the collapsed tab.
  eng::Obj UI_INVENS_OPEN;
  eng::Obj UI_INVENS_CLOSE;
  /// The claim button and its inactive look.
  eng::Obj BTN_REWARD_ON;
  eng::Obj BTN_REWARD_OFF;
  /// The quest's name with its progress; the reward's amount.
  eng::Ref<eng::ui::Label> Label_Quest_Name;
  eng::Ref<eng::ui::Label> Label_Quest_Reward;
  eng::Ref<eng::ui::Sprite> Sprite_Icon_Quest;
  eng::Obj OB_RED_ICON;
  /// The chain is finished.
  bool Bool_All_Clear = false;
  /// The current quest number.
  int now_quest = 1;

  /// Sets `instance` and stores the current quest number in the save record.
  void on_created() override;
  /// The player's last open or collapsed choice, then the first check.
  void on_start() override;

  /// Recomputes the current quest and redraws the panel.
  void Check_Fast_Quest_Clear();
  /// The claim button: pays a reached quest, marks it done, restarts the counters and commits.
  void toget_reward();
  /// The open (0) and collapse (1) buttons; the choice is kept between visits.
  void toopenclose(int numb_);
  /// The first quest not done; one past the record's flags when all are.
  int Now_Quest_Index() const;
  /// The progress of kind `q_type_1` with its argument `q_type_2`.
  int Get_Data_Quest_Now_Value(int q_type_1, int q_type_2) const;
  /// The name of a quest of that kind and argument; "" for kinds and arguments without one.
  std::string Get_String_Quest_Name(int q_type_1, int q_type_2) const;
  /// The icon of reward kind `reward_type_`; "" for kinds without one.
  std::string Get_Sprite_Reward(int reward_type_) const;
  /// Pays `Reward_Price_` of reward kind `Reward_Type_1` (a material's number in `Reward_Type_2`).
  void Get_Reward(int Reward_Type_1, int Reward_Type_2, int Reward_Price_);
  /// Every fast-quest counter back to 0.
  void Reset_All_Value();
  /// Shows the panel's state.
  void SetUI_FQ();

 private:
  bool Bool_Clear_This_Quest = false;
  int fq_quest_type_1 = 0;
  int fq_quest_type_2 = 0;
  int fq_need_value = 0;
  int fq_now_value = 0;
  int fq_reward_type_1 = 0;
  int fq_reward_type_2 = 0;
  int fq_reward_price = 0;
  std::string fq_quest_text;
};

}  // namespace rvd
