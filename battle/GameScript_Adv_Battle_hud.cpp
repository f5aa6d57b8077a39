// The controller's side of the battle HUD: the card effects and pop-ups. They come with the HUD
// cards; until then they show nothing.
#include "battle/GameScript_Adv_Battle.hpp"

namespace rvd {

void GameScript_Adv_Battle::TOUIEFFECT_TRAINER_SKILL() {}
void GameScript_Adv_Battle::TOUIEFFECT_MONSTER_SKILL(int /*slot_*/) {}
void GameScript_Adv_Battle::TOUIEFFECT_MONSTER_RED_POTION(int /*slot_*/) {}
void GameScript_Adv_Battle::TOUIEFFECT_MONSTER_Trainer_POTION(int /*slot_*/, int /*potion_index_*/) {}
void GameScript_Adv_Battle::TOUIEFFECT_MONSTER_HEAL(int /*slot_*/) {}

}  // namespace rvd
