// The settings page's cloud save and cloud load of the whole save record. Both confirmations start
// a sign-in when the player is signed out and open the saved game when it is not open yet, leaving
// the panel up for another press (or, when that open fails, showing the confirmation's error and
// going back to the menu); otherwise the input gate closes over the wait panel until the game
// services answer through the result sink.
#include <string>
#include <utility>

#include "data/record/DataManager.hpp"
#include "data/store/SettingsKeys.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "shell/services/GPC_SaveLoad.hpp"
#include "shell/settings/Game_Option.hpp"

namespace rvd {

namespace {

/// The settings page's cloud uploads carry this "SAVE_INDEX"; only they show their result.
constexpr int kSaveIndexSettings = 1;

}  // namespace

GPC_SaveLoad* Game_Option::ready_cloud(int confirmation) {
  GPC_SaveLoad* cloud = GPC_SaveLoad::instance.get();
  if (!cloud) return nullptr;
  if (!cloud->IsLogined()) {
    cloud->Init();
    return nullptr;
  }
  if (!cloud->Check_Bool_Opend()) {
    // Marked before asking, so that the answer finds it whenever it comes.
    opening_for_ = confirmation;
    cloud->OpenSavedGame_Auto();
    return nullptr;
  }
  opening_for_ = 0;
  return cloud;
}

void Game_Option::to_s_save() {
  opening_for_ = 0;  // only this confirmation's own presses count
  show_all(Lobby_Main::kAllCloudSave);
  click();
  if (GPC_SaveLoad* cloud = GPC_SaveLoad::instance.get()) cloud->Check_Opened_And_OpenSave();
}

void Game_Option::to_s_load() {
  opening_for_ = 0;  // only this confirmation's own presses count
  show_all(Lobby_Main::kAllCloudLoad);
  click();
  if (GPC_SaveLoad* cloud = GPC_SaveLoad::instance.get()) cloud->Check_Opened_And_OpenSave();
}

void Game_Option::tosave() {
  if (!gate_open()) return;
  click();
  if (!ready_cloud(Lobby_Main::kAllCloudSave)) return;
  set_gate(false);
  show_all(Lobby_Main::kAllCloudWait);
  DataManager::Instance()->SaveData_Cloud(kSaveIndexSettings);
}

void Game_Option::toload() {
  if (!gate_open()) return;
  GPC_SaveLoad* cloud = ready_cloud(Lobby_Main::kAllCloudLoad);
  if (!cloud) return;
  set_gate(false);
  show_all(Lobby_Main::kAllCloudWait);
  cloud->Load_Cloud();
}

void Game_Option::toload_btn() { toload(); }

void Game_Option::saveend() {
  if (settings::SAVE_INDEX.get() == kSaveIndexSettings) {
    set_gate(true);
    show_all(Lobby_Main::kAllMenu);
    message("Data Save(Complete)", kStyleSaved);
  }
  SetUI_Social_Saved_Time();
}

void Game_Option::saveend_error() {
  message("Save Error", kStyleError);
  set_gate(true);
  show_all(Lobby_Main::kAllMenu);
}

void Game_Option::loadend(const std::string& getdata_) {
  set_gate(true);
  if (!getdata_.empty()) {
    // Decode first: a text that does not decode leaves the record and the cloud counters as they
    // were and says so, instead of announcing a load and rebuilding the lobby on the old record.
    if (!DataManager::Instance()->LoadData_Cloud(getdata_)) {
      load_fail();
      return;
    }
    // The wallet mirrors the record until the rebuild; a commit in the meantime must not write
    // the old values over the loaded ones.
    if (Lobby_Main* lobby = Lobby_Main::instance.get()) lobby->LOAD_DATA();
    message("Data Load(Complete)", kStyleNotice);
  }
  show_all(Lobby_Main::kAllNone);
  start_routine(reload_after_load(), "reload_after_load");
}

eng::Routine Game_Option::reload_after_load() {
  co_await eng::seconds(kReloadDelay);
  reload_lobby();
}

void Game_Option::loadend_error() {
  message("Data Empty", kStyleError);
  set_gate(true);
  show_all(Lobby_Main::kAllMenu);
}

void Game_Option::open_failed() {
  // Only the press of the confirmation the player still sees is answered: an early open from the
  // lobby's start or a quiet upload that fails leaves every panel as it is.
  const int confirmation = std::exchange(opening_for_, 0);
  if (confirmation == 0 || state_all() != confirmation) return;
  if (confirmation == Lobby_Main::kAllCloudSave) {
    saveend_error();
  } else {
    loadend_error();
  }
}

void Game_Option::load_fail() {
  message("Fail", kStyleError);
  set_gate(true);
  show_all(Lobby_Main::kAllMenu);
}

}  // namespace rvd
