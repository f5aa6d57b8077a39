// The small scene components: buttons dimmed by the input gate, the scene and shortcut buttons,
// the follow and orbit cameras and the UI object kept over a world object.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "EffectScene.hpp"
#include "data/store/SettingsKeys.hpp"
#include "engine/audio/AudioLog.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/ui/Events.hpp"
#include "engine/ui/Sprite.hpp"
#include "engine/ui/TouchArea.hpp"
#include "engine/view/Camera.hpp"
#include "feedback/scene/Btns_Alpha.hpp"
#include "feedback/scene/Button_ToScene.hpp"
#include "feedback/scene/Button_ToShop.hpp"
#include "feedback/scene/Button_ToUpgrade.hpp"
#include "feedback/scene/Cam_Follow.hpp"
#include "feedback/scene/CameraLookAt.hpp"
#include "feedback/scene/UIPos_PTES.hpp"
#include "scenes/kit/FeedbackTemplates.hpp"
#include "shell/flow/State_Manager.hpp"

namespace rvd {
namespace {

using testing::EffectScene;
using testing::kFrame;

// Each test describes its own objects through scene() and then drives the engine frame by frame.
// Handles and pointers taken inside the builder are used after scene() returns, by which time one
// frame has already run.
class SceneComponents : public EffectScene {
 protected:
  /// A scene with the state component, the hub, the click player and whatever `more` adds; the
  /// scenes "Next", "4_Shop" and "11_Upgrade" exist and are empty.
  void scene(const std::function<void(eng::SceneBuilder&)>& more) {
    // Defined before any button can be clicked, because loading an unknown name only logs an error
    // and stays in the current scene.
    for (const char* name : {"Next", "4_Shop", "11_Upgrade"}) engine.scenes().define(name, [](eng::SceneBuilder&) {});
    build([&](eng::SceneBuilder& b) {
      state = &b.add<State_Manager>(b.object("managers"));
      FeedbackTemplates::add_hub(b, b.object("hub"));
      FeedbackTemplates::add_click_player(b, b.object("click"));
      // Runs last, so `state` is already set and the hub and click player exist when the test adds
      // its own objects.
      more(b);
    });
    // Gives the components their first frame. Tests that count frames or read the clock have to
    // include it.
    frames(1);
  }

  /// A touchable button object carrying `T`.
  template <class T>
  T& button(eng::SceneBuilder& b, const char* name) {
    const eng::Obj o = b.object(name);
    b.add<eng::ui::TouchArea>(o);
    return b.add<T>(o);
  }

