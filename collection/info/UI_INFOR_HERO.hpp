#pragma once
// UI_INFOR_HERO: the lobby's hero panel: the worn skin with its element, level and experience, the
// unspent stat points, the four stats (STR, DEX, INT, VIT) with their bonus and their stat-up
// buttons, the two effects each stat gives, and the adventurer grade. A stat-up button shows only
// while points remain and the stat is below its cap, where its value turns red. The lobby redraws it
// when it opens and after every wallet change.
#include <array>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/ProgressBar.hpp"
#include "engine/ui/Sprite.hpp"

namespace rvd {

class UI_INFOR_HERO : public eng::Component {
 public:
  static eng::Ref<UI_INFOR_HERO> instance;
  /// The hero's four stats.
  static constexpr int kStats = 4;

  using Labels = std::vector<eng::Ref<eng::ui::Label>>;

  eng::Ref<eng::ui::Sprite> Sprite_Trainer_Elemental;
  eng::Ref<eng::ui::Sprite> Sprite_Hero;
  /// A backdrop the scene fills; the panel leaves it alone.
  eng::Ref<eng::ui::Sprite> Sprite_Hero_Bg;
  eng::Ref<eng::ui::Label> Label_Lv;
  eng::Ref<eng::ui::Label> Label_Exp;
  eng::Ref<eng::ui::ProgressBar> Bar_Exp;
  eng::Ref<eng::ui::Label> Label_Now_Sp;
  /// Each stat's value, by stat.
  Labels Label_Status_Ability;
  /// Each stat's stat-up button, by stat.
  std::vector<eng::Obj> BTN_Status_Up;
  /// The two effects of each stat: values and names.
  Labels Label_Ability_Stats_0, Label_Ability_Stats_1, Label_Ability_Name_0, Label_Ability_Name_1;
  eng::Ref<eng::ui::Label> Label_Advanturer;

  /// The full redraw.
  void SetUI();

  void on_created() override;

 private:
  int hero_index = 1;
  int hero_rare = 1;
  int hero_ele = 1;
  int lv_ = 1;
  double exp_now = 0;
  double exp_max = 0;
  float val_float_exp = 0;
  std::array<int, kStats> stat_default{};
  std::array<int, kStats> stat_plus{};
  std::array<float, kStats> stat_data_0{};
  std::array<float, kStats> stat_data_1{};
};

}  // namespace rvd
