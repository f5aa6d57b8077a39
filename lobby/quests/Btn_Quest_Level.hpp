#pragma once
// Btn_Quest_Level: a row of a trainer-level reward: the level, the reward's picture in its rarity's
// frame with its number or count, the progress toward the level, and the claim button, green and
// touchable once the level is reached and until the reward is taken, grey and untouchable below it.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/ProgressBar.hpp"
#include "engine/ui/Sprite.hpp"
#include "engine/ui/TouchArea.hpp"
#include "lobby/quests/QuestRow.hpp"

namespace rvd {

class Btn_Quest_Level : public QuestRow {
 public:
  /// The trainer level whose reward the row shows.
  int Level_This = 0;
  eng::Ref<eng::ui::Label> Label_Lv;
  eng::Ref<eng::ui::Label> Label_Name;
  eng::Ref<eng::ui::Label> Label_Value;
  /// "no." and the item's number, or "x" and the count.
  eng::Ref<eng::ui::Label> Label_Reward_numb;
  eng::Ref<eng::ui::ProgressBar> Bar_Value;
  /// The reward's icon for each reward form: 0 currency or material, 1 monster, 2 equipment.
  std::vector<eng::Ref<eng::ui::Sprite>> Sprite_Reward;
  /// The reward's frames, in its rarity's colour.
  std::array<eng::Ref<eng::ui::Sprite>, 2> Sprite_Flame_Reward;
  /// The claim button's sprite: green when reached, grey below.
  eng::Ref<eng::ui::Sprite> Sprite_Get_Btn;
  eng::Obj Btn_Reward;
  eng::Obj Reward_End;
  eng::Obj Reward_Getted;
  /// The claim button's touch area.
  eng::Ref<eng::ui::TouchArea> Collider_Get_Btn;

  void SetUI() override;
  /// The claim button: passes to the controller once the level is reached, then redraws.
  void QuestEnd_Level();

 private:
  int Now_Lv = 0;
  bool UNLOCK_Item = false;
  bool End_Get_Item = false;
  std::array<int, 4> getdata_item{};
  int Get_Item_Type = 1;
  int Get_Item_Eq_Type = 1;
  int Get_item_index = 1;
  int Get_item_numb = 1;
  int rare_this = 1;
  std::string String_Sprite_Reward;
};

}  // namespace rvd
