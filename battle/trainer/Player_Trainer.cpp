/*
 * Copies the equipped indexes from the save record and passes them to the dressing calls; a figure
 * not marked as the player's skips this and keeps its look until told otherwise. Walking drives
 * the animator and the dust separately, so either may be absent.
 */
#include "battle/trainer/Player_Trainer.hpp"

#include "battle/GameScript_Adv_Battle.hpp"
#include "battle/trainer/SetOb_Parts.hpp"
#include "data/record/DataManager.hpp"
#include "engine/core/SceneObject.hpp"

namespace rvd {

void Player_Trainer::on_start() {
  if (Bool_Player) {
    const GameData& data = DataManager::Instance()->gameData;
    equiped_index = data.Equiped_Skin;
    equiped_pet = data.Equiped_15_Pet;
    equiped_wp = data.Equiped_1_Wp;
    Set_Trainer_Skin(equiped_index);
    Set_Trainer_Pet(equiped_pet);
    Set_Trainer_Wp(equiped_wp);
  }
  Bool_Handup = false;
}

void Player_Trainer::Set_Trainer_Skin(int index_) {
  dress({Parts_Head, Parts_Body, Parts_Arm_Left, Parts_Arm_Right, Parts_Foot_Right, Parts_Foot_Left}, index_);
}

void Player_Trainer::Active_Battle() { arm_attack(0); }

void Player_Trainer::toWalk(bool bool_walk) {
  if (Animator_Trainer) Animator_Trainer->set_bool("walk", bool_walk);
  if (On_Dust) On_Dust->set_active(bool_walk);
}

void Player_Trainer::Tracking_Attack() {
  GameScript_Adv_Battle* battle = GameScript_Adv_Battle::instance.get();
  // Attacks outside a running fight, or in a scene with no battle controller, add no point.
  if (battle && battle->InBattle) battle->TOGET_ATTACK_PRO_EXP(1);
}

}  // namespace rvd
