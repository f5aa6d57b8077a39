#pragma once
// BattleHudPanels: the battle HUD's widgets. The fight panel holds the two HP bars with their
// labels and the yellow-potion button, the pause panel the playlist button; the monster info panel holds the two rows of
// cards: the middle row (trainer, six party slots, pet) with HP, potion and skill state and the
// action buttons, and the bottom row with experience and the automatic-use toggles.
//
// Buttons, by object name (each name is unique in the scene, so a scripted player finds it):
//   "BTN_Skill_Monster_0" .. "_5"    a party slot's skill          (to_mm_skill)
//   "BTN_Potion_Monster_0" .. "_5"   a monster potion for the slot (to_mm_potion; locked by level)
//   "BTN_Skill_Trainer"              the trainer's skill           (to_trainer_skill; locked by level)
//   "BTN_Potion_Trainer"             the trainer's potion          (to_Trainer_Potion; locked by level)
//   "BTN_Skill_Pet"                  the pet's attack              (to_pet_skill)
//   "BTN_Yello_Potion"               the yellow potion             (to_yello_potion)
//   "BTN_Youtube"                    the game's video playlist     (toyoutube; on the pause panel)
//   "BTN_Auto_Skill_0" .. "_5", "BTN_Auto_Potion_0" .. "_5"        a slot's automatic toggles
//   "BTN_Auto_Skill_Trainer", "BTN_Auto_Potion_Trainer"           the trainer's automatic toggles
//   "BTN_Auto_Skill_Pet"                                          the pet's automatic toggle
// The cards are "Card_Middle_Trainer", "Card_Middle_Monster_0" .. "_5", "Card_Middle_Pet" and the
// same with "Bot"; the HP bars "Bar_Player" and "Bar_Enemy".
namespace eng {
class SceneBuilder;
}

namespace rvd {

class GameScript_Adv_Battle;
class GameScript_Adv_MMS;

class BattleHudPanels {
 public:
  /// Builds the HUD into the manager's fight and monster info panels and hands it to the controller.
  static void build(eng::SceneBuilder& b, GameScript_Adv_MMS& m, GameScript_Adv_Battle& battle);
};

}  // namespace rvd
