#include "battle/trainer/Enemy_Trainer.hpp"

namespace rvd {

void Enemy_Trainer::SetSkill(int skill_index_) { Index_Skill = skill_index_; }

}  // namespace rvd
