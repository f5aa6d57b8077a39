// The lobby's input in the game's lobby scene: the back key over the panels, the tap on the lobby's
// objects and the camera pan; and the world scene's camera-size option.
#include <gtest/gtest.h>

#include <string>

#include "LobbyRun.hpp"
#include "data/store/SettingsKeys.hpp"
#include "engine/core/MessageMap.hpp"
#include "engine/io/App.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/view/Animator.hpp"
#include "scenes/lobby/Page_Input.hpp"
#include "scenes/lobby/Page_Lobby.hpp"
#include "scenes/lobby/Page_Settings.hpp"
#include "scenes/world/Page_World.hpp"

namespace rvd::testing {
namespace {

using LobbyInput = LobbyRun;

TEST_F(LobbyInput, TheBackKeyStepsOutOfThePanelsToTheQuitConfirmationAndBack) {
  record().Delay_Stream_Cloud = 200;
  open_settings();
  click(names::lobby::kToSSave);
  ASSERT_EQ(lobby().UI_STATE_ALL, 4);
  struct Step {
    int all, master;
    std::string_view shown;
  };
  const Step steps[] = {{1, 0, names::lobby::kUiAllMenu},
                        {0, 0, names::lobby::kUiAllNone},
                        {0, 2, names::lobby::kUiMasterExit},
                        {0, 0, names::lobby::kUiAllNone}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.shown);
    back();
    EXPECT_EQ(lobby().UI_STATE_ALL, s.all);
    EXPECT_EQ(lobby().UI_STATE_MASTER, s.master);
    EXPECT_TRUE(shown(s.shown));
  }
  EXPECT_FALSE(shown(names::lobby::kUiMasterExit));

