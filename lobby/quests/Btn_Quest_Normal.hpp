#pragma once
// Btn_Quest_Normal: a row of a dungeon quest (reach a stage of a game mode, level by level): its
// name, the progress against the target of its level with a bar, the gems a claim pays, and the
// claim buttons (plain and through a rewarded video, which pays double) until its last level, after
// which it shows its all-clear sign.
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/ProgressBar.hpp"
#include "engine/ui/Sprite.hpp"
#include "lobby/quests/QuestRow.hpp"

namespace rvd {

class Btn_Quest_Normal : public QuestRow {
 public:
  /// The claim sprites below the target.
  static constexpr float kDimmedAlpha = 0.7f;

  /// The dungeon quest (game mode) the row shows.
  int Numb = 0;
  eng::Ref<eng::ui::Label> Label_Name;
  eng::Ref<eng::ui::Label> Label_Value;
  eng::Ref<eng::ui::Label> Label_GetGem;
  eng::Ref<eng::ui::ProgressBar> Bar_Value;
  eng::Ref<eng::ui::Sprite> Sprite_Btn_Reward;
  eng::Ref<eng::ui::Sprite> Sprite_Btn_Reward_Ads;
  /// Holds both claim buttons.
  eng::Obj Btn_Reward;
  eng::Obj Btn_AllClear;

  void SetUI() override;
  /// Both claim sprites bright once the target is reached, dimmed below it.
  void CheckBtn();
  /// The claim button: the controller's claim, then this row redrawn.
  void QuestEnd();
  /// The video claim button.
  void QuestEnd_Video();

 private:
  int Value_Need = 0;
  int Value_Now = 0;
  int Value_GetGem = 0;
  int Quest_Lv = 0;
  int Max_Quest_Lv = 10;
  float Float_Value = 0;
};

}  // namespace rvd
