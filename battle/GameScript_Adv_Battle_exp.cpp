// The battle controller's experience values, read from the record when the scene starts. The result
// pays the pet from them; the experience bars of the trainer, the pet and the party come with the
// battle's HUD.
#include <algorithm>
#include <cstddef>

#include "battle/GameScript_Adv_Battle.hpp"
#include "data/record/DataManager.hpp"
#include "rules/DataBaseScript.hpp"

namespace rvd {

namespace {

/// The pets' item kind.
constexpr int kPetKind = 15;

}  // namespace

void GameScript_Adv_Battle::Start_Trainer_Exp() {
  const GameData& data = DataManager::Instance()->gameData;
  // A pet number outside the record's pet arrays (a broken record) counts as no pet.
  const int equipped = data.Equiped_15_Pet;
  const std::size_t pets = std::min(data.Eq_15_Pet_Level.size(), data.Eq_15_Pet_Exp.size());
  const bool known = equipped >= 0 && static_cast<std::size_t>(equipped) < pets;
  Equiped_Pet_Index = known ? equipped : 0;
  const std::size_t pet = static_cast<std::size_t>(Equiped_Pet_Index);
  lv_now_pet = data.Eq_15_Pet_Level[pet];
  now_exp_pet = static_cast<float>(data.Eq_15_Pet_Exp[pet]);
  const DataBaseScript* db = DataBaseScript::instance.get();
  Max_Lv_pet = db ? db->Get_Max_Lv_Equipment(kPetKind, Equiped_Pet_Index) : 0;
  need_exp_pet = static_cast<float>(DataBaseScript::Need_Exp_Pet(lv_now_pet));
}

}  // namespace rvd
