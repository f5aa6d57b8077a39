// Orthographic camera conversions between world, viewport and screen.
#include <gtest/gtest.h>

#include "engine/view/OrthoProjection.hpp"

namespace {

using eng::OrthoProjection;
using eng::Quat;
using eng::Vec3;

void expect_near(Vec3 a, Vec3 b, float tol = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

TEST(OrthoProjection, ViewportCornersAndCentre) {
  // A 1080 × 1920 screen at size 24: 48 units high, 27 wide.
  OrthoProjection p{.position = {10, 5, -10}, .ortho_size = 24, .screen_w = 1080, .screen_h = 1920};
  struct Case {
    Vec3 world, viewport, screen;
  };
  const Case cases[] = {
      {{10, 5, 0}, {0.5f, 0.5f, 10}, {540, 960, 10}},
      {{-3.5f, -19, 0}, {0, 0, 10}, {0, 0, 10}},
      {{23.5f, 29, 2}, {1, 1, 12}, {1080, 1920, 12}},
      {{10, 17, -10}, {0.5f, 0.75f, 0}, {540, 1440, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.world.x);
    expect_near(p.world_to_viewport(c.world), c.viewport);
    expect_near(p.world_to_screen(c.world), c.screen, 1e-2f);
    expect_near(p.viewport_to_world(c.viewport), c.world);
    expect_near(p.screen_to_world(c.screen), c.world);
  }
}

TEST(OrthoProjection, RoundTripsThroughTwoCameras) {
  // A world object drawn over by a UI element: world -> viewport of the world camera -> world of the UI camera.
  const OrthoProjection world{.position = {3, -2, -10}, .ortho_size = 20, .screen_w = 1080, .screen_h = 2340};
  const OrthoProjection ui{.position = {0, 0, -100}, .ortho_size = 1, .screen_w = 1080, .screen_h = 2340};
  const OrthoProjection turned{.position = {1, 2, -5},
                               .rotation = Quat::euler_deg(0, 0, 30),
                               .ortho_size = 7,
                               .screen_w = 800,
                               .screen_h = 600};
  const Vec3 points[] = {{0, 0, 0}, {12.5f, -7.25f, 0}, {-40, 33, 4}, {1, 2, 3}};
  for (const Vec3& w : points) {
    SCOPED_TRACE(w.x);
    const Vec3 v = world.world_to_viewport(w);
    const Vec3 on_ui = ui.viewport_to_world(v);
    expect_near(ui.world_to_viewport(on_ui), v);
    expect_near(world.viewport_to_world(v), w, 1e-3f);
    expect_near(turned.viewport_to_world(turned.world_to_viewport(w)), w, 1e-3f);
    expect_near(turned.screen_to_world(turned.world_to_screen(w)), w, 1e-3f);
  }
}

TEST(OrthoProjection, RotatedCameraTurnsTheView) {
  // Turned 90 degrees about the view axis, the camera's right is the world's up.
  OrthoProjection p{.rotation = Quat::euler_deg(0, 0, 90), .ortho_size = 5, .screen_w = 100, .screen_h = 100};
  expect_near(p.world_to_viewport({0, 5, 0}), {1, 0.5f, 0});
}

}  // namespace
