#include "lobby/map/Select_Map.hpp"

#include "data/store/SettingsKeys.hpp"
#include "feedback/EffectManager_Click.hpp"
#include "shell/flow/Scene_Manager.hpp"
#include "shell/flow/State_Manager.hpp"

namespace rvd {

namespace {
constexpr int kMainStageMode = 1;
}  // namespace

eng::Ref<Select_Map> Select_Map::instance;

void Select_Map::on_created() {
  instance = this;
  Bool_Can_Go_Chapter = true;
}

void Select_Map::on_start() {
  if (settings::LOBBY_MODE_SELECT.get() == kOpenOnArrival) Open_Panel = kOpenOnArrival;
  settings::LOBBY_MODE_SELECT.set(0);
}

bool Select_Map::gate_open() {
  const State_Manager* s = State_Manager::instance.get();
  return s && s->UI_ACTIVE;
}

void Select_Map::click() {
  if (EffectManager_Click* c = EffectManager_Click::instance.get()) c->AudioPlay_Click(0);
}

void Select_Map::toDungeon_Go(int mode_, int stage_) {
  if (!gate_open()) return;
  click();
  settings::MODE.set(mode_);
  settings::STAGE_NUMB.set(stage_);
  if (Scene_Manager* m = Scene_Manager::instance.get()) m->toLoadScene_Loading_togame();
}

void Select_Map::togo_mode_1(int stage_) { toDungeon_Go(kMainStageMode, stage_); }

void Select_Map::toworld() {
  if (!gate_open()) return;
  click();
  if (Scene_Manager* m = Scene_Manager::instance.get()) m->toLoadScene_Loading_toworld();
}

void Select_Map::toback() {
  click();
  if (Open_Panel != kTopPanel) {
    Open_Panel = kTopPanel;
    return;
  }
  if (Scene_Manager* m = Scene_Manager::instance.get()) m->toLoadScene_Loading_tolobby();
}

}  // namespace rvd
