#pragma once
// Btn_Quest_Daily: a row of a daily quest (a counter of today, or a present of the day): its name,
// the progress against the target with a bar, the boxes a claim pays, and the claim buttons (plain
// and through a rewarded video, which pays double) until it is claimed, then its claimed sign until
// the next daily reset.
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/ProgressBar.hpp"
#include "engine/ui/Sprite.hpp"
#include "lobby/quests/QuestRow.hpp"

namespace rvd {

class Btn_Quest_Daily : public QuestRow {
 public:
  /// The claim sprites below the target.
  static constexpr float kDimmedAlpha = 0.7f;

  /// The daily quest the row shows.
  int Numb = 0;
  eng::Ref<eng::ui::Label> Label_Name;
  eng::Ref<eng::ui::Label> Label_Value;
  /// The count of the reward.
  eng::Ref<eng::ui::Label> Label_GetGem;
  eng::Ref<eng::ui::ProgressBar> Bar_Value;
  /// The reward material's icon, "m" and its number.
  eng::Ref<eng::ui::Sprite> Sprite_Icon_Reward;
  eng::Ref<eng::ui::Sprite> Sprite_Btn_Reward;
  eng::Ref<eng::ui::Sprite> Sprite_Btn_Reward_Ads;
  /// Holds both claim buttons.
  eng::Obj Btn_Reward;
  eng::Obj Btn_AllClear;

  void SetUI() override;
  /// Both claim sprites bright once the target is reached, dimmed below it.
  void CheckBtn();
  /// The claim button.
  void QuestEnd();
  /// The video claim button.
  void QuestEnd_Video();

 private:
  int Value_Need = 0;
  int Value_Now = 0;
  int Reward_Index = 1;
  int Reward_Numb = 1;
  float Float_Value = 0;
  bool Quest_End = false;
};

}  // namespace rvd
