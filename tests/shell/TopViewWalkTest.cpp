// The top-view walk: a fixture scene of the stick (its deflection set by the test), the figure
// with a stand-in trainer that records each walk flag, the four glows, the start point and the label.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/testing/Frame.hpp"
#include "engine/testing/TestConfig.hpp"
#include "engine/ui/Joystick.hpp"
#include "engine/ui/Label.hpp"
#include "shell/tutorial/IWalkingFigure.hpp"
#include "shell/tutorial/TopView_Player.hpp"
#include "shell/tutorial/World_Script.hpp"

namespace rvd {
namespace {

using eng::testing::kFrame;
// Frames in one second, as a frame is 1/64 s.
constexpr int kOneSecond = 64;

/// Stands in for the trainer on the figure: keeps every walk flag it is told.
class WalkRecorder : public eng::Component, public IWalkingFigure {
 public:
  // One entry for each call, so the length tells how often the figure was told and not just what.
  std::vector<bool> walks;
  void toWalk(bool bool_walk) override { walks.push_back(bool_walk); }
};

// The references are filled by load and point into the scene loaded last; a test that loads again
// must read them anew.
struct Walk : ::testing::Test {
  eng::Engine engine{eng::testing::config()};
  eng::Ref<eng::ui::Joystick> stick;
  eng::Ref<TopView_Player> walk;
  eng::Ref<WalkRecorder> trainer;
  eng::Ref<eng::ui::Label> label;
  eng::Obj figure;
  std::vector<eng::Obj> glows;  ///< right, left, up, down

  /// Loads the walk with the start point at `start`; after the first frame the figure stands there.
  void load(eng::Vec3 start = {}) {
    // The start point is copied into the stored builder, while the fixture's members are filled
    // through this.
    engine.scenes().define("World", [this, start](eng::SceneBuilder& b) {
      figure = b.object("figure");
      trainer = &b.add<WalkRecorder>(figure);
      const eng::Obj start_point = b.object("start");
      start_point->transform().set_position(start);
      const eng::Obj stick_object = b.object("stick");
      stick = &b.add<eng::ui::Joystick>(stick_object);
      // The builder only appends, so without this a second load would leave glows[0] to glows[3]
      // pointing at the previous scene's objects.
      glows.clear();
      for (const char* name : {"right", "left", "up", "down"})
        glows.push_back(b.object(name, stick_object, false));
      TopView_Player& w = b.add<TopView_Player>(b.object("walk"));
      w.Joystick_This = stick;
      w.Player_Ob = figure;
      w.Player_Script = figure;
      // The order within each pair matters: the positive direction comes first, right before left
      // and up before down.
      w.ON_RIGHT = {glows[0], glows[1]};
      w.ON_UP = {glows[2], glows[3]};
      walk = &w;
      World_Script& world = b.add<World_Script>(b.object("world"));
      world.Player_Ob = figure;
      world.Pos_Start = start_point;
      label = &b.add<eng::ui::Label>(b.object("label"));
      world.Label_Pos = label;
    });
    engine.scenes().load_now("World");
    // The first frame puts the figure on the start point and writes the label, which the tests
    // count on.
    engine.step(kFrame);
  }

