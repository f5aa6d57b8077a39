/*
 * Hangs one Tutorial_Ingame_Active on a holder object and gives it its arrows, each created hidden
 * as a child of that holder.
 */
#include "scenes/battle/Page_Tutorials.hpp"

#include "engine/core/SceneBuilder.hpp"
#include "shell/tutorial/Tutorial_Ingame_Active.hpp"

namespace rvd::scene {

namespace {
namespace n = names::battle;
constexpr int kPartyCards = 4;
}  // namespace

void build_battle_tutorials_page(eng::SceneBuilder& b) {
  const eng::Obj tutorials = b.object(n::kTutorials);
  Tutorial_Ingame_Active& arrows = b.add<Tutorial_Ingame_Active>(tutorials);
  arrows.OB_T_TAMING_ARROW = b.object(n::kArrowTaming, tutorials, false);
  arrows.OB_T_MONSTER_SKILL_ARROW = b.object(n::kArrowMonsterSkill, tutorials, false);
  arrows.OB_T_TRAINER_SKILL_ARROW = b.object(n::kArrowTrainerSkill, tutorials, false);
  // Arrows are pushed in card order, so the one for card 2 sits at index 2.
  for (int card = 0; card < kPartyCards; ++card)
    arrows.OB_T_POTION_ARROW.push_back(b.object(n::kArrowPotion(card), tutorials, false));
}

}  // namespace rvd::scene