  // Null until scene() runs, and pointed at the new scene's component by each call. It belongs to
  // that scene, so it must not be used once another has loaded.
  State_Manager* state = nullptr;
};

TEST_F(SceneComponents, ButtonsDimWhileTheGateIsClosedAndLightInTheFrameAfterItOpens) {
  eng::ui::Sprite* sprite = nullptr;
  scene([&](eng::SceneBuilder& b) {
    const eng::Obj o = b.object("Btn");
    sprite = &b.add<eng::ui::Sprite>(o);
    b.add<Btns_Alpha>(o).Sprite_Btn = sprite;
  });
  EXPECT_EQ(sprite->color.a, Btns_Alpha::kOpenAlpha);
  state->UI_ACTIVE = false;
  frames(1);
  EXPECT_EQ(sprite->color.a, Btns_Alpha::kClosedAlpha);
  state->UI_ACTIVE = true;
  // Opening the gate does not touch the sprite by itself; the button looks at the gate once a
  // frame, so the colour is still the dimmed one until the next frame has run.
  EXPECT_EQ(sprite->color.a, Btns_Alpha::kClosedAlpha);
  frames(1);
  EXPECT_EQ(sprite->color.a, Btns_Alpha::kOpenAlpha);
}

TEST_F(SceneComponents, ASceneButtonClicksAndLoadsItsSceneEvenWithTheGateClosed) {
  Button_ToScene* to_next = nullptr;
  scene([&](eng::SceneBuilder& b) { to_next = &button<Button_ToScene>(b, "ToNext"); });
  // Set after the first frame has run, so the button has to read the name when it is clicked, not
  // when it starts.
  to_next->NEXTSCENE = "Next";
  state->UI_ACTIVE = false;
  engine.ui().click(to_next->obj());
  // The click asks for the load and the scene is changed by the time this frame ends.
  frames(1);
  EXPECT_EQ(engine.scenes().active_name(), "Next");
  EXPECT_EQ(engine.audio().count(eng::AudioEvent::OneShot, "sfx_click"), 1u);
}

TEST_F(SceneComponents, ASceneButtonWithAnUnknownSceneLogsAndStays) {
  Button_ToScene* nowhere = nullptr;
  scene([&](eng::SceneBuilder& b) { nowhere = &button<Button_ToScene>(b, "ToNowhere"); });
  nowhere->NEXTSCENE = "No_Such_Scene";
  engine.ui().click(nowhere->obj());
  // Two frames, one more than a successful load needs in the test above, so a late change of scene
  // would be seen too.
  frames(2);
  EXPECT_EQ(engine.scenes().active_name(), "Fixture");
  EXPECT_TRUE(engine.log().contains("scene 'No_Such_Scene' is not defined"));
  // A button still living shows that the old scene was not torn down before the name was found to
  // be unknown.
  EXPECT_TRUE(nowhere->alive());
}

TEST_F(SceneComponents, ShortcutsWriteTheirPageBeforeLoadingTheirScene) {
  struct Case {
    const char* what;
    // Adds the button and hands its object back through the second argument, as the two button
    // types share no type that the table could hold.
    std::function<void(eng::SceneBuilder&, eng::Obj&)> add;
    // A reference, so that the loop writes and reads the very setting the button uses.
    const IntSetting& setting;
    int page;  ///< what the setting reads after the click (-1: untouched)
    const char* scene;
  };
  const Case cases[] = {
      {"shop, special page",
       [&](eng::SceneBuilder& b, eng::Obj& o) {
         Button_ToShop& s = button<Button_ToShop>(b, "ToShop");
         s.STATE_IGAWDA = Button_ToShop::State_Toshop::SPEACIAL;
         o = s.obj();
       },
       settings::SHOP, 3, "4_Shop"},
      {"shop, first page",
       [&](eng::SceneBuilder& b, eng::Obj& o) {
         Button_ToShop& s = button<Button_ToShop>(b, "ToShop");
         s.STATE_IGAWDA = Button_ToShop::State_Toshop::GOLD;
         o = s.obj();
       },
       settings::SHOP, 0, "4_Shop"},
      {"shop, one past the last page",
       [&](eng::SceneBuilder& b, eng::Obj& o) {
         Button_ToShop& s = button<Button_ToShop>(b, "ToShop");
         // The pages run from 0 (GOLD) to 3 (SPEACIAL), so 4 is the first value without a page.
         // The setting must stay as it was, yet the scene still loads.
         s.STATE_IGAWDA = static_cast<Button_ToShop::State_Toshop>(4);
         o = s.obj();
       },
       settings::SHOP, -1, "4_Shop"},
      {"upgrade, third page",
       [&](eng::SceneBuilder& b, eng::Obj& o) {
         Button_ToUpgrade& u = button<Button_ToUpgrade>(b, "ToUpgrade");
         u.STATE_IGAWDA = Button_ToUpgrade::State_Toshop::UP3;
         o = u.obj();
       },
       settings::UPGRADE, 2, "11_Upgrade"},
      {"upgrade, no such page",
       [&](eng::SceneBuilder& b, eng::Obj& o) {
         Button_ToUpgrade& u = button<Button_ToUpgrade>(b, "ToUpgrade");
         // Like the shop case, but well outside the range: no page is written and the upgrade
         // scene opens all the same.
         u.STATE_IGAWDA = static_cast<Button_ToUpgrade::State_Toshop>(7);
         o = u.obj();
       },
       settings::UPGRADE, -1, "11_Upgrade"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A value that is no page, so an untouched setting can be told from one set to page 0.
    c.setting.set(-1);
    // The log outlives the scenes, so without this the sounds of earlier cases would add up.
    engine.audio().clear();
    eng::Obj o;
    // Built anew for each case, because the click of the case before has left this scene.
    scene([&](eng::SceneBuilder& b) { c.add(b, o); });
    engine.ui().click(o);
    frames(1);
    EXPECT_EQ(c.setting.get(), c.page);
    EXPECT_EQ(engine.scenes().active_name(), c.scene);
    EXPECT_EQ(engine.audio().count(eng::AudioEvent::OneShot, "sfx_button"), 1u);
  }
}

TEST_F(SceneComponents, TheFollowCameraStepsTowardsItsTargetAndStaysWhenItIsGone) {
  Cam_Follow *smooth = nullptr, *exact = nullptr;
  eng::Obj target;
  scene([&](eng::SceneBuilder& b) {
    target = b.object("Target");
    // Both coordinates divide evenly by four, so a quarter step from the origin lands exactly on
    // (4, 2, 0) and can be compared without a tolerance.
    target->transform().set_position({16, 8, 0});
    smooth = &b.add<Cam_Follow>(b.object("Smooth"));
    smooth->Pos_Follow = target;
    exact = &b.add<Cam_Follow>(b.object("Exact"));
    exact->Pos_Follow = target;
    exact->Bool_Smooth_Follow = false;
  });
  // The first fixed step (0.02 s) falls in the second frame; each step closes a quarter.
  ASSERT_EQ(smooth->transform().position(), (eng::Vec3{0, 0, 0}));
  // Stops in the very frame of the first move, so one fixed step has been taken. Two frames make
  // 0.031 s, enough for one step of 0.02 s but not for two.
  ASSERT_TRUE(engine.run_until([&] { return smooth->transform().position().x != 0; }, 1.0, kFrame));
  EXPECT_EQ(smooth->transform().position(), (eng::Vec3{4, 2, 0}));
  EXPECT_EQ(exact->transform().position(), (eng::Vec3{16, 8, 0}));
  // Moved just before it is destroyed, with no frame between. A camera that still followed the
  // dead target would head for (-8, 0, 0) and fail the checks below.
  target->transform().set_position({-8, 0, 0});
  engine.destroy(target);
  const eng::Vec3 left_at = smooth->transform().position();
  frames(10);
  EXPECT_EQ(smooth->transform().position(), left_at);
  EXPECT_EQ(exact->transform().position(), (eng::Vec3{16, 8, 0}));
}

TEST_F(SceneComponents, TheOrbitCameraCirclesByTheGameClockAndLooksAtItsTarget) {
  CameraLookAt* orbit = nullptr;
  scene([&](eng::SceneBuilder& b) {
    orbit = &b.add<CameraLookAt>(b.object("Orbit"));
    orbit->target = b.object("Target");
  });
  // The scene's first frame ran at 1/64 s; held at scale 0 the clock stays there.
  engine.time().set_scale(0);
  // This second frame runs with the clock stopped. The camera must come out at the same place,
  // which shows that its angle is taken from the clock and not added up frame by frame.
  frames(1);
  const float t = kFrame;
  // The angle is five radians per second of game time: 5/64 is about 0.078, which puts the camera
  // near (9.97, 0.78) on a circle of radius 10.
  EXPECT_FLOAT_EQ(orbit->transform().position().x, 10 * std::cos(t * 5));
  EXPECT_FLOAT_EQ(orbit->transform().position().y, 10 * std::sin(t * 5));
  EXPECT_EQ(orbit->transform().position().z, CameraLookAt::kDepth);
  // It looks along the line to the target at the origin.
  const eng::Vec3 towards = (eng::Vec3{} - orbit->transform().position()).normalized();
  const eng::Vec3 forward = orbit->transform().forward();
  // Compared with a tolerance, since the direction is read back from a rotation and picks up
  // rounding.
  EXPECT_NEAR(forward.x, towards.x, 1e-5f);
  EXPECT_NEAR(forward.y, towards.y, 1e-5f);
  EXPECT_NEAR(forward.z, towards.z, 1e-5f);
}

TEST_F(SceneComponents, TheOrbitCameraStartsAtTenZeroMinusTen) {
  // Stopped before the scene is built, so its first frame already runs at clock 0: the cosine
  // gives x = 10 and the sine y = 0. No target is set here, and the place does not depend on one.
  engine.time().set_scale(0);
  CameraLookAt* orbit = nullptr;
  scene([&](eng::SceneBuilder& b) { orbit = &b.add<CameraLookAt>(b.object("Orbit")); });
  EXPECT_EQ(orbit->transform().position(), (eng::Vec3{10, 0, -10}));
}

TEST_F(SceneComponents, AUiObjectStaysOverItsWorldObjectThroughBothCameras) {
  UIPos_PTES* over = nullptr;
  eng::Camera *world = nullptr, *ui = nullptr;
  scene([&](eng::SceneBuilder& b) {
    world = &b.add<eng::Camera>(b.object("WorldCam"));
    world->is_main = true;
    world->ortho_size = 20;
    const eng::Obj ui_cam = b.object("UiCam");
    // The UI camera stands far from the world camera and sees 32 times the height (640 against
    // 20), so simply copying the world position could not pass.
    ui_cam->transform().set_position({1000, 0, 0});
    ui = &b.add<eng::Camera>(ui_cam);
    ui->is_ui = true;
    ui->ortho_size = 640;
    over = &b.add<UIPos_PTES>(b.object("Label"));
    over->OB_OBB = b.object("Monster");
    over->OB_OBB->transform().set_position({5, -3, 0});
    over->Worldcam = world;
    over->UIcam = ui;
  });
  // The same two steps the component has to take: world to viewport through one camera, viewport
  // to UI through the other. The point's y of -3 becomes -96 and its x of 5 becomes 1000 + 160.
  const eng::Vec3 v = world->world_to_viewport({5, -3, 0});
  const eng::Vec3 expected = ui->viewport_to_world(v);
  EXPECT_EQ(over->transform().position(), expected);
  EXPECT_TRUE(engine.log().contains("position 3d: (5.00, -3.00, 0.00)"));
  // Only the start of the line is matched; the place itself has been checked above.
  EXPECT_TRUE(engine.log().contains("position ui: ("));
}

}  // namespace
}  // namespace rvd
