// Placement: world and local values through a parent chain, directions, Euler angles and look rotations.
#include <gtest/gtest.h>

#include "engine/eng.hpp"
#include "engine/testing/TestConfig.hpp"

namespace {

// Tolerance for each component. Angles read back in degrees are compared with the wider 1e-3
// instead.
constexpr float kEps = 1e-5f;

void expect_near(eng::Vec3 a, eng::Vec3 b) {
  EXPECT_NEAR(a.x, b.x, kEps);
  EXPECT_NEAR(a.y, b.y, kEps);
  EXPECT_NEAR(a.z, b.z, kEps);
}

TEST(Transform, WorldPlacementFollowsTheParentChain) {
  eng::Engine e(eng::testing::config());
  eng::Obj parent = e.create_object("parent");
  parent->transform().set_local_position({10, 0, 0});
  parent->transform().set_local_rotation(eng::Quat::euler_deg(0, 0, 90));
  parent->transform().set_local_scale({2, 2, 1});
  eng::Obj child = e.create_object("child", parent);
  child->transform().set_local_position({1, 0, 0});
  // Scaled by 2 and turned a quarter: (1,0) becomes (0,2) around the parent.
  expect_near(child->transform().position(), {10, 2, 0});
  // The child has no turn of its own, so these are the parent's axes, and they keep length 1 in
  // spite of its scale of 2.
  expect_near(child->transform().right(), {0, 1, 0});
  expect_near(child->transform().up(), {-1, 0, 0});
  expect_near(child->transform().lossy_scale(), {2, 2, 1});
  child->transform().set_position({10, -4, 0});
  // The offset from the parent is (0,-4); undoing the quarter turn gives (-4,0), and dividing by
  // the scale of 2 gives (-2,0).
  expect_near(child->transform().local_position(), {-2, 0, 0});
  child->transform().translate_local({0, 1, 0});  // along its own up, in world units
  // Up is (-1,0,0), so x goes from 10 to 9. If the parent's scale counted, it would reach 8.
  expect_near(child->transform().position(), {9, -4, 0});
}

TEST(Transform, SetParentKeepsTheWorldPlacementOrTheLocalValues) {
  eng::Engine e(eng::testing::config());
  eng::Obj a = e.create_object("a");
  a->transform().set_local_position({5, 5, 0});
  a->transform().set_local_scale({-1, 1, 1});  // mirrored
  eng::Obj b = e.create_object("b");
  b->transform().set_local_position({1, 2, 3});
  b->transform().set_local_rotation(eng::Quat::euler_deg(0, 0, 30));

  b->set_parent(a);
  expect_near(b->transform().position(), {1, 2, 3});
  // To keep a world scale of 1 under the mirrored parent, the local x becomes 1 / -1 = -1.
  EXPECT_NEAR(b->transform().local_scale().x, -1.0f, kEps);
  b->set_parent({});
  expect_near(b->transform().position(), {1, 2, 3});
  EXPECT_NEAR(b->transform().rotation().z_deg(), 30.0f, 1e-3f);

  b->set_parent(a, false);
  expect_near(b->transform().local_position(), {1, 2, 3});
  // The kept local values now pass through a's mirror and offset: x = 5 - 1 = 4 and y = 5 + 2 = 7.
  expect_near(b->transform().position(), {4, 7, 3});

  // Cycles are refused.
  a->set_parent(b);
  EXPECT_FALSE(a->parent());
  EXPECT_TRUE(e.log().contains("set_parent: 'a' cannot go under itself or its own child"));
}

TEST(Transform, EulerAndLookRotations) {
  struct Case { float z; float expected; };
  // The angle reads back within one turn from 0: -90 returns as 270, and 450 loses a full turn and
  // returns as 90.
  const Case cases[] = {{0, 0}, {45, 45}, {90, 90}, {180, 180}, {-90, 270}, {450, 90}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.z);
    EXPECT_NEAR(eng::Quat::euler_deg(0, 0, c.z).z_deg(), c.expected, 1e-3f);
  }
  // The z angle survives a tilt about x, as a billboard's does.
  EXPECT_NEAR(eng::Quat::euler_deg(30, 0, 60).z_deg(), 60.0f, 1e-3f);

  const eng::Quat q = eng::Quat::look({1, 0, 0});
  expect_near(q * eng::Vec3{0, 0, 1}, {1, 0, 0});
  expect_near(q * eng::Vec3{0, 1, 0}, {0, 1, 0});
  // Forward parallel to up still gives a valid rotation.
  const eng::Quat up = eng::Quat::look({0, 1, 0});
  expect_near(up * eng::Vec3{0, 0, 1}, {0, 1, 0});
  EXPECT_EQ(eng::Quat::look({0, 0, 0}), eng::Quat{});
}

TEST(Transform, ZeroScaleDoesNotPoisonLocalValues) {
  eng::Engine e(eng::testing::config());
  eng::Obj p = e.create_object("p");
  p->transform().set_local_scale({0, 1, 1});
  eng::Obj c = e.create_object("c", p);
  // Under an x scale of 0 no local x can reach world x 3. The expected local x is 0 instead of the
  // infinity that 3 / 0 would give, while y still divides normally.
  c->transform().set_position({3, 3, 0});
  const eng::Vec3 local = c->transform().local_position();
  EXPECT_EQ(local.x, 0.0f);
  EXPECT_EQ(local.y, 3.0f);
}

}  // namespace
