// "Gameplay_Qel": the battle's scene; the battle components join it.
#include <string>

#include "engine/core/SceneBuilder.hpp"
#include "scenes/SceneBuilders.hpp"
#include "shell/FullAD_Ingame.hpp"
#include "shell/Tutorial_Ingame_Active.hpp"

namespace rvd::scene {

void build_Gameplay_Qel(eng::SceneBuilder& b) {
  b.object("Gameplay_Qel");

  // ---- Tutorial arrows: taming, the potion button of each party card, monster and trainer skill ----
  {
    constexpr int kPartyCards = 4;
    const eng::Obj tutorials = b.object("Tutorials");
    Tutorial_Ingame_Active& arrows = b.add<Tutorial_Ingame_Active>(tutorials);
    arrows.OB_T_TAMING_ARROW = b.object("Arrow_Taming", tutorials, false);
    arrows.OB_T_MONSTER_SKILL_ARROW = b.object("Arrow_Monster_Skill", tutorials, false);
    arrows.OB_T_TRAINER_SKILL_ARROW = b.object("Arrow_Trainer_Skill", tutorials, false);
    for (int card = 0; card < kPartyCards; ++card)
      arrows.OB_T_POTION_ARROW.push_back(b.object("Arrow_Potion_" + std::to_string(card), tutorials, false));
  }

  // ---- Rewarded offers: the battle shop's refill pays through this controller ----
  b.add<FullAD_Ingame>(b.object("FullAD_Ingame"));
}

}  // namespace rvd::scene
