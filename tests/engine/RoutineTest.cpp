// Routines: when waits resume, in which order, and when a routine ends with its owner.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/eng.hpp"
#include "engine/testing/Frame.hpp"
#include "engine/testing/TestConfig.hpp"

namespace {

using eng::testing::kFrame;

/// Records "<label>@<frame>" lines; owns the routines under test.
class Runner : public eng::Component {
 public:
  // Must be set before a routine starts or a note is taken, because note() uses it without a null
  // check.
  std::vector<std::string>* trace = nullptr;

  // The frame number is read when the note is taken, so each entry tells in which frame that part
  // of the routine ran.
  void note(const std::string& what) { trace->push_back(what + "@" + std::to_string(engine().time().frame())); }

  // The name is taken by value because the coroutine keeps its own copy across the suspension; a
  // reference to a caller's temporary would dangle by the time ".end" is noted.
  eng::Routine WaitSeconds(std::string name, float s) {
    note(name + ".begin");
    co_await eng::seconds(s);
    note(name + ".end");
  }
  eng::Routine WaitNextFrame(std::string name) {
    note(name + ".begin");
    co_await eng::next_frame();
    note(name + ".end");
  }
  eng::Routine WaitEndOfFrame(std::string name) {
    co_await eng::end_of_frame();
    note(name + ".eof");
  }
  // With frames at 0 the loop never suspends, so the routine runs from start to end in one go.
  eng::Routine WaitFrameCount(std::string name, int frames) {
    for (int i = 0; i < frames; ++i) co_await eng::next_frame();
    note(name + ".child-end");
  }
  eng::Routine AwaitChild(std::string name, int child_frames = 2) {
    note(name + ".begin");
    co_await WaitFrameCount(name, child_frames);
    note(name + ".after-child");
    co_await WaitFrameCount(name, 0);  // a child that ends at once does not cost a frame
    note(name + ".after-instant-child");
  }
  eng::Routine StartsAnother(std::string name) {
    co_await eng::next_frame();
    note(name + ".resumed");
    start_routine(WaitNextFrame(name + "-inner"), "inner");
    note(name + ".started-inner");
  }
  // The shared pointer is held in the coroutine's frame, so the operation stays alive as long as a
  // routine waits on it.
  eng::Routine AwaitOperation(std::string name, std::shared_ptr<eng::Operation> op) {
    co_await op;
    note(name + ".done");
  }
  // It suspends first, so the exception leaves a resumption inside a frame and not the
  // start_routine call.
  eng::Routine Throws(std::string name) {
    co_await eng::next_frame();
    note(name + ".before-throw");
    throw std::runtime_error("boom");
  }
  eng::Routine WaitTwiceStartingAnother(std::string name, float first, float second, float inner) {
    note(name + ".begin");
    co_await eng::seconds(first);
    note(name + ".mid");
    start_routine(WaitSeconds(name + "-inner", inner), "inner");
    co_await eng::seconds(second);
    note(name + ".end");
  }
  // The flag is read through the pointer at each check, so the caller's variable must outlive the
  // wait.
  eng::Routine AwaitUntil(std::string name, const bool* flag) {
    co_await eng::until([flag] { return *flag; });
    note(name + ".until");
  }
};

/// Completes an operation from its on_frame at a chosen frame.
class Completer : public eng::Component {
 public:
  std::shared_ptr<eng::Operation> op;
  std::uint64_t at_frame = 0;
  // Acts only when the frame number equals at_frame exactly, so at_frame must be set before that
  // frame is stepped.
  void on_frame() override {
    if (op && engine().time().frame() == at_frame) op->complete();
  }
};

/// Records on_late_frame so end-of-frame order can be checked.
class LateProbe : public eng::Component {
 public:
  // Must be set before the next step, since the late hook uses it without a check.
  Runner* runner = nullptr;
  void on_late_frame() override { runner->note("late"); }
};

/// An engine with one scene "S" holding a Runner on "runner".
struct World {
  // load_now runs the builder at once, so obj and runner are set when the constructor returns. The
  // load sits in the body because the builder writes to members declared after the engine. The
  // builder also holds on to this, so a World has to stay where it was built.
  World() : e(eng::testing::config()) {
    e.scenes().define("S", [this](eng::SceneBuilder& b) {
      obj = b.object("runner");
      runner = &b.add<Runner>(obj);
      runner->trace = &trace;
    });
    e.scenes().load_now("S");
  }
  // rfind with start position 0 can match only at the beginning. Passing "w.end@" asks whether the
  // routine ended, in whatever frame.
  bool has_prefix(const std::string& p) const {
    return std::any_of(trace.begin(), trace.end(), [&](const std::string& l) { return l.rfind(p, 0) == 0; });
  }
  eng::Engine e;
  eng::Obj obj;
  Runner* runner = nullptr;
  // Declared after the engine and so destroyed before it: nothing that runs while the engine is
  // torn down may take a note.
  std::vector<std::string> trace;
};

// Gives each test a fresh World with its members in direct reach. World stays a separate type so
// that a table test can build one for each case.
class RoutineTest : public ::testing::Test, public World {};

TEST_F(RoutineTest, WaitsCountGameTimeAndFramesAsTheScaleSays) {
  struct Case {
    const char* name;
    float scale;
    float dt;
    float wait;  // < 0: next_frame()
    int frames;
    std::vector<std::string> expected;
  };
  // A frame of kFrame is 1/64 s, so 0.25 s at scale 1 takes 16 frames. Scale 0 stops timed waits,
  // but next_frame and seconds(0) still resume one frame later.
  const Case cases[] = {
      {"0.25 s at scale 1", 1.0f, kFrame, 0.25f, 20, {"w.begin@0", "w.end@16"}},
      // 0.3 s of game time at scale 1.5 is 0.2 s of real time: 8 frames of 1/40 s.
      {"0.3 s at scale 1.5", 1.5f, 1.0f / 40.0f, 0.3f, 20, {"w.begin@0", "w.end@8"}},
      {"seconds(0) is one frame even at scale 0", 0.0f, kFrame, 0.0f, 5, {"w.begin@0", "w.end@1"}},
      {"next_frame resumes at scale 0", 0.0f, kFrame, -1.0f, 5, {"w.begin@0", "w.end@1"}},
      {"a timed wait stands still at scale 0", 0.0f, kFrame, 0.1f, 50, {"w.begin@0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    trace.clear();
    e.time().set_scale(c.scale);
    // The cases share one engine whose frame counter keeps running. The first case runs 20 frames,
    // so the second starts at 20 and its "w.end@8" becomes "w.end@28".
    const std::uint64_t base = e.time().frame();
    // Frame numbers in the expectations count from the start of the case.
    std::vector<std::string> expected;
    for (const std::string& s : c.expected) {
      const auto at = s.find('@');
      expected.push_back(s.substr(0, at + 1) + std::to_string(base + std::stoul(s.substr(at + 1))));
    }
    if (c.wait < 0)
      runner->start_routine(runner->WaitNextFrame("w"), "w");
    else
      runner->start_routine(runner->WaitSeconds("w", c.wait), "w");
    e.run_frames(c.frames, c.dt);
    // A wait that never ended, as at scale 0, is dropped here so that it cannot carry over into a
    // later case.
    runner->stop_all_routines();
    EXPECT_EQ(trace, expected);
  }
}

TEST_F(RoutineTest, SameFrameResumptionsFollowStartOrder) {
  runner->start_routine(runner->WaitSeconds("a", 0.125f));
  runner->start_routine(runner->WaitNextFrame("b"));
  runner->start_routine(runner->WaitSeconds("c", 0.125f));
  // "a" and "c" both wait 0.125 s, which is 8 frames, and end together in start order; "b" and "d"
  // do the same in frame 1.
  runner->start_routine(runner->StartsAnother("d"));
  e.run_frames(8, kFrame);
  const std::vector<std::string> expected = {"a.begin@0", "b.begin@0", "c.begin@0", "b.end@1", "d.resumed@1",
                                             // The inner routine's first segment runs at once, inside d.
                                             "d-inner.begin@1", "d.started-inner@1",
                                             // Started during the routine phase: resumed next frame, not again now.
                                             "d-inner.end@2", "a.end@8", "c.end@8"};
  EXPECT_EQ(trace, expected);
}

TEST_F(RoutineTest, EachSecondsWaitEndsOnItsFrameWhileALongerOneWaits) {
  // While every routine waits out seconds the routine phase may look at none of them; a wait begun
  // between frames or inside the phase that ends before the others must still end on time.
  const std::uint64_t base = e.time().frame();
  // 10 s is 640 frames, far beyond the 40 that are run, so this wait is pending throughout and
  // never notes its end.
  runner->start_routine(runner->WaitSeconds("long", 10.0f));
  // The chain wakes at frame 16 (0.25 s) and starts an inner wait of 2 frames, ending at 18, then
  // waits 4 more frames itself and ends at 20. The inner routine therefore ends before the one
  // that started it.
  runner->start_routine(runner->WaitTwiceStartingAnother("chain", 0.25f, 0.0625f, 0.03125f));
  e.run_frames(5, kFrame);
  // Begun between frames 5 and 6, while "long" and "chain" are already waiting; 8 frames later is
  // frame 13.
  runner->start_routine(runner->WaitSeconds("late", 0.125f));
  e.run_frames(35, kFrame);
  std::vector<std::string> expected;
  for (const auto& [what, frame] : std::vector<std::pair<std::string, int>>{
           {"long.begin", 0}, {"chain.begin", 0}, {"late.begin", 5}, {"late.end", 13}, {"chain.mid", 16},
           {"chain-inner.begin", 16}, {"chain-inner.end", 18}, {"chain.end", 20}})
    expected.push_back(what + "@" + std::to_string(base + static_cast<std::uint64_t>(frame)));
  EXPECT_EQ(trace, expected);
}

TEST_F(RoutineTest, AwaitedChildRunsAtOnceAndTheParentContinuesWhenItEnds) {
  // The child needs two frames, and the parent goes on in the same frame 2. The second child never
  // suspends, so its end and the parent's last note also fall in frame 2.
  runner->start_routine(runner->AwaitChild("p"));
  e.run_frames(4, kFrame);
  const std::vector<std::string> expected = {"p.begin@0", "p.child-end@2", "p.after-child@2", "p.child-end@2",
                                             "p.after-instant-child@2"};
  EXPECT_EQ(trace, expected);
}

TEST_F(RoutineTest, EndOfFrameResumesAfterLateFrameWork) {
  auto& late = obj->add<LateProbe>();
  late.runner = runner;
  e.step(kFrame);  // LateProbe starts
  // Drops whatever the probe noted in its first frame, leaving only frame 2 to compare.
  trace.clear();
  runner->start_routine(runner->WaitEndOfFrame("r"));
  e.step(kFrame);
  EXPECT_EQ(trace, (std::vector<std::string>{"late@2", "r.eof@2"}));
}

TEST_F(RoutineTest, OperationResumesItsWaitersInTheFrameItCompletes) {
  auto op = std::make_shared<eng::Operation>();
  auto& completer = obj->add<Completer>();
  completer.op = op;
  // The operation completes in on_frame of frame 3 and both waiters are noted in that same frame,
  // so waiting routines are resumed after the frame hooks.
  completer.at_frame = 3;
  runner->start_routine(runner->AwaitOperation("x", op));
  runner->start_routine(runner->AwaitOperation("y", op));
  e.run_frames(5, kFrame);
  EXPECT_EQ(trace, (std::vector<std::string>{"x.done@3", "y.done@3"}));
  // Awaiting an operation that is already done goes on without waiting.
  trace.clear();
  // No step follows: the note is taken inside start_routine, while the counter still stands at 5.
  runner->start_routine(runner->AwaitOperation("z", op));
  EXPECT_EQ(trace, (std::vector<std::string>{"z.done@5"}));
}

TEST_F(RoutineTest, UntilIsCheckedOncePerFrameFromTheNextFrame) {
  // The condition already holds at the start, yet the routine must wait for the next frame. This
  // differs from a finished operation, which does not suspend at all.
  bool flag = true;
  runner->start_routine(runner->AwaitUntil("u", &flag));
  EXPECT_TRUE(trace.empty());
  e.step(kFrame);
  EXPECT_EQ(trace, (std::vector<std::string>{"u.until@1"}));
}

TEST_F(RoutineTest, AThrowingRoutineLogsAndEndsWhileOthersGoOn) {
  auto h = runner->start_routine(runner->Throws("t"), "Throws");
  // Started after the throwing routine and due at frame 2, one frame after the exception, so it
  // shows that the scheduler keeps going.
  runner->start_routine(runner->WaitSeconds("w", 0.03125f));
  e.run_frames(3, kFrame);
  EXPECT_EQ(trace, (std::vector<std::string>{"w.begin@0", "t.before-throw@1", "w.end@2"}));
  EXPECT_TRUE(e.log().contains("Runner routine 'Throws': boom"));
  EXPECT_FALSE(h.running());
}

TEST(RoutineEnd, EndsWithItsOwnerButNotWhenOnlyDisabled) {
  struct Case {
    const char* name;
    // A plain function pointer, so the lambdas capture nothing and reach the world and the handles
    // through their parameters.
    void (*act)(World&, std::vector<eng::RoutineHandle>&);
    bool survives;
  };
  const Case cases[] = {
      {"hiding the object", [](World& w, std::vector<eng::RoutineHandle>&) { w.obj->set_active(false); }, false},
      {"hiding an ancestor",
       [](World& w, std::vector<eng::RoutineHandle>&) {
         // The ancestor is shown again at once. The routines must still be gone, so hiding ends
         // them and does not just pause them.
         eng::Obj parent = w.e.create_object("parent");
         w.obj->set_parent(parent);
         parent->set_active(false);
         parent->set_active(true);
       },
       false},
      {"destroying the object", [](World& w, std::vector<eng::RoutineHandle>&) { w.e.destroy(w.obj); }, false},
      {"stop()",
       [](World&, std::vector<eng::RoutineHandle>& hs) {
         for (auto& h : hs) h.stop();
       },
       false},
      {"loading a scene",
       [](World& w, std::vector<eng::RoutineHandle>&) {
         w.e.scenes().define("Other", [](eng::SceneBuilder&) {});
         // The load takes effect at the end of the next frame, frame 2, while both routines still
         // wait for frame 4.
         w.e.scenes().load("Other");
       },
       false},
      {"loading a scene while kept alive",
       [](World& w, std::vector<eng::RoutineHandle>&) {
         w.e.keep_across_scenes(w.obj);
         w.e.scenes().define("Other", [](eng::SceneBuilder&) {});
         w.e.scenes().load("Other");
       },
       true},
      {"disabling the component", [](World& w, std::vector<eng::RoutineHandle>&) { w.runner->set_enabled(false); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    // Both routines would end at frame 4: 0.0625 s is 4 frames, and the child counts 4. The action
    // comes after frame 1 and the run goes on to frame 7, so a missing end note means the routine
    // was stopped, not that it was still waiting.
    std::vector<eng::RoutineHandle> hs = {w.runner->start_routine(w.runner->WaitSeconds("w", 0.0625f)),
                                          w.runner->start_routine(w.runner->AwaitChild("p", 4))};
    w.e.step(kFrame);
    c.act(w, hs);
    w.e.run_frames(6, kFrame);
    EXPECT_EQ(w.has_prefix("w.end@"), c.survives);
    EXPECT_EQ(w.has_prefix("p.after-child@"), c.survives);
    // This holds for survivors too, since they have finished by now. A handle may still be asked
    // after its routine and its owner are gone.
    EXPECT_FALSE(hs[0].running());
    EXPECT_FALSE(hs[1].running());
    EXPECT_EQ(w.e.scheduler().size(), 0u) << "an ended routine is freed at the end of its frame";
  }
}

TEST_F(RoutineTest, StartIsRefusedOnAHiddenObject) {
  obj->set_active(false);
  // Calling WaitNextFrame only creates the routine and runs none of its body. The empty trace
  // shows that the refused start did not run the first part either.
  auto h = runner->start_routine(runner->WaitNextFrame("w"), "WaitNextFrame");
  EXPECT_FALSE(h.running());
  EXPECT_TRUE(trace.empty());
  EXPECT_TRUE(e.log().contains("routine 'WaitNextFrame' not started: 'runner' is not active"));
}

TEST_F(RoutineTest, ARoutineMayDestroyItsOwnObject) {
  struct SelfDestroyer : eng::Component {
    bool after = false;
    eng::Routine Run() {
      co_await eng::next_frame();
      engine().destroy(obj());
      after = true;  // the frame lives on until it suspends
      co_await eng::next_frame();
      ADD_FAILURE() << "resumed after its object was destroyed";
    }
  };
  auto& s = obj->add<SelfDestroyer>();
  // The component goes with its object during the next step, so s must not be used after it.
  s.start_routine(s.Run());
  e.step(kFrame);
  EXPECT_FALSE(obj);
  // Extra frames give a routine that was wrongly kept the chance to resume and reach the failure
  // inside it.
  e.run_frames(3, kFrame);
}

}  // namespace
