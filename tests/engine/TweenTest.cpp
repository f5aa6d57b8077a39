// Tweens: alpha, position and scale from -> to over game time, restarted from the beginning.
#include <gtest/gtest.h>

#include "engine/eng.hpp"
#include "engine/testing/Frame.hpp"
#include "engine/testing/TestConfig.hpp"
#include "engine/ui/Label.hpp"
#include "engine/view/SpriteRenderer.hpp"
#include "engine/view/Tween.hpp"

namespace {

using eng::Obj;
using eng::Tween;
using eng::Vec3;
using eng::testing::kFrame;

// The expected values work out at 64 frames a second: 32 frames are 0.5 s, of which 0.25 s is
// delay, so half of the 0.5 s move is done and (4,8,2) has reached (2,4,1). The move ends at frame
// 48, well before the 100 of the held case.
TEST(Tween, MovesItsPropertyOverGameTimeAfterItsDelay) {
  struct Case {
    const char* name;
    Tween::Prop prop;
    float time_scale;
    int frames;
    Vec3 expect;
  };
  // From (0,0,0) to (4,8,2) over 0.5 s after 0.25 s of delay.
  const Case cases[] = {
      {"still in the delay", Tween::Prop::Position, 1, 16, {0, 0, 0}},
      {"half way", Tween::Prop::Position, 1, 32, {2, 4, 1}},
      {"held at the end", Tween::Prop::Position, 1, 100, {4, 8, 2}},
      {"scale", Tween::Prop::Scale, 1, 32, {2, 4, 1}},
      {"paused game", Tween::Prop::Position, 0, 100, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::Engine e(eng::testing::config());
    e.time().set_scale(c.time_scale);
    Obj o = e.create_object("moving");
    // Kept inactive until the fields are filled, so the tween is enabled with its final values.
    o->set_active(false);
    auto& t = o->add<Tween>();
    t.prop = c.prop;
    t.from = {0, 0, 0};
    t.to = {4, 8, 2};
    t.duration = 0.5f;
    t.delay = 0.25f;
    o->set_active(true);
    e.run_frames(c.frames, kFrame);
    const Vec3 v = c.prop == Tween::Prop::Scale ? o->transform().local_scale() : o->transform().local_position();
    EXPECT_EQ(v, c.expect);
  }
}

TEST(Tween, AlphaFadesEverySpriteAndWidgetAndRestartsFromTheBeginning) {
  eng::Engine e(eng::testing::config());
  Obj o = e.create_object("fade");
  o->set_active(false);
  auto& sprite = o->add<eng::SpriteRenderer>();
  auto& label = o->add<eng::ui::Label>();
  auto& t = o->add<Tween>();
  // prop stays at its default, alpha, whose value travels in x.
  t.from = {1, 0, 0};
  t.to = {0, 0, 0};
  t.duration = 0.25f;
  o->set_active(true);
  // No frame has run yet: enabling alone already shows the start value.
  EXPECT_EQ(sprite.color.a, 1);
  e.run_frames(8, kFrame);
  EXPECT_EQ(sprite.color.a, 0.5f);
  EXPECT_EQ(label.color.a, 0.5f);
  e.run_frames(20, kFrame);
  EXPECT_EQ(label.color.a, 0);
  EXPECT_FALSE(t.playing());
  t.restart();
  EXPECT_EQ(sprite.color.a, 1) << "a restart shows the start value at once";
  EXPECT_TRUE(t.playing());
  // Counted from the restart, 4 of the fade's 16 frames have passed: 1 - 4/16 = 0.75. The 28
  // frames before it no longer matter.
  e.run_frames(4, kFrame);
  EXPECT_EQ(sprite.color.a, 0.75f);
}

}  // namespace
