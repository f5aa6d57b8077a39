// Clip players: default clip on enable, play by name stopping the others, speed, loops, events, tracks.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/eng.hpp"
#include "engine/testing/Frame.hpp"
#include "engine/testing/TestConfig.hpp"
#include "engine/view/ClipPlayer.hpp"
#include "engine/view/SpriteRenderer.hpp"

namespace {

using eng::Clip;
using eng::ClipPlayer;
using eng::Obj;
using eng::SceneObject;
using eng::testing::kFrame;

// Plays clips on scene objects and checks when their events fire and what their tracks write.
// Events made by mark() append their name and the current frame number to this shared list, so one
// comparison covers both order and timing. The list outlives each test and has to be cleared
// before a new measurement. Time advances as the engine steps frames of 1/64 s, which makes clip
// times such as 0.125 s fall exactly on a frame.
std::vector<std::string> g_fired;

// Builds an event at clip time t that records, for example, "pop mid@8" when it fires in frame 8.
// The name is captured by value because the event outlives this call.
eng::ClipEvent mark(float t, std::string what) {
  return {t, [what](SceneObject& o) {
            g_fired.push_back(what + "@" + std::to_string(o.engine().time().frame()));
          }};
}

class Clips : public ::testing::Test {
 protected:
  void SetUp() override { g_fired.clear(); }
  // "pop": 0.25 s, events at 0, 0.125 and at its end; "idle": loops every 0.125 s.
  ClipPlayer& player(bool autoplay = true) {
    Obj o = e.create_object("fx", {}) ;
    // The object stays hidden while the player is set up. Enabling is what starts the default
    // clip, so the clips and its name must be in place before the object is shown.
    o->set_active(false);
    auto& p = o->add<ClipPlayer>();
    Clip pop{"pop", 0.25f, false, {mark(0, "pop start"), mark(0.125f, "pop mid"), mark(0.25f, "pop end")}, {}};
    Clip idle{"idle", 0.125f, true, {mark(0, "idle")}, {}};
    p.clips = {pop, idle};
    p.default_clip = "pop";
    p.play_automatically = autoplay;
    o->set_active(true);
    return p;
  }
  eng::Engine e{eng::testing::config()};
};

using Fired = std::vector<std::string>;

TEST_F(Clips, DefaultClipPlaysOnEnableWithItsEventsAtGameTime) {
  ClipPlayer& p = player();
  EXPECT_TRUE(p.is_playing("pop"));
  e.run_frames(20, kFrame);
  // Frame k ends at k/64 s: the event at 0.125 s falls in frame 8, the end (0.25 s) in frame 16.
  EXPECT_EQ(g_fired, (Fired{"pop start@1", "pop mid@8", "pop end@16"}));
  EXPECT_FALSE(p.is_playing());
  EXPECT_FLOAT_EQ(p.time("pop"), 0.25f);
}

TEST_F(Clips, PlayByNameStopsTheOthersAndLoopsWrap) {
  ClipPlayer& p = player();
  e.run_frames(4, kFrame);
  // Called between frames 4 and 5, so "idle" starts at time 0 and its first event waits for the
  // next step, in frame 5.
  EXPECT_TRUE(p.play("idle"));
  EXPECT_FALSE(p.is_playing("pop"));
  g_fired.clear();
  e.run_frames(17, kFrame);  // frames 5..21: 17/64 s of a 0.125 s loop
  // Played in frame 4; each lap is 8 frames and the event at 0 fires once as each lap begins.
  EXPECT_EQ(g_fired, (Fired{"idle@5", "idle@12", "idle@20"}));
  EXPECT_TRUE(p.is_playing("idle"));
  EXPECT_FALSE(p.play("missing"));
  EXPECT_TRUE(e.log().contains("clip 'missing' not found on 'fx'"));
  EXPECT_TRUE(p.is_playing("idle")) << "an unknown name changes nothing";
}

TEST(ClipPlayer, SpeedScalesTheClipAndTimeScaleZeroHoldsIt) {
  struct Case {
    float speed, time_scale;
    int frames;
    Fired fired;
  };
  // An event fires after clip time / speed seconds: at speed 2, 0.125 s becomes 0.0625 s, which is
  // frame 4; at speed 0.5 it becomes 0.25 s, frame 16. When the speed or the time scale is 0 the
  // clip never advances, and even the event at time 0 stays unfired.
  const Case cases[] = {
      {2, 1, 8, {"pop start@1", "pop mid@4", "pop end@8"}},
      {0.5f, 1, 16, {"pop start@1", "pop mid@16"}},
      {1, 0, 40, {}},
      {0, 1, 40, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speed);
    eng::Engine local(eng::testing::config());
    local.time().set_scale(c.time_scale);
    Obj o = local.create_object("fx");
    auto& p = o->add<ClipPlayer>();
    p.clips = {Clip{"pop", 0.25f, false, {mark(0, "pop start"), mark(0.125f, "pop mid"), mark(0.25f, "pop end")}, {}}};
    p.set_speed("pop", c.speed);
    // This test does not use the fixture, so it clears the shared list itself for each case.
    g_fired.clear();
    p.play("pop");
    local.run_frames(c.frames, kFrame);
    EXPECT_EQ(g_fired, c.fired);
    EXPECT_FLOAT_EQ(p.speed("pop"), c.speed) << "speed is kept across plays";
  }
}

TEST_F(Clips, EventThatDestroysItsObjectEndsTheClipAndErrorsAreLogged) {
  Obj o = e.create_object("fx");
  auto& p = o->add<ClipPlayer>();
  // Three events share time 0 and run in list order. The first throws, which is logged and does
  // not stop the second; the second destroys the object, which keeps the third from firing.
  p.clips = {Clip{"die",
                  1,
                  false,
                  {{0.0f, [](SceneObject&) { throw std::runtime_error("bad event"); }},
                   {0.0f, [](SceneObject& self) { eng::destroy(self.handle()); }},
                   mark(0.0f, "after death")},
                  {}}};
  p.play("die");
  e.run_frames(3, kFrame);
  // A handle tests false once its object is destroyed.
  EXPECT_FALSE(o);
  EXPECT_EQ(g_fired, Fired{});
  EXPECT_TRUE(e.log().contains("ClipPlayer clip event: bad event"));
}

TEST_F(Clips, TracksMoveScaleAndFade) {
  Obj o = e.create_object("fx");
  auto& sprite = o->add<eng::SpriteRenderer>();
  auto& p = o->add<ClipPlayer>();
  using P = eng::Keyframes::Prop;
  // Keys hold a time and a vector. Position and scale use the whole vector, while alpha reads its
  // first component.
  p.clips = {Clip{"show",
                  0.5f,
                  false,
                  {},
                  {{P::Position, {{0, {0, 0, 0}}, {0.5f, {4, 2, 0}}}},
                   {P::Scale, {{0.25f, {1, 1, 1}}, {0.5f, {2, 2, 1}}}},
                   {P::Alpha, {{0, {0, 0, 0}}, {0.25f, {1, 0, 0}}}}}}};
  p.play("show");
  EXPECT_EQ(sprite.color.a, 0) << "the first key applies at once";
  e.run_frames(16, kFrame);  // 0.25 s
  // Halfway between the keys at 0 and 0.5 s, the position is half of (4, 2, 0).
  EXPECT_EQ(o->transform().local_position(), (eng::Vec3{2, 1, 0}));
  EXPECT_EQ(o->transform().local_scale(), (eng::Vec3{1, 1, 1}));
  EXPECT_EQ(sprite.color.a, 1);
  e.run_frames(32, kFrame);
  // After 48 frames, 0.75 s, the clip has passed its end and the last key's values stay on the
  // object.
  EXPECT_EQ(o->transform().local_position(), (eng::Vec3{4, 2, 0}));
  EXPECT_EQ(o->transform().local_scale(), (eng::Vec3{2, 2, 1}));
}

TEST_F(Clips, ReshowingReplaysTheDefaultClipFromItsStart) {
  ClipPlayer& p = player();
  e.run_frames(10, kFrame);
  p.object().set_active(false);
  p.object().set_active(true);
  // The clip had reached 10/64 s, past its middle event. Showing the object again rewinds it, so
  // the start event fires a second time.
  EXPECT_FLOAT_EQ(p.time("pop"), 0);
  g_fired.clear();
  e.run_frames(1, kFrame);
  EXPECT_EQ(g_fired, (Fired{"pop start@11"}));
  // Without automatic play, enabling the player leaves the default clip stopped.
  ClipPlayer& still = player(false);
  EXPECT_FALSE(still.is_playing());
}

}  // namespace
