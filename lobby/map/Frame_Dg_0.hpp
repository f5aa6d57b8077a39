#pragma once
// Frame_Dg_0: one chapter page of the adventure: the chapter's name, its ten stage buttons with the
// drops of each stage, a star bar out of 30 and the three star rewards at 10, 20 and 30 stars with
// their claim buttons. It redraws whenever it is shown and on the map's "SetUI" after each save.
#include <array>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/MessageMap.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/ProgressBar.hpp"
#include "engine/ui/Sprite.hpp"

namespace rvd {

class Btn_Dg_0;

class Frame_Dg_0 : public eng::Component {
 public:
  /// Stages per chapter, and the reward tiers at 10, 20 and 30 stars.
  static constexpr int kStages = 10;
  static constexpr int kTiers = 3;
  /// Stars a tier asks for: 10 x (tier + 1).
  static constexpr int kStarsPerTier = 10;

  // ---- scene values -----------------------------------------------------------------------------
  int Game_Mode = 1;
  /// The page shows stages 10 x Chapter - 9 to 10 x Chapter.
  int Chapter = 1;
  eng::Ref<eng::ui::Label> Label_Chapter_Name;
  /// The ten stage buttons in entries 1 to 10 (entry 0 unused).
  std::vector<eng::Ref<Btn_Dg_0>> Btns_Stage;
  /// The chapter's stars out of 30.
  eng::Ref<eng::ui::ProgressBar> Bar_Star;
  /// Per tier: the claimed marker and the claim button.
  std::vector<eng::Obj> OB_GETED_REWARD;
  std::vector<eng::Obj> OB_BTN_GET_REWARD;
  /// Per tier: the reward's frame and ring, tinted by its rarity, its icon and its count.
  std::vector<eng::Ref<eng::ui::Sprite>> Sprite_GET_REWARD;
  std::vector<eng::Ref<eng::ui::Sprite>> Sprite_GET_REWARD_Round;
  std::vector<eng::Ref<eng::ui::Sprite>> Sprite_Get_Reward_Box;
  std::vector<eng::Ref<eng::ui::Label>> Label_Get_Reward_Box;
  /// Per stage, entries 1 to 10: objects holding an item cell for the monster drop and the two
  /// equipment drops.
  std::vector<eng::Obj> DROP_ITEM_MON;
  std::vector<eng::Obj> DROP_ITEM_EQ1;
  std::vector<eng::Obj> DROP_ITEM_EQ2;

  void on_enabled() override;
  const eng::MessageMap* message_map() const override;

  /// The full redraw.
  void SetUI();
  /// Claims the page's chapter reward of 10, 20 or 30 stars through the map.
  void reward_star_10();
  void reward_star_20();
  void reward_star_30();

  /// The chapter's stars as last drawn.
  int stars() const { return Now_Star; }
  /// Whether tier 0, 1 or 2 is reached, as last drawn.
  bool reached(int tier) const { return tier >= 0 && tier < kTiers && actived_reward[static_cast<std::size_t>(tier)]; }

 private:
  std::array<bool, kTiers> actived_reward{};
  std::array<bool, kTiers> getted_reward{};
  int Now_Star = 0;
  int Ins_Reward_Mat_Rare = 1;
};

}  // namespace rvd
