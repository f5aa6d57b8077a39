// The lobby's input: the tap on the lobby's objects, the back key over its panels, the camera pan,
// the panel buttons and the developer buttons.
#include <string>

#include "data/record/DataManager.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/MessageMap.hpp"
#include "engine/input/Input.hpp"
#include "engine/io/App.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "lobby/hub/Lobby_Main.hpp"
#include "rules/Numbers.hpp"
#include "shell/settings/Game_Option.hpp"

namespace rvd {

namespace {

/// Tags of the lobby's tappable objects.
constexpr const char* kTagChest = "CHEST";
constexpr const char* kTagPotion = "POTION_UI";
constexpr const char* kTagAutoAttack = "AUTOATTACK_UI";

/// The developer button's gifts.
constexpr int kTestGems = 10000;
constexpr int kTestTickets = 2;
constexpr int kTestTicketModes = 3;
constexpr double kTestGold = 1000000;
constexpr const char* kTestScene = "GamePlay";

}  // namespace

// ---- the tap -------------------------------------------------------------------------------------

void Game_Option::CheckRay() {
  const eng::Input& input = engine().input();
  if (!input.pointer_down() || state_all() != Lobby_Main::kAllNone) return;
  const eng::Camera* camera = eng::main_camera();
  if (!camera) return;
  // A ray along the camera's view through the touch point meets the flat world where the point is.
  const eng::Vec3 at = camera->screen_to_world(input.pointer_screen());
  const eng::Collider* hit = engine().physics().point_query({at.x, at.y});
  if (!hit) return;
  const eng::Obj target = hit->obj();
  const std::string& tag = target->tag();
  if (tag == kTagChest) {
    eng::send(target, "Click_Chest");
  } else if (tag == kTagPotion) {
    if (gate_open() && state_all() == Lobby_Main::kAllNone) {
      open_potion_craft();
      click();
    }
  } else if (tag == kTagAutoAttack) {
    if (gate_open() && state_all() == Lobby_Main::kAllNone) {
      BTN_L_AUTOATTACK();
      click();
    }
  }
}

// ---- the back key --------------------------------------------------------------------------------

void Game_Option::Check_BackBtn() {
  if (!engine().input().key_down(eng::Key::Escape)) return;
  const int all = state_all();
  if (all < 0) return;
  if (all == Lobby_Main::kAllMenu) {
    show_all(Lobby_Main::kAllNone);
  } else if (all == Lobby_Main::kAllCloudSave || all == Lobby_Main::kAllCloudLoad) {
    show_all(Lobby_Main::kAllMenu);
  } else if (all == Lobby_Main::kAllNone) {
    // The review prompt and the cloud wait cannot be left this way; with no panel the key flips
    // the quit confirmation, and leaves the loading curtain alone.
    const int master = state_master();
    if (master == Lobby_Main::kMasterNormal) {
      show_master(Lobby_Main::kMasterExit);
    } else if (master == Lobby_Main::kMasterExit) {
      show_master(Lobby_Main::kMasterNormal);
    }
  }
}

// ---- panel buttons -------------------------------------------------------------------------------

void Game_Option::tox() {
  show_all(Lobby_Main::kAllMenu);
  click();
}

void Game_Option::tox_close() {
  show_all(Lobby_Main::kAllNone);
  click();
}

void Game_Option::tox_exit() { show_master(Lobby_Main::kMasterNormal); }

void Game_Option::toexit() { engine().app().quit(); }

// ---- the camera ----------------------------------------------------------------------------------

void Game_Option::toleft_cam() {
  if (gate_open()) {
    State_Cam -= 1;
    SetUI_Cam_Move();
  }
  click();
}

void Game_Option::toright_cam() {
  if (gate_open()) {
    State_Cam += 1;
    SetUI_Cam_Move();
  }
  click();
}

void Game_Option::SetUI_Cam_Move() {
  if (CAM_BTN_LEFT) CAM_BTN_LEFT->set_active(State_Cam >= kCamMain);
  if (CAM_BTN_RIGHT) CAM_BTN_RIGHT->set_active(State_Cam <= kCamMain);
  eng::Animator* rig = Cam_Ani.get();
  if (!rig) return;
  switch (State_Cam) {
    case kCamLeft:
      rig->set_trigger("TOLEFT");
      break;
    case kCamMain:
      rig->set_trigger("TOMAIN");
      break;
    case kCamRight:
      rig->set_trigger("TORIGHT");
      break;
    default:
      break;
  }
}

// ---- developer buttons ---------------------------------------------------------------------------

void Game_Option::toreset() {
  DataManager::Instance()->DeleteAllData_Debug();
  engine().app().quit();
}

void Game_Option::totest() {
  DataManager* owner = DataManager::Instance();
  GameData& d = owner->gameData;
  d.gem = add_saturating_int(d.gem, kTestGems);
  for (int mode = 0; mode < kTestTicketModes && mode < static_cast<int>(d.Now_Ticket.size()); ++mode)
    d.Now_Ticket[static_cast<std::size_t>(mode)] = add_saturating_int(d.Now_Ticket[static_cast<std::size_t>(mode)], kTestTickets);
  d.gold = kTestGold;
  owner->SaveData();
  engine().scenes().load(kTestScene);
}

}  // namespace rvd
