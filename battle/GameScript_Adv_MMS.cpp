#include "battle/GameScript_Adv_MMS.hpp"

#include "engine/core/Engine.hpp"
#include "shell/State_Manager.hpp"

namespace rvd {

eng::Ref<GameScript_Adv_MMS> GameScript_Adv_MMS::instance;

namespace {
constexpr int kStatePlaying = 0;
constexpr int kStatePaused = 1;
}  // namespace

void GameScript_Adv_MMS::on_created() { instance = this; }

void GameScript_Adv_MMS::topause_game() {
  const State_Manager* state = State_Manager::instance.get();
  if (!state || !state->UI_ACTIVE || State_UI != kStatePlaying) return;
  State_UI = kStatePaused;
  engine().time().set_scale(0);
}

}  // namespace rvd