  // Names come in the order of glows, so the cases must list right and left before up and down.
  std::vector<std::string> lit() const {
    std::vector<std::string> out;
    for (const eng::Obj& g : glows)
      if (g->active_self()) out.push_back(g->name());
    return out;
  }
};

TEST_F(Walk, TheStickMovesTurnsLightsAndWalksTheFigure) {
  struct Case {
    const char* name;
    eng::Vec2 stick;
    float buff_percent;
    float start_facing;
    eng::Vec3 moved;  ///< after one second
    float facing;
    bool walks;
    std::vector<std::string> lit;
  };
  // The base speed is 1.5 units a second, times the deflection and the buff: 0.05 gives 0.075, and
  // full left with 50 % gives 1.5 × 1.5 = 2.25. The limits are not symmetrical: the right glow
  // includes 0.1, while the left one needs more than -0.1 to the left.
  const std::vector<Case> cases = {
      {"inside the dead zone it drifts without walking", {0.05f, 0}, 0, -1, {0.075f, 0, 0}, 1, false, {}},
      {"up below the vertical glow, facing kept", {0, 0.15f}, 0, -1, {0, 0.225f, 0}, -1, true, {}},
      {"full left with a 50 % buff", {-1, 0}, 50, 1, {-2.25f, 0, 0}, -1, true, {"left"}},
      {"exactly -0.1 walks without the left glow", {-0.1f, 0}, 0, 1, {-0.15f, 0, 0}, -1, true, {}},
      {"exactly 0.1 lights the right glow", {0.1f, 0}, 0, -1, {0.15f, 0, 0}, 1, true, {"right"}},
      {"exactly -0.2 lights the down glow", {0, -0.2f}, 0, 1, {0, -0.3f, 0}, 1, true, {"down"}},
      {"a diagonal lights two glows", {0.5f, 0.5f}, 0, 1, {0.75f, 0.75f, 0}, 1, true, {"right", "up"}},
      {"at rest nothing moves", {0, 0}, 0, -1, {0, 0, 0}, -1, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh scene for each row, so position, buff and glows do not carry over from the one
    // before.
    load();
    walk->Change_Buff_Spd(c.buff_percent);
    // The sign of the x scale is the facing: 1 looks right and -1 looks left.
    figure->transform().set_local_scale({c.start_facing, 1, 1});
    // The frame run by load has already told the trainer once; clearing leaves exactly the 64
    // frames stepped below.
    trainer->walks.clear();
    stick->position = c.stick;
    engine.run_frames(kOneSecond, kFrame);
    const eng::Vec3 p = figure->transform().position();
    EXPECT_NEAR(p.x, c.moved.x, 1e-5f);
    EXPECT_NEAR(p.y, c.moved.y, 1e-5f);
    EXPECT_EQ(figure->transform().local_scale(), (eng::Vec3{c.facing, 1, 1}));
    EXPECT_EQ(walk->Bool_Use_Joystick, c.walks);
    // The flag is passed on every frame, false included, not only when it changes.
    EXPECT_EQ(trainer->walks, std::vector<bool>(kOneSecond, c.walks));
    EXPECT_EQ(lit(), c.lit);
  }
}

TEST_F(Walk, AHiddenFigureIsMovedButNotToldToWalk) {
  load();
  trainer->walks.clear();
  // Hiding the figure stops only the walk flag; its transform still takes the full 1.5 units.
  figure->set_active(false);
  stick->position = {1, 0};
  engine.run_frames(kOneSecond, kFrame);
  EXPECT_NEAR(figure->transform().position().x, 1.5f, 1e-5f);
  EXPECT_TRUE(trainer->walks.empty());
}

TEST_F(Walk, TheSpeedIsExactAlongTheFiguresOwnAxes) {
  load();
  walk->Change_Buff_Spd(50);
  // A percentage becomes a factor: 1 + 50 / 100.
  EXPECT_EQ(walk->Spd_Up_Buff, 1.5f);
  stick->position = {-1, 0};
  engine.run_frames(kOneSecond, kFrame);
  // Compared exactly: each frame moves 2.25 / 64 = 9/256, which a float holds without rounding, so
  // 64 additions bring no error.
  EXPECT_EQ(figure->transform().position(), (eng::Vec3{-2.25f, 0, 0}));

  // Turned a quarter about the view axis, the stick's right is the world's up; mirroring the
  // figure does not turn its axes round.
  load();
  figure->transform().set_rotation(eng::Quat::euler_deg(0, 0, 90));
  stick->position = {1, 0};
  engine.run_frames(kOneSecond, kFrame);
  EXPECT_NEAR(figure->transform().position().x, 0.0f, 1e-5f);
  EXPECT_NEAR(figure->transform().position().y, 1.5f, 1e-5f);
  // The figure is now mirrored by its x scale. A second to the left must take it back from 1.5 to
  // 0, which fails if the mirroring also turned its axis.
  stick->position = {-1, 0};
  engine.run_frames(kOneSecond, kFrame);
  EXPECT_NEAR(figure->transform().position().y, 0.0f, 1e-5f);
}

TEST_F(Walk, FacingADirectionTurnsOnlyForALongEnoughOne) {
  load();
  walk->FaceMovementDirection({0.3f, 0, 0});  // squared length 0.09
  EXPECT_EQ(figure->transform().rotation(), eng::Quat{});
  // The parts are taken as angles in degrees, so a z of 90 turns the figure a quarter about the
  // view axis.
  walk->FaceMovementDirection({0, 0, 90});
  EXPECT_NEAR(figure->transform().rotation().z_deg(), 90.0f, 1e-3f);
}

TEST_F(Walk, TheFigureStartsOnItsPointAndTheLabelShowsWholeUnitsTowardZero) {
  load({2, -3, 0});
  EXPECT_EQ(figure->transform().position(), (eng::Vec3{2, -3, 0}));
  EXPECT_EQ(label->text, "(2,-3)");
  struct Case {
    eng::Vec3 at;
    const char* text;
  };
  // Cutting toward zero makes -12.6 into -12, where rounding down would give -13. The -0.5 must
  // read "0" without a minus sign, and z is not shown.
  for (const Case& c : {Case{{3.7f, -12.6f, 0}, "(3,-12)"}, Case{{-0.5f, 0.9f, 4}, "(0,0)"},
                        Case{{-7.99f, 100.2f, 0}, "(-7,100)"}}) {
    SCOPED_TRACE(c.text);
    figure->transform().set_position(c.at);
    // The label is rewritten by the frame, so a moved figure shows its new place only after a
    // step.
    engine.step(kFrame);
    EXPECT_EQ(label->text, c.text);
  }
}

}  // namespace
}  // namespace rvd
