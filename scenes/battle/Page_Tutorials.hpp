#pragma once
// Page_Tutorials: the battle's tutorial arrows (Tutorial_Ingame_Active): taming, the potion button
// of each party card, the monster and the trainer skill.
#include <string_view>

#include "scenes/kit/Names.hpp"

namespace eng {
class SceneBuilder;
}  // namespace eng

namespace rvd::names::battle {

/// The arrows' holder.
inline constexpr std::string_view kTutorials = "Tutorials";
/// The arrow to the taming icon.
inline constexpr std::string_view kArrowTaming = "Arrow_Taming";
/// The arrow to a monster's skill.
inline constexpr std::string_view kArrowMonsterSkill = "Arrow_Monster_Skill";
/// The arrow to the trainer's skill.
inline constexpr std::string_view kArrowTrainerSkill = "Arrow_Trainer_Skill";
/// The arrows to the party cards' potion buttons, by card 0 to 3.
inline constexpr Numbered kArrowPotion{"Arrow_Potion_"};

}  // namespace rvd::names::battle

namespace rvd::scene {

/// Builds the tutorial arrows.
void build_battle_tutorials_page(eng::SceneBuilder& b);

}  // namespace rvd::scene
