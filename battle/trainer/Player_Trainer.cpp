#include "battle/trainer/Player_Trainer.hpp"

#include "battle/trainer/SetOb_Parts.hpp"
#include "data/record/DataManager.hpp"
#include "engine/core/MessageMap.hpp"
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
  for (const eng::Ref<SetOb_Parts>& part :
       {Parts_Head, Parts_Body, Parts_Arm_Left, Parts_Arm_Right, Parts_Foot_Right, Parts_Foot_Left})
    if (part) part->SetOB(index_);
}

void Player_Trainer::Set_Trainer_Wp(int index_) {
  if (Parts_Wp) Parts_Wp->SetOB(index_);
}

void Player_Trainer::Set_Trainer_Pet(int /*index_*/) {}

void Player_Trainer::Set_Pet_In_Battle() {}

void Player_Trainer::Active_Battle() {}

const eng::MessageMap* Player_Trainer::message_map() const {
  static const auto m = eng::MessageMap::of<Player_Trainer>().on("toWalk", &Player_Trainer::toWalk).done();
  return &m;
}

void Player_Trainer::toWalk(bool bool_walk) {
  if (Animator_Trainer) Animator_Trainer->set_bool("walk", bool_walk);
  if (On_Dust) On_Dust->set_active(bool_walk);
}

void Player_Trainer::toSummon() { gesture(kGestureSwing); }

void Player_Trainer::gesture(float type) {
  if (!Animator_Trainer) return;
  Animator_Trainer->set_float("attackType", type);
  Animator_Trainer->set_trigger("attack");
}

}  // namespace rvd
