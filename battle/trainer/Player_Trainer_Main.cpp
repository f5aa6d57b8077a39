/*
 * Dresses from the save record without asking whose figure it is, then relies on the shared figure
 * code, giving it a shorter part list and a damage floor.
 */
#include "battle/trainer/Player_Trainer_Main.hpp"

#include "battle/trainer/SetOb_Parts.hpp"
#include "data/record/DataManager.hpp"

namespace rvd {

void Player_Trainer_Main::on_start() {
  const GameData& data = DataManager::Instance()->gameData;
  equiped_index = data.Equiped_Skin;
  equiped_wp = data.Equiped_1_Wp;
  // The indexes are copied once at start; nothing here reads the record again later.
  Set_Trainer_Skin(equiped_index);
  Set_Trainer_Wp(equiped_wp);
  Bool_Handup = false;
}

void Player_Trainer_Main::Set_Trainer_Skin(int index_) {
  dress({Parts_Head, Parts_Body, Parts_Arm_Left, Parts_Arm_Right}, index_);
}

void Player_Trainer_Main::Active_Battle() { arm_attack(kLeastDamage); }

void Player_Trainer_Main::toWalk(bool bool_walk) {
  if (Animator_Trainer) Animator_Trainer->set_bool("walk", bool_walk);
}

}  // namespace rvd
