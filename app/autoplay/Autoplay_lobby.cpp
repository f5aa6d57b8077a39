// The autoplay in the lobby, on its settings page and in the world: what a player looks at there
// and the buttons, the stick and the back key the player uses. The first lobby visit goes to the
// settings page's cloud before the hub's panels, while the cloud's wait after a new game still runs;
// the settings page is closed before the hub's visit.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "app/autoplay/Autoplay.hpp"
#include "data/record/DataManager.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/Joystick.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Sprite.hpp"
#include "feedback/InputGate.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "scenes/lobby/Page_Hub.hpp"
#include "scenes/lobby/Page_Lobby.hpp"
#include "scenes/lobby/Page_Settings.hpp"
#include "scenes/world/Page_World.hpp"
#include "shell/services/SocialManager.hpp"

namespace rvd::autoplay {

void Autoplay::plan_lobby() {
  then([this] { return report_lobby(); });
  then([this] { return lobby_view(); });
  if (cloud_done_) {
    plan_hub();
    then(click(names::lobby::kBtnWorld));
    return;
  }
  sign_in_from_ = -1;
  then([this] { return report_sign_in(); });
  then(click(names::lobby::kBtnOption));
  then([this] { return cloud(); });  // it queues the way on, with the hub's visit
}

bool Autoplay::lobby_view() {
  const Lobby_Main* lobby = Lobby_Main::instance.get();
  if (!lobby) return false;
  if (lobby->UI_STATE_ALL != Lobby_Main::kAllMenu) return true;
  if (!input_gate_open()) return false;
  const eng::Obj close = e_.find_by_name(names::lobby::kToxClose);
  if (!close) return false;
  write("lobby: panel " + std::to_string(lobby->UI_STATE) + " is open");
  press(std::string(names::lobby::kToxClose), close);
  return true;  // the next step waits for the buttons of the lobby's view to show
}

bool Autoplay::report_sign_in() {
  const double now = e_.time().now();
  if (sign_in_from_ < 0) sign_in_from_ = now;
  const SocialManager* social = SocialManager::instance.get();
  if (social && social->Logined()) {
    const std::string name = social->CheckGPC_Name();
    write("lobby: signed in" + (name.empty() ? std::string() : " as " + name));
    return true;
  }
  if (now - sign_in_from_ < kSignInWait) return false;  // the answer comes on a later frame
  write("lobby: not signed in");
  return true;
}

int Autoplay::lobby_panel() const {
  const Lobby_Main* lobby = Lobby_Main::instance.get();
  return lobby ? lobby->UI_STATE_ALL : -1;
}

bool lit(const eng::Obj& button) {
  if (!button || !button->active_in_tree()) return false;
  const eng::ui::Sprite* sprite = button->find<eng::ui::Sprite>();
  return sprite && sprite->color.a >= 1.0f;
}

Autoplay::FollowUps Autoplay::follow_ups() {
  auto next = std::make_shared<std::ptrdiff_t>(1);
  return [this, next](std::function<bool()> act) {
    steps_.insert(steps_.begin() + (*next)++, Step{think(), std::move(act)});
  };
}

Autoplay::BarPress Autoplay::press_bar(int page, int Unlock_Lv_Manager::*level) {
  if (!unlocked(level)) return BarPress::Locked;
  if (!input_gate_open()) return BarPress::Waiting;
  const std::string button = names::lobby::kBtnBot(page);
  const eng::Obj target = e_.find_by_name(button);
  if (!target) return BarPress::Waiting;
  press(button, target);
  return BarPress::Pressed;
}

std::function<bool()> Autoplay::close_bar(std::string button) {
  return [this, button = std::move(button)] {
    const Lobby_Main* lobby = Lobby_Main::instance.get();
    if (!lobby || lobby->UI_STATE_ALL != Lobby_Main::kAllMenu) return true;
    return tap(button, false, false);
  };
}

std::string Autoplay::label_text(std::string_view name) const {
  const eng::Obj o = e_.find_by_name(name);
  const eng::ui::Label* label = o ? o->find<eng::ui::Label>() : nullptr;
  return label ? label->text : std::string("?");
}

bool Autoplay::cloud() {
  const bool live = static_cast<bool>(e_.find_by_name(names::lobby::kUiCloudLive));
  if (!live && !e_.find_by_name(names::lobby::kUiCloudLocked)) return false;  // the page is not open yet
  if (!live) {
    const DataManager* record = e_.find_first<DataManager>();
    const bool loaded_today = record && record->gameData.Cloud_Load_Today > 0;
    write("settings: the cloud buttons are locked: " +
          (loaded_today ? std::string("loaded from the cloud today")
                        : "they open in " + label_text(names::lobby::kLabelCloudDelayTime)));
    cloud_done_ = true;
    then(click(names::lobby::kToxClose));
    plan_hub();
    then(click(names::lobby::kBtnWorld));
    return true;
  }
  // The cloud's buttons take the tap at once, so that the state after each tap shows before the
  // game services answer (the local layer does in the next frame).
  cloud_panel_seen_ = lobby_panel();
  if (!click(plan_.cloud_load ? names::lobby::kToSLoad : names::lobby::kToSSave, true)()) return false;
  next_press_ = 0;
  // Watched every frame, so the result is written as it shows even while a popup holds the steps
  // (the cloud's own message) or the lobby reloads at once (a load).
  watch_ = [this] { watch_cloud(); };
  watch_cloud();
  then([this] { return cloud_flow(); });
  return true;
}

bool Autoplay::cloud_flow_over() const {
  const int panel = lobby_panel();
  const int confirmation = plan_.cloud_load ? Lobby_Main::kAllCloudLoad : Lobby_Main::kAllCloudSave;
  return panel != confirmation && panel != Lobby_Main::kAllCloudWait;
}

void Autoplay::watch_cloud() {
  if (cloud_done_) return;
  note_panel();
  if (!cloud_flow_over()) return;
  cloud_done_ = true;
  if (plan_.cloud_load && lobby_panel() == Lobby_Main::kAllNone) {
    write("settings: loaded from the cloud; the lobby reloads");
    return;
  }
  write(plan_.cloud_load ? "settings: the cloud load failed"
                         : "settings: saved to the cloud, saved time " + label_text(names::lobby::kLabelSavedTime));
}

void Autoplay::note_panel() {
  const int panel = lobby_panel();
  if (panel == cloud_panel_seen_) return;
  cloud_panel_seen_ = panel;
  write("settings: state " + std::to_string(panel));
}

bool Autoplay::cloud_flow() {
  watch_cloud();
  const double now = e_.time().now();
  const int panel = lobby_panel();
  const int confirmation = plan_.cloud_load ? Lobby_Main::kAllCloudLoad : Lobby_Main::kAllCloudSave;
  if (panel == confirmation) {
    // Each press may first sign in or open the saved game; the panel stays and the player presses
    // again after a look.
    if (now + eng::Time::kTolerance >= next_press_ &&
        click(plan_.cloud_load ? names::lobby::kToloadBtn : names::lobby::kTosave, true)()) {
      next_press_ = now + think();
      note_panel();
    }
    return false;
  }
  if (!cloud_flow_over()) return false;
  if (plan_.cloud_load && panel == Lobby_Main::kAllNone) return true;  // the reloaded lobby leads on
  then(click(names::lobby::kToxClose));
  plan_hub();
  then(click(names::lobby::kBtnWorld));
  return true;
}

void Autoplay::plan_world() {
  world_done_ = true;
  then([this] { return stick({1, 0}, "stick right"); });
  after(kWalk, [this] {
    if (!stick({0, 0}, "stick released")) return false;
    write("world: at " + label_text(names::world::kLabelPos));
    return true;
  });
  then(back());
}

bool Autoplay::stick(eng::Vec2 deflection, const char* what) {
  const eng::Obj o = e_.find_by_name(names::world::kJoystick);
  eng::ui::Joystick* joystick = o ? o->find<eng::ui::Joystick>() : nullptr;
  if (!joystick) return false;
  joystick->position = deflection;
  write(what);
  return true;
}

}  // namespace rvd::autoplay