  // The quit confirmation's buttons: back, or quit.
  back();
  click(names::lobby::kToxExit);
  EXPECT_EQ(lobby().UI_STATE_MASTER, 0);
  back();
  click(names::lobby::kToexit);
  EXPECT_TRUE(engine.app().quit_requested());
}

TEST_F(LobbyInput, TheWaitPanelIgnoresTheBackKey) {
  open_signed_in_lobby();
  lobby().UI_STATE_ALL = 3;
  lobby().SetUI_ONOFF();
  back();  // the key is read while the gate is open, but the wait panel has no way back
  EXPECT_EQ(lobby().UI_STATE_ALL, 3);
  State_Manager::instance->UI_ACTIVE = false;  // as during a cloud operation
  lobby().UI_STATE_ALL = 1;
  back();  // with the gate closed the key is not read at all
  EXPECT_EQ(lobby().UI_STATE_ALL, 1);
}

TEST_F(LobbyInput, TapsReachTheTaggedObjectsOnlyWithNoPanelOpen) {
  open_signed_in_lobby();
  // The potion object opens the potion-craft page with a click.
  std::size_t before = clicks(names::lobby::kEffectManagerClick);
  tap(names::lobby::kPotionObject);
  EXPECT_EQ(lobby().UI_STATE_ALL, 1);
  EXPECT_EQ(lobby().UI_STATE, Lobby_Main::kPagePotionShop);
  EXPECT_TRUE(shown(names::lobby::kUiPage(12)));
  EXPECT_EQ(clicks(names::lobby::kEffectManagerClick), before + 1);
  // With the menu open a tap does nothing.
  before = clicks(names::lobby::kEffectManagerClick);
  const int attack = settings::LOBBY_ATTACK.get();
  tap(names::lobby::kAutoAttackObject);
  tap(names::lobby::kMine);
  EXPECT_EQ(lobby().UI_STATE, Lobby_Main::kPagePotionShop);
  EXPECT_EQ(settings::LOBBY_ATTACK.get(), attack);
  EXPECT_EQ(clicks(names::lobby::kEffectManagerClick), before);
  click(names::lobby::kToxClose);

  // The auto-attack object flips the switch, which clicks, and clicks once more.
  before = clicks(names::lobby::kEffectManagerClick);
  tap(names::lobby::kAutoAttackObject);
  EXPECT_EQ(settings::LOBBY_ATTACK.get(), attack == 0 ? 1 : 0);
  EXPECT_EQ(clicks(names::lobby::kEffectManagerClick), before + 2);
  EXPECT_EQ(lobby().UI_STATE_ALL, 0);

  // A "CHEST" gets "Click_Chest": the mine building opens the mine page.
  tap(names::lobby::kMine);
  EXPECT_EQ(lobby().UI_STATE_ALL, 1);
  EXPECT_EQ(lobby().UI_STATE, Lobby_Main::kPageDungeon);
  EXPECT_EQ(lobby().UI_STATE_5_DUNGEON, 0);
  click(names::lobby::kToxClose);

  // Where two objects overlap, the one made first answers: a potion object laid over the bird
  // later does not take the bird's taps.
  const eng::Obj cover = engine.create_object("Cover");
  cover->set_tag("POTION_UI");
  cover->transform().set_position(object(names::lobby::kBird)->transform().position());
  cover->add<eng::BoxCollider>().size = {4, 4};
  engine.log().clear();
  tap(names::lobby::kBird);  // the bird opens the stage selection
  EXPECT_TRUE(engine.log().contains("Click"));
  EXPECT_EQ(engine.scenes().active_name(), "SelectMap");
}

TEST_F(LobbyInput, TheCameraPansBetweenItsThreeViews) {
  open_signed_in_lobby();
  eng::Animator& rig = *object(names::lobby::kCamRig)->find<eng::Animator>();
  struct Pan {
    std::string_view button;
    int view;
    bool left, right;
    const char* trigger;
    float x;
  };
  const Pan pans[] = {
      {names::lobby::kCamBtnLeft, 0, false, true, "TOLEFT", -40},
      {names::lobby::kCamBtnRight, 1, true, true, "TOMAIN", 0},
      {names::lobby::kCamBtnRight, 2, true, false, "TORIGHT", 40},
  };
  for (const Pan& p : pans) {
    SCOPED_TRACE(p.trigger);
    const std::size_t before = clicks(names::lobby::kEffectManagerClick);
    click(p.button);
    EXPECT_EQ(option().State_Cam, p.view);
    EXPECT_EQ(shown(names::lobby::kCamBtnLeft), p.left);
    EXPECT_EQ(shown(names::lobby::kCamBtnRight), p.right);
    EXPECT_EQ(rig.trigger_log().back(), p.trigger);
    EXPECT_EQ(eng::main_camera()->transform().position().x, p.x);
    EXPECT_EQ(clicks(names::lobby::kEffectManagerClick), before + 1);
  }
  // With the gate closed the arrow only clicks.
  State_Manager::instance->UI_ACTIVE = false;
  const std::size_t before = clicks(names::lobby::kEffectManagerClick);
  option().toleft_cam();
  EXPECT_EQ(option().State_Cam, 2);
  EXPECT_EQ(clicks(names::lobby::kEffectManagerClick), before + 1);
}

TEST_F(LobbyInput, TheWorldCameraStepsThroughItsThreeSizes) {
  engine.scenes().load_now("GamePlay_World");
  engine.step(kFrame);
  EXPECT_EQ(eng::main_camera()->ortho_size, 20);
  EXPECT_EQ(label(names::world::kLabelCam), "1");
  struct Step {
    int stored;
    float size;
    const char* shown;
  };
  for (const Step& s : {Step{1, 25, "2"}, Step{2, 30, "3"}, Step{0, 20, "1"}}) {
    SCOPED_TRACE(s.shown);
    click(names::world::kTocam);
    EXPECT_EQ(settings::WideCam_World.get(), s.stored);
    EXPECT_EQ(eng::main_camera()->ortho_size, s.size);
    EXPECT_EQ(label(names::world::kLabelCam), s.shown);
  }
  // A stored value outside the three stays, and leaves the camera as it is.
  settings::WideCam_World.set(7);
  click(names::world::kTocam);
  EXPECT_EQ(settings::WideCam_World.get(), 7);
  EXPECT_EQ(eng::main_camera()->ortho_size, 20);
  EXPECT_EQ(label(names::world::kLabelCam), "8");
}

}  // namespace
}  // namespace rvd::testing
