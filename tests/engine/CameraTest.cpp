// Camera components: conversions at their object's placement and the device's screen size.
#include <gtest/gtest.h>

#include "engine/eng.hpp"
#include "engine/io/DeviceInfo.hpp"
#include "engine/physics/CircleCollider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/testing/Frame.hpp"
#include "engine/testing/TestConfig.hpp"
#include "engine/ui/Events.hpp"
#include "engine/view/Camera.hpp"

namespace {

using eng::Camera;
using eng::Vec3;

// Compares vectors one component at a time within a tolerance, since the camera conversions divide
// and multiply floats and need not give exact results. The tests below place cameras through their
// objects, set the screen size through the device, and check both the conversions and which camera
// main_camera() and ui_camera() pick. Those two free functions take no engine, so each test needs
// its own engine alive while it calls them.
void expect_near(Vec3 a, Vec3 b, float tol = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

TEST(Camera, ConvertsAtItsPlacementAndTheScreenSize) {
  eng::Config cfg = eng::testing::config();
  // The screen size is written before the Config is moved into the engine; afterwards it is
  // reached through e.device().
  cfg.device->screen_w = 1080;
  cfg.device->screen_h = 2160;
  eng::Engine e(std::move(cfg));
  eng::Obj o = e.create_object("Main Camera");
  o->transform().set_position({0, 10, -10});
  auto& cam = o->add<Camera>();
  cam.ortho_size = 24;
  cam.is_main = true;
  // 48 units high, 24 wide on a 1:2 screen.
  expect_near(cam.world_to_viewport({12, 34, 0}), {1, 1, 10});
  // The camera's own x and y land on the middle pixel, 540 of 1080 and 1080 of 2160. The z result
  // is the distance in front of the camera: 0 - (-10) = 10.
  expect_near(cam.world_to_screen({0, 10, 0}), {540, 1080, 10});
  // Pixel (0, 0) is the bottom left corner: x = 0 - 12 and y = 10 - 24. With the depth left at 0,
  // the result lies in the camera's own plane, z = -10.
  expect_near(cam.screen_to_world({0, 0}), {-12, -14, -10});
  expect_near(cam.viewport_to_world(cam.world_to_viewport({3, -4, 5})), {3, -4, 5});
  // The screen changes with the device (a window resize).
  e.device().screen_w = 2160;
  // At 2160 by 2160 the half width equals the half height, 24, so x = 24 is now the right edge.
  // The height in view is unchanged.
  expect_near(cam.world_to_viewport({24, 10, 0}), {1, 0.5f, 10});
}

TEST(Camera, MainAndUiCamerasAreTheFirstEnabledOnActiveObjects) {
  eng::Engine e(eng::testing::config());
  EXPECT_EQ(eng::main_camera(), nullptr);
  auto& off = e.create_object("off")->add<Camera>();
  off.is_main = true;
  off.set_enabled(false);
  eng::Obj hidden = e.create_object("hidden");
  hidden->add<Camera>().is_main = true;
  hidden->set_active(false);
  auto& world = e.create_object("world")->add<Camera>();
  world.is_main = true;
  auto& ui = e.create_object("ui")->add<Camera>();
  ui.is_ui = true;
  e.create_object("later")->add<Camera>().is_main = true;
  // "off" and "hidden" were created earlier but are skipped, and "later" loses to "world" because
  // it was created after it.
  EXPECT_EQ(eng::main_camera(), &world);
  EXPECT_EQ(eng::ui_camera(), &ui);
  EXPECT_EQ(e.ui().current_camera(), &ui);
}

/// In its frame hook: switches `target` on, then notes the main camera it finds.
class SwitchOnAndLook : public eng::Component {
 public:
  // Must be set before the first frame, because the hook uses it without a null check.
  Camera* target = nullptr;
  Camera* seen = nullptr;
  void on_frame() override {
    target->set_enabled(true);
    seen = eng::main_camera();
  }
};

TEST(Camera, AFrameSeesCamerasSwitchedOnEarlierInIt) {
  eng::Engine e(eng::testing::config());
  auto& cam = e.create_object("cam")->add<Camera>();
  cam.is_main = true;
  cam.set_enabled(false);
  auto& look = e.create_object("look")->add<SwitchOnAndLook>();
  look.target = &cam;
  EXPECT_EQ(eng::main_camera(), nullptr);
  e.step(eng::testing::kFrame);  // its component starts and its hook runs in this frame
  EXPECT_EQ(look.seen, &cam);
}

TEST(Camera, ASceneBeingBuiltSeesItsOwnCamera) {
  eng::Engine e(eng::testing::config());
  Camera* made = nullptr;
  Camera* seen = nullptr;
  e.scenes().define("View", [&](eng::SceneBuilder& b) {
    made = &b.add<Camera>(b.object("cam"));
    made->is_main = true;
    // Asked while the builder function is still running, before load_now has returned.
    seen = eng::main_camera();
  });
  e.scenes().load_now("View");
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(seen, made);
  EXPECT_EQ(eng::main_camera(), made);
}

TEST(Camera, TapThroughTheMainCameraFindsTheColliderUnderIt) {
  eng::Engine e(eng::testing::config());  // 1080 × 1920
  eng::Obj cam_obj = e.create_object("cam");
  cam_obj->transform().set_position({5, 0, -10});
  auto& cam = cam_obj->add<Camera>();
  cam.ortho_size = 16;
  cam.is_main = true;
  eng::Obj chest = e.create_object("chest");
  // The half height is 16 and the half width 16 * 1080 / 1920 = 9, so half of each gives the
  // offsets 4.5 and 8.
  chest->transform().set_position({5 + 4.5f, 8, 0});  // right half, upper quarter of the view
  chest->add<eng::CircleCollider>().radius = 1;
  // Pixel (810, 1440) is three quarters across and up, which maps to world (9.5, 8), the centre of
  // the chest's collider.
  const Vec3 w = eng::main_camera()->screen_to_world({540 + 540 * 0.5f, 960 + 960 * 0.5f});
  eng::Collider* hit = e.physics().point_query({w.x, w.y});
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->object().name(), "chest");
}

}  // namespace
