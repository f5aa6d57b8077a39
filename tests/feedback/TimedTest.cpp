// The timed show and hide components: the show windows of the staged shows, what hiding ends and
// what it does not, the replacement timer, the typed text, the clip components, the skippable wait,
// and the per-frame slash, variant and pull components.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EffectScene.hpp"
#include "engine/io/Random.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/ui/Label.hpp"
#include "engine/view/ClipPlayer.hpp"
#include "feedback/timed/DeActive_Second.hpp"
#include "feedback/timed/Des_Second.hpp"
#include "feedback/timed/Des_Second_Makeob.hpp"
#include "feedback/timed/Des_Set_Time.hpp"
#include "feedback/timed/Slash.hpp"
#include "feedback/timed/Slash_Random.hpp"
#include "feedback/timed/Text_Step.hpp"
#include "feedback/timed/UI_MOVE.hpp"
#include "feedback/timed/UI_MOVE_Enable.hpp"
#include "feedback/timed/UI_MOVE_Wait.hpp"
#include "feedback/timed/UI_WaitActive.hpp"
#include "feedback/timed/UI_WaitActive3.hpp"
#include "feedback/timed/UI_Wait_Effect_log.hpp"
#include "feedback/timed/Wait_Active.hpp"
#include "feedback/timed/mag.hpp"

