// The battle controller's taming eggs: the automatic egg choice of every wave and the egg spent when
// the trainer throws it.
#include <cstddef>

#include "battle/GameScript_Adv_Battle.hpp"
#include "battle/GameScript_Adv_MMS.hpp"
#include "battle/GameScript_Option_Game.hpp"
#include "data/record/DataManager.hpp"
#include "data/store/SettingsKeys.hpp"
#include "feedback/EffectManager_Click.hpp"

namespace rvd {

namespace {

/// The normal egg.
constexpr int kNormalEgg = 0;

}  // namespace

void GameScript_Adv_Battle::Set_Check_Tame_Egg() {
  Selected_Tame_Egg = kNormalEgg;
  if (settings::EGG_USE_ON.get() != 0) return;
  const auto& eggs = DataManager::Instance()->gameData.Egg_Have;
  const int ele = GET_MONSTER_ELEMENTAL;
  if (ele >= 0 && static_cast<std::size_t>(ele) < eggs.size() && eggs[static_cast<std::size_t>(ele)] >= 1)
    Selected_Tame_Egg = ele;
}

void GameScript_Adv_Battle::Trainer_Throw_Egg() {
  if (EffectManager_Click* click = EffectManager_Click::instance.get()) click->AudioPlay_Throw();
  GameScript_Adv_MMS* manager = GameScript_Adv_MMS::instance.get();
  const int egg = Selected_Tame_Egg;
  if (manager && egg >= 0 && egg < GameScript_Adv_MMS::kEggKinds) --manager->Now_Eggs[static_cast<std::size_t>(egg)];
  if (GameScript_Option_Game* option = GameScript_Option_Game::instance.get()) option->SetUI_Taming_Rare_Egg(egg);
}

}  // namespace rvd
