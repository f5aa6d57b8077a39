// The controller's buff dispatch for the buff areas that buff a side without trigger contact. It
// comes with the action buttons; until then such an area gives nothing.
#include "battle/GameScript_Adv_Battle.hpp"

namespace rvd {

void GameScript_Adv_Battle::to_Buff_Monster(bool /*bool_player*/, bool /*bool_all*/, int /*sp_index*/,
                                            float /*sp_value*/) {}

int GameScript_Adv_Battle::Check_Low_Hp_Monster(bool /*bool_player_*/) { return 0; }

void GameScript_Adv_Battle::Trainer_Animation_Potion_Use(int /*potion_index_*/) {}

}  // namespace rvd