namespace rvd {
namespace {

using testing::EffectScene;
using testing::kFrame;
using testing::shown;

class Timed : public EffectScene {};

TEST_F(Timed, StagedShowsShowEachObjectForItsWindowWithTheDefaultTimes) {
  UI_WaitActive* two = nullptr;
  UI_WaitActive3* three = nullptr;
  build([&](eng::SceneBuilder& b) {
    const eng::Obj a = b.object("Two");
    two = &b.add<UI_WaitActive>(a);
    two->UI_FIRST = b.object("First", a);
    two->UI_SEC = b.object("Sec", a);
    const eng::Obj c = b.object("Three");
    three = &b.add<UI_WaitActive3>(c);
    three->UI_FIRST = b.object("First", c);
    three->UI_SEC = b.object("Sec", c);
    three->UI_THIRD = b.object("Third", c);
  });
  // Both shows start when the scene is made, at 0 s: 0.1 s blank, 2 s each, the third stays.
  struct Case {
    const char* when;
    double t;
    bool first, sec, third;
  };
  const Case cases[] = {
      {"made", 0, false, false, false},
      {"a frame before 0.1 s", 0.1 - kFrame, false, false, false},
      {"0.1 s", 0.1, true, false, false},
      {"a frame before 2.1 s", 2.1 - kFrame, true, false, false},
      {"2.1 s", 2.1, false, true, false},
      {"a frame before 4.1 s", 4.1 - kFrame, false, true, false},
      {"4.1 s", 4.1, false, false, true},
      {"10 s", 10, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.when);
    run_to(c.t);
    EXPECT_EQ(shown(two->UI_FIRST), c.first);
    EXPECT_EQ(shown(two->UI_SEC), c.sec);
    EXPECT_FALSE(shown(two->UI_FIRST) && shown(two->UI_SEC));
    EXPECT_EQ(shown(three->UI_FIRST), c.first);
    EXPECT_EQ(shown(three->UI_SEC), c.sec);
    EXPECT_EQ(shown(three->UI_THIRD), c.third);
  }
}

TEST_F(Timed, HidingEndsTheShowWhileDestructionTimersRunOn) {
  UI_WaitActive* show = nullptr;
  eng::Obj des, set_time, deactive;
  build([&](eng::SceneBuilder& b) {
    const eng::Obj a = b.object("Show");
    show = &b.add<UI_WaitActive>(a);
    show->UI_FIRST = b.object("First", a);
    show->UI_SEC = b.object("Sec", a);
    des = b.object("Des");
    b.add<Des_Second>(des).DesTime = 1.5f;
    set_time = b.object("SetTime");
    b.add<Des_Set_Time>(set_time);
    deactive = b.object("DeActive");
    b.add<DeActive_Second>(deactive).DesTime = 1.5f;
  });
  run_to(1.0);
  ASSERT_TRUE(shown(show->UI_FIRST));
  set_time->find<Des_Set_Time>()->SetTime(1.0f);
  show->object().set_active(false);
  des->set_active(false);
  set_time->set_active(false);
  deactive->set_active(false);

  // The show stopped where it was: the second object never came.
  run_to(3.0);
  EXPECT_TRUE(shown(show->UI_FIRST));
  EXPECT_FALSE(shown(show->UI_SEC));
  // The destructions came at their times though hidden: 1.5 s after the first frame, 1 s after the call.
  EXPECT_FALSE(des);
  EXPECT_FALSE(set_time);
  // The hide ended DeActive_Second's wait; it acts only once, so shown again it stays.
  deactive->set_active(true);
  frames(200);
  EXPECT_TRUE(shown(deactive));

  // Shown again, the show starts over from its blank step.
  show->object().set_active(true);
  EXPECT_FALSE(shown(show->UI_FIRST));
  EXPECT_FALSE(shown(show->UI_SEC));
  const double again = engine.time().now();
  run_to(again + 0.1);
  EXPECT_TRUE(shown(show->UI_FIRST));
  run_to(again + 2.1);
  EXPECT_TRUE(shown(show->UI_SEC));
}

TEST_F(Timed, DesSecondDestroysAtItsTimeCountedFromTheFirstFrame) {
  eng::Obj des;
  build([&](eng::SceneBuilder& b) {
    des = b.object("Des");
    b.add<Des_Second>(des).DesTime = 1.5f;
  });
  // The first frame is at 1/64 s; 1.5 s later is frame 97.
  frames(96);
  EXPECT_TRUE(des);
  frames(1);
  EXPECT_FALSE(des);
}

TEST_F(Timed, DesSecondMakeobReplacesOnceWhenItsShownTimeIsCounted) {
  const eng::Template& next = marker("Next", {9, 9, 9}, eng::Quat::euler_deg(0, 0, 90));
  eng::Obj timed, paused, twice;
  build([&](eng::SceneBuilder& b) {
    const auto make = [&](const char* name) {
      const eng::Obj o = b.object(name);
      o->transform().set_position({3, 4, 0});
      o->transform().set_rotation(eng::Quat::euler_deg(0, 0, 45));
      Des_Second_Makeob& m = b.add<Des_Second_Makeob>(o);
      m.DesTime = 1.5f;
      m.OB_DES = &next;
      return o;
    };
    timed = make("Timed");
    paused = make("Paused");
    twice = make("Twice");
  });
  frames(1);
  // Two calls in one frame make one replacement.
  Des_Second_Makeob* now = twice->find<Des_Second_Makeob>();
  now->DesThis();
  now->DesThis();
  EXPECT_FALSE(twice);
  EXPECT_EQ(living("Next").size(), 1u);
  // Hidden for a second, the paused one counts that second no more.
  run_to(0.5);
  paused->set_active(false);

  // The count starts in frame 1, so 1.5 s are counted in frame 96: at this object's place, with the
  // template's rotation.
  frames(95 - static_cast<int>(engine.time().frame()));
  EXPECT_TRUE(timed);
  frames(1);
  EXPECT_FALSE(timed);
  const std::vector<eng::Obj> copies = living("Next");
  ASSERT_EQ(copies.size(), 2u);
  EXPECT_EQ(copies[1]->transform().position(), (eng::Vec3{3, 4, 0}));
  EXPECT_NEAR(copies[1]->transform().rotation().z_deg(), 90.0f, 1e-3f);

  // Shown again in frame 96 after half a second counted, it needs 64 more frames.
  paused->set_active(true);
  frames(63);
  EXPECT_TRUE(paused);
  frames(1);
  EXPECT_FALSE(paused);
  frames(300);
  EXPECT_EQ(living("Next").size(), 3u);
}

TEST_F(Timed, TextStepTypesOneLetterPerDelay) {
  struct Typed {
    const char* text;
    std::vector<std::string> steps;  // the text after frames 1, 17, 33, 49 and 100
  };
  const Typed typed[] = {
      {"abc", {"", "a", "ab", "abc", "abc"}},
      {"\xea\xb0\x80\xeb\x82\x98", {"", "\xea\xb0\x80", "\xea\xb0\x80\xeb\x82\x98", "\xea\xb0\x80\xeb\x82\x98",
                                    "\xea\xb0\x80\xeb\x82\x98"}},
      {"", {"", "", "", "", ""}},
  };
  std::vector<eng::ui::Label*> labels;
  build([&](eng::SceneBuilder& b) {
    for (const Typed& t : typed) {
      const eng::Obj o = b.object(t.text);
      Text_Step& step = b.add<Text_Step>(o);
      step.delay = 0.25f;
      step.GETSTRING = t.text;
      labels.push_back(&b.add<eng::ui::Label>(o));
      labels.back()->text = "?";
      step.Label_Text = labels.back();
    }
  });
  // It starts at the first frame (1/64 s); each letter comes 0.25 s = 16 frames after the last.
  const int at_frames[] = {1, 17, 33, 49, 100};
  for (std::size_t k = 0; k < std::size(at_frames); ++k) {
    frames(at_frames[k] - static_cast<int>(engine.time().frame()) - 1);
    for (std::size_t i = 0; i < labels.size(); ++i) {
      SCOPED_TRACE(std::string(typed[i].text) + " one frame before frame " + std::to_string(at_frames[k]));
      EXPECT_EQ(labels[i]->text, k == 0 ? "?" : typed[i].steps[k - 1]);
    }
    frames(1);
    for (std::size_t i = 0; i < labels.size(); ++i) {
      SCOPED_TRACE(std::string(typed[i].text) + " at frame " + std::to_string(at_frames[k]));
      EXPECT_EQ(labels[i]->text, typed[i].steps[k]);
    }
  }
}

/// A clip player with a looping default clip "idle" and the clip "pop" of 2 s.
eng::ClipPlayer& clips(eng::SceneBuilder& b, eng::Obj o) {
  eng::ClipPlayer& p = b.add<eng::ClipPlayer>(o);
  p.clips = {{"idle", 1, true, {}, {}}, {"pop", 2, false, {}, {}}};
  p.default_clip = "idle";
  return p;
}

TEST_F(Timed, ClipComponentsPlayTheirClipAtTheirSpeedWhenShownOrCalled) {
  UI_MOVE *slow = nullptr, *fast = nullptr, *called = nullptr;
  UI_MOVE_Enable *grow = nullptr, *pop_in = nullptr;
  UI_MOVE_Wait* wait = nullptr;
  build([&](eng::SceneBuilder& b) {
    const auto move = [&](const char* name, float speed, bool on_show) {
      const eng::Obj o = b.object(name);
      clips(b, o);
      UI_MOVE& m = b.add<UI_MOVE>(o);
      m.Animation_Move = "pop";
      m.Animation_Speed = speed;
      m.Bool_OnEnable = on_show;
      return &m;
    };
    slow = move("Slow", 0, true);
    fast = move("Fast", 2, true);
    called = move("Called", 1, false);
    const auto enable = [&](const char* name, bool shrink) {
      const eng::Obj o = b.object(name);
      o->transform().set_local_scale({0.5f, 0.5f, 0.5f});
      clips(b, o).play_automatically = false;
      UI_MOVE_Enable& m = b.add<UI_MOVE_Enable>(o);
      m.Animation_Move = "pop";
      m.WaitAnimation = true;
      m.Scale_Change = shrink;
      return &m;
    };
    grow = enable("Grow", false);
    pop_in = enable("PopIn", true);
    const eng::Obj w = b.object("Wait");
    clips(b, w).play_automatically = false;
    wait = &b.add<UI_MOVE_Wait>(w);
    wait->Animation_Move = "pop";
    wait->WaitTime = 0.5f;
    wait->OB_ACTIVE = b.object("Content", w);
  });
  const auto player = [](const eng::Component* c) { return c->object().find<eng::ClipPlayer>(); };
  // Shown: the clip plays from its start and the default clip stops; speed 0 is stored as 1.
  EXPECT_TRUE(player(slow)->is_playing("pop"));
  EXPECT_FALSE(player(slow)->is_playing("idle"));
  EXPECT_EQ(slow->Animation_Speed, 1.0f);
  EXPECT_EQ(player(fast)->speed("pop"), 2.0f);
  EXPECT_TRUE(player(called)->is_playing("idle"));
  EXPECT_EQ(slow->animation_name(), "pop");
  frames(16);
  EXPECT_FLOAT_EQ(player(slow)->time("pop"), 0.25f);
  EXPECT_FLOAT_EQ(player(fast)->time("pop"), 0.5f);
  called->StarAnimation();
  EXPECT_TRUE(player(called)->is_playing("pop"));

  // During the delay: the popping one at scale 0, the other left as it was; the content hidden.
  EXPECT_EQ(pop_in->transform().local_scale(), (eng::Vec3{0, 0, 0}));
  EXPECT_EQ(grow->transform().local_scale(), (eng::Vec3{0.5f, 0.5f, 0.5f}));
  EXPECT_FALSE(player(grow)->is_playing());
  EXPECT_FALSE(shown(wait->OB_ACTIVE));
  run_to(0.5);
  EXPECT_TRUE(shown(wait->OB_ACTIVE));
  EXPECT_TRUE(player(wait)->is_playing("pop"));
  // After it both end at scale 1 and play.
  run_to(1.0);
  for (const UI_MOVE_Enable* m : {grow, pop_in}) {
    EXPECT_EQ(m->transform().local_scale(), (eng::Vec3{1, 1, 1}));
    EXPECT_TRUE(player(m)->is_playing("pop"));
  }
}

TEST_F(Timed, ASkippedWaitEndsAtOnceAndNeverRunsAgain) {
  const eng::Template& burst = marker("Burst", {5, 5, 5}, {}, {3, 3, 3});
  UI_Wait_Effect_log* log_wait = nullptr;
  build([&](eng::SceneBuilder& b) {
    const eng::Obj o = b.object("Result");
    o->transform().set_position({10, 0, 0});
    log_wait = &b.add<UI_Wait_Effect_log>(o);
    log_wait->WaitTime = 1;
    log_wait->FX_OUT = &burst;
    log_wait->OB_ACTIVE = b.object("Active", o);
    log_wait->OB_DEACTIVE = b.object("Deactive", o, false);
  });
  EXPECT_TRUE(shown(log_wait->OB_DEACTIVE));
  EXPECT_FALSE(shown(log_wait->OB_ACTIVE));
  run_to(0.5);
  log_wait->toAutoPass();
  EXPECT_TRUE(shown(log_wait->OB_ACTIVE));
  EXPECT_FALSE(shown(log_wait->OB_DEACTIVE));
  const std::vector<eng::Obj> bursts = living("Burst");
  ASSERT_EQ(bursts.size(), 1u);
  testing::expect_seated(*bursts[0], "Burst", "Result");

  // The wait's end does nothing more, nor does a later show.
  run_to(2.0);
  log_wait->object().set_active(false);
  log_wait->object().set_active(true);
  EXPECT_FALSE(shown(log_wait->OB_DEACTIVE));
  run_to(4.0);
  EXPECT_TRUE(shown(log_wait->OB_ACTIVE));
  EXPECT_EQ(living("Burst").size(), 1u);
}

TEST_F(Timed, WaitActiveSwitchesItsObjectAfterTheWait) {
  Wait_Active *appear = nullptr, *vanish = nullptr;
  build([&](eng::SceneBuilder& b) {
    const auto make = [&](const char* name, bool active) {
      const eng::Obj o = b.object(name);
      Wait_Active& w = b.add<Wait_Active>(o);
      w.Active = active;
      w.OB_ACTIVE = b.object("Target", o, !active);
      return &w;
    };
    appear = make("Appear", true);
    vanish = make("Vanish", false);
  });
  // It acts from the first frame (1/64 s); the switch comes 1 s later.
  frames(1);
  EXPECT_FALSE(shown(appear->OB_ACTIVE));
  EXPECT_TRUE(shown(vanish->OB_ACTIVE));
  frames(63);
  EXPECT_FALSE(shown(appear->OB_ACTIVE));
  EXPECT_TRUE(shown(vanish->OB_ACTIVE));
  frames(1);
  EXPECT_TRUE(shown(appear->OB_ACTIVE));
  EXPECT_FALSE(shown(vanish->OB_ACTIVE));
}

TEST_F(Timed, SlashGrowsPerSecondAndItsHeightStopsAtZero) {
  Slash* slash = nullptr;
  build([&](eng::SceneBuilder& b) {
    slash = &b.add<Slash>(b.object("Slash"));
    slash->speed = {2, -1, 0};
  });
  struct Case {
    int frames;
    eng::Vec3 scale;
  };
  const Case cases[] = {{32, {2, 0.5f, 1}}, {64, {3, 0, 1}}, {128, {5, 0, 1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frames);
    frames(c.frames - static_cast<int>(engine.time().frame()));
    EXPECT_EQ(slash->transform().local_scale(), c.scale);
  }
}

TEST_F(Timed, SlashRandomShowsOnlyTheVariantDrawn) {
  Slash_Random* random = nullptr;
  build([&](eng::SceneBuilder& b) {
    const eng::Obj o = b.object("Slashes");
    random = &b.add<Slash_Random>(o);
    for (int i = 0; i < 3; ++i) random->OB_RANDOM.push_back(b.object("Variant_" + std::to_string(i), o));
  });
  engine.random().script_ints({2});
  frames(1);
  EXPECT_EQ(random->chosen(), 2);
  EXPECT_EQ((std::vector<bool>{shown(random->OB_RANDOM[0]), shown(random->OB_RANDOM[1]), shown(random->OB_RANDOM[2])}),
            (std::vector<bool>{false, false, true}));
}

TEST_F(Timed, MagWaitsForAVolumeContactTaggedMagThenClosesAQuarterPerFrame) {
  mag* pickup = nullptr;
  eng::Obj puller;
  build([&](eng::SceneBuilder& b) {
    b.object("PlayerPos");
    const eng::Obj o = b.object("Pickup");
    o->transform().set_position({8, 0, 0});
    pickup = &b.add<mag>(o);
    pickup->timer = 0.25f;
    eng::BoxCollider& box = b.add<eng::BoxCollider>(o);
    box.dim = eng::Dim::Volume;
    box.is_trigger = true;
    // A flat collider tagged "Mag" on top of it does not pull.
    const eng::Obj flat = b.object("FlatMag");
    b.tag(flat, "Mag");
    flat->transform().set_position({8, 0, 0});
    b.add<eng::BoxCollider>(flat);
    puller = b.object("Magnet");
    b.tag(puller, "Mag");
    puller->transform().set_position({100, 0, 0});
    b.add<eng::BoxCollider>(puller).dim = eng::Dim::Volume;
  });
  frames(10);
  EXPECT_FALSE(pickup->pulled());
  EXPECT_EQ(pickup->transform().position(), (eng::Vec3{8, 0, 0}));
  puller->transform().set_position({8, 0, 0});
  ASSERT_TRUE(engine.run_until([&] { return pickup->pulled(); }, 1.0, kFrame));
  const float before = pickup->transform().position().x;
  frames(1);
  EXPECT_FLOAT_EQ(pickup->transform().position().x, before * 0.75f);
}

}  // namespace
}  // namespace rvd
