#pragma once
// BattleResultPanels: the widgets of the battle's result. The cleared screen holds the three stars,
// the eight item cells (gold with its bonus, rubies, boss coins, experience stones, the tamed
// monster, the two equipment drops, the soul pieces) and ten material cells, all hidden until the
// result lays them out, and the experience cards of the trainer and the four fighting slots
// ("Result_Cards": "Result_UI_Trainer", "Result_UI_Monster_0" to "_3"); the statistics rows of the
// four fighting slots, each with its monster's card ("Row_i/Result_UI_Monster_Infor"), stand in the
// potion panel, which both result screens show.
namespace eng {
class SceneBuilder;
}

namespace rvd {

class GameScript_Adv_MMS;

class BattleResultPanels {
 public:
  /// Builds the result widgets into the manager's cleared screen and potion panel and hands them to it.
  static void build(eng::SceneBuilder& b, GameScript_Adv_MMS& m);
};

}  // namespace rvd
