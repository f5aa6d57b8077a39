#pragma once
// Btn_Quest: a row of a repeat quest (spend a lifetime statistic, over and over): its name, the
// progress against the target with a bar (the play-time quest in seconds), the gems a claim pays,
// and the claim buttons, plain and through a rewarded video that pays double.
#include <string>

#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/ProgressBar.hpp"
#include "engine/ui/Sprite.hpp"
#include "lobby/quests/QuestRow.hpp"

namespace rvd {

class Btn_Quest : public QuestRow {
 public:
  /// The claim sprites below the target.
  static constexpr float kDimmedAlpha = 0.6f;

  /// The repeat quest the row shows.
  int Numb = 0;
  eng::Ref<eng::ui::Label> Label_Name;
  eng::Ref<eng::ui::Label> Label_Value;
  eng::Ref<eng::ui::Label> Label_GetGem;
  eng::Ref<eng::ui::ProgressBar> Bar_Value;
  eng::Ref<eng::ui::Sprite> Sprite_Btn_Reward;
  eng::Ref<eng::ui::Sprite> Sprite_Btn_Video;
  eng::Obj Btn_Reward;
  eng::Obj Btn_Video;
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
  int Value_GetGem = 0;
  int Now_Lv = 0;
  int Max_Lv = 10;
  float Float_Value = 0;
  std::string String_Back;
};

}  // namespace rvd
