// The frame loop's lifecycle contract, driven only through Engine::step.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/eng.hpp"
#include "engine/testing/Frame.hpp"
#include "engine/testing/TestConfig.hpp"

namespace {

using eng::testing::kFrame;

// Sets up a few objects on a fresh engine and compares the hooks that fire, and the frame each
// fires in, with a written list. Probe, BaseCaller and Chain write through note into the vector
// this pointer names, which the Lifecycle fixture sets before the test and resets after it. The
// cases act on the engine between steps, so a stamp of @1 can mean during step 1 or after it but
// before step 2; some cases push words of their own, such as "show", to tell these apart. The
// LifecycleErrors tests leave the trace alone and check frame counts, handles and log lines.
std::vector<std::string>* g_trace = nullptr;

/// Records a call as "<object>.<what>@<frame>".
void note(const eng::Component& c, const char* what) {
  // Null outside the Lifecycle fixture; the call is then dropped.
  if (g_trace)
    g_trace->push_back(c.object().name() + "." + what + "@" + std::to_string(c.engine().time().frame()));
}

/// Records every lifecycle call and the message "Hello".
class Probe : public eng::Component {
 public:
  void on_created() override {
    note(*this, "created");
    // Sent while this object is still inside its own on_created, before its on_enabled, so the
    // trace shows how far the receiver is woken in between.
    if (!greet.empty()) eng::send(eng::find_by_name(greet), "Hello");
  }
  void on_enabled() override { note(*this, "enabled"); }
  void on_start() override { note(*this, "start"); }
  // Off by default, or every case that runs frames would need an "a.frame@n" entry for each of
  // them.
  void on_frame() override { if (record_frames) note(*this, "frame"); }
  void on_disabled() override { note(*this, "disabled"); }
  void on_destroyed() override { note(*this, "destroyed"); }
  void Hello() { note(*this, "Hello"); }
  const eng::MessageMap* message_map() const override {
    // Built once and shared by all Probes; being static, it outlives the call, so the returned
    // pointer stays good.
    static const auto m = eng::MessageMap::of<Probe>().on("Hello", &Probe::Hello).done();
    return &m;
  }
  bool record_frames = false;
  /// The object that gets "Hello" from on_created ("" = none).
  std::string greet;
};

/// Overrides every per-frame hook and calls the base version from each: they must keep running.
class BaseCaller : public eng::Component {
 public:
  void on_fixed_step() override {
    note(*this, "fixed");
    eng::Component::on_fixed_step();
  }
  void on_frame() override {
    note(*this, "frame");
    eng::Component::on_frame();
  }
  void on_late_frame() override {
    note(*this, "late");
    eng::Component::on_late_frame();
  }
  void on_gui(eng::DebugGui& gui) override {
    note(*this, "gui");
    eng::Component::on_gui(gui);
  }
};

/// Destroys the object named `next` from its own on_destroyed.
class Chain : public eng::Component {
 public:
  // Runs inside the flush, so this destroy call arrives while other objects are still being torn
  // down. The target is looked up by name only now, not when `next` is set.
  void on_destroyed() override {
    note(*this, "destroyed");
    engine().destroy(engine().find_by_name(next));
  }
  std::string next;
};

// `act` gets the trace as well as the engine so that it can push markers or drop the start-up
// entries. `expected` leaves out the closing "end", which the loop adds.
struct Case {
  const char* name;
  std::function<void(eng::Engine&, std::vector<std::string>&)> act;
  std::vector<std::string> expected;
};

class Lifecycle : public ::testing::Test {
 protected:
  void SetUp() override { g_trace = &trace; }
  void TearDown() override { g_trace = nullptr; }
  std::vector<std::string> trace;
};

TEST_F(Lifecycle, OrderOfHooksAcrossFrames) {
  const Case cases[] = {
      {"created and enabled at build, start on the next frame",
       [](eng::Engine& e, std::vector<std::string>&) {
         e.scenes().define("S", [](eng::SceneBuilder& b) { b.add<Probe>(b.object("a")); });
         e.scenes().load_now("S");
         e.run_frames(2, kFrame);
       },
       {"a.created@0", "a.enabled@0", "a.start@1"}},
      {"hidden object wakes only when first shown",
       [](eng::Engine& e, std::vector<std::string>& t) {
         // The third argument makes the object hidden. Two frames then pass without an entry,
         // which is why on_created carries @2 and on_start @3.
         e.scenes().define("S", [](eng::SceneBuilder& b) { b.add<Probe>(b.object("h", {}, false)); });
         e.scenes().load_now("S");
         e.run_frames(2, kFrame);
         t.push_back("show");
         for (const auto& o : e.objects()) if (o->name() == "h") o->set_active(true);
         e.run_frames(1, kFrame);
       },
       {"show", "h.created@2", "h.enabled@2", "h.start@3"}},
      {"re-show calls on_enabled only",
       [](eng::Engine& e, std::vector<std::string>& t) {
         e.scenes().define("S", [](eng::SceneBuilder& b) { b.add<Probe>(b.object("a")); });
         e.scenes().load_now("S");
         e.run_frames(1, kFrame);
         eng::Obj a = e.find_by_name("a");
         // The hook runs inside set_active, not at the next step: "a.disabled@1" comes before
         // "hidden". The frame that follows adds no second on_start.
         a->set_active(false);
         t.push_back("hidden");
         a->set_active(true);
         e.run_frames(1, kFrame);
       },
       {"a.created@0", "a.enabled@0", "a.start@1", "a.disabled@1", "hidden", "a.enabled@1"}},
      {"spawned at run time: created now, start next frame, destroyed at the flush",
       [](eng::Engine& e, std::vector<std::string>& t) {
         e.scenes().define("S", [](eng::SceneBuilder&) {});
         e.scenes().load_now("S");
         e.run_frames(1, kFrame);
         eng::Obj o = e.create_object("r");
         o->add<Probe>();
         t.push_back("added");
         e.run_frames(1, kFrame);
         e.destroy(o);
         // The handle tests false right after destroy, although on_disabled and on_destroyed come
         // only in the next step, frame 3.
         t.push_back(o ? "still there" : "gone at once");
         e.run_frames(1, kFrame);
       },
       {"r.created@1", "r.enabled@1", "added", "r.start@2", "gone at once", "r.disabled@3", "r.destroyed@3"}},
      {"start waits until the component is enabled",
       [](eng::Engine& e, std::vector<std::string>& t) {
         eng::Obj o = e.create_object("d");
         // Adding to a visible object calls on_created and on_enabled at once, so switching off
         // afterwards gives a third entry @0. The two frames that follow bring no on_start.
         o->add<Probe>().set_enabled(false);
         e.run_frames(2, kFrame);
         t.push_back("enable");
         o->find<Probe>()->set_enabled(true);
         e.run_frames(1, kFrame);
       },
       {"d.created@0", "d.enabled@0", "d.disabled@0", "enable", "d.enabled@2", "d.start@3"}},
      {"a child under a hidden parent wakes with the parent",
       [](eng::Engine& e, std::vector<std::string>& t) {
         // The child is not hidden itself; only its parent is. That alone holds back its
         // on_created.
         e.scenes().define("S", [](eng::SceneBuilder& b) {
           eng::Obj p = b.object("p", {}, false);
           b.add<Probe>(b.object("c", p));
         });
         e.scenes().load_now("S");
         e.run_frames(1, kFrame);
         t.push_back("show");
         // The parent was made first, so it is at the front of the list. No step runs between
         // showing and hiding, hence no "c.start".
         e.objects().front()->set_active(true);
         t.push_back("hide");
         e.objects().front()->set_active(false);
       },
       {"show", "c.created@1", "c.enabled@1", "hide", "c.disabled@1"}},
      {"overrides that call the base hooks keep running every frame",
       [](eng::Engine& e, std::vector<std::string>&) {
         e.create_object("b")->add<BaseCaller>();
         // At 1/64 s a frame, game time is 0.0156 after frame 1, 0.0313 after frame 2 and 0.0469
         // after frame 3, so it passes 0.02 in the second and 0.04 in the third.
         e.run_frames(3, kFrame);  // fixed steps of 0.02 s come in frames 2 and 3
       },
       {"b.frame@1", "b.late@1", "b.gui@1", "b.fixed@2", "b.frame@2", "b.late@2", "b.gui@2", "b.fixed@3",
        "b.frame@3", "b.late@3", "b.gui@3"}},
      {"a message from on_created to an object later in the build wakes that object first",
       [](eng::Engine& e, std::vector<std::string>&) {
         e.scenes().define("S", [](eng::SceneBuilder& b) {
           // The message makes "b" run on_created and on_enabled before Hello, all ahead of
           // "a.enabled@0". The starts in frame 1 still follow the order of the build.
           b.add<Probe>(b.object("a")).greet = "b";
           b.add<Probe>(b.object("b"));
         });
         e.scenes().load_now("S");
         e.run_frames(1, kFrame);
       },
       {"a.created@0", "b.created@0", "b.enabled@0", "b.Hello@0", "a.enabled@0", "a.start@1", "b.start@1"}},
      {"a message sent inside the recipe is refused: nothing there is created yet",
       [](eng::Engine& e, std::vector<std::string>& t) {
         e.scenes().define("S", [](eng::SceneBuilder& b) {
           const eng::Obj o = b.object("a");
           b.add<Probe>(o);
           // Pushed from within the recipe, this lands before "a.created@0": the recipe has run to
           // its end before the hooks begin. The 0 is the number of handlers reached.
           g_trace->push_back("sent to " + std::to_string(eng::send(o, "Hello")));
         });
         e.scenes().load_now("S");
         const bool line =
             e.log().contains("message 'Hello' to 'a' refused: the object is still being built");
         t.push_back(line ? "refused" : "no line");
       },
       {"sent to 0", "a.created@0", "a.enabled@0", "refused"}},
      {"hidden object destroyed before it was ever shown gets no hooks",
       [](eng::Engine& e, std::vector<std::string>& t) {
         e.scenes().define("S", [](eng::SceneBuilder& b) { b.add<Probe>(b.object("h", {}, false)); });
         e.scenes().load_now("S");
         // Its on_created never ran, so the flush owes it neither on_disabled nor on_destroyed.
         e.destroy(e.objects().front()->handle());
         e.run_frames(1, kFrame);
         t.push_back("flushed");
       },
       {"flushed"}},
      {"hidden for frames and shown again, a component runs every frame again",
       [](eng::Engine& e, std::vector<std::string>& t) {
         e.scenes().define("S", [](eng::SceneBuilder& b) { b.add<Probe>(b.object("a")).record_frames = true; });
         e.scenes().load_now("S");
         e.run_frames(1, kFrame);
         eng::Obj a = e.find_by_name("a");
         a->set_active(false);
         // The per-frame lists change while "a" is out of them, and it must still find its way
         // back in: frames 2 and 3 are silent, then "a.frame" returns in 4 and 5.
         e.create_object("x");  // membership changes while it is hidden
         e.run_frames(2, kFrame);
         t.push_back("show");
         a->set_active(true);
         e.run_frames(2, kFrame);
       },
       {"a.created@0", "a.enabled@0", "a.start@1", "a.frame@1", "a.disabled@1", "show", "a.enabled@3", "a.frame@4",
        "a.frame@5"}},
      {"what on_destroyed destroys goes in the same flush, in creation order",
       [](eng::Engine& e, std::vector<std::string>& t) {
         // Creation order is early, first, middle, late, last; the expected list follows it. Chain
         // records no on_disabled, so "first" has a single entry.
         e.scenes().define("S", [](eng::SceneBuilder& b) {
           b.add<Probe>(b.object("early"));
           b.add<Chain>(b.object("first")).next = "late";
           b.add<Probe>(b.object("middle"));
           b.add<Probe>(b.object("late"));
           b.add<Probe>(b.object("last"));
         });
         e.scenes().load_now("S");
         e.run_frames(1, kFrame);
         // Drops the created, enabled and start entries, leaving only what the flush writes.
         t.clear();
         // Destroyed in reverse order of creation, so a flush that followed the calls would fail.
         // "late" joins only when "first" is torn down, yet goes before "last", which was asked
         // for at the start.
         e.destroy(e.find_by_name("last"));
         e.destroy(e.find_by_name("middle"));
         e.destroy(e.find_by_name("first"));
         e.destroy(e.find_by_name("early"));
         e.run_frames(1, kFrame);
         t.push_back(e.find_by_name("late") ? "late stays" : "late gone");
       },
       {"early.disabled@2", "early.destroyed@2", "first.destroyed@2", "middle.disabled@2", "middle.destroyed@2",
        "late.disabled@2", "late.destroyed@2", "last.disabled@2", "last.destroyed@2", "late gone"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    trace.clear();
    {
      // The inner scope ends the engine before the comparison. Its teardown still writes to
      // `trace`, a fixture member that outlives it.
      eng::Engine e(eng::testing::config());
      c.act(e, trace);
      trace.push_back("end");
    }
    // "end" is always in the trace by now, so find succeeds and the + 1 below stays in range. An
    // act must not push "end" itself, or the comparison would stop there.
    std::vector<std::string> expected = c.expected;
    expected.push_back("end");
    // Teardown lines after "end" are not part of these cases.
    std::vector<std::string> got(trace.begin(), std::find(trace.begin(), trace.end(), "end") + 1);
    EXPECT_EQ(got, expected);
  }
}

/// Throws from on_frame; the component after it on the same object must still run.
class Thrower : public eng::Component {
 public:
  void on_frame() override { throw std::runtime_error("bad row"); }
};

/// Counts its frames.
class Ticker : public eng::Component {
 public:
  int frames = 0;
  // Must point to something that outlives the component; null means no second count.
  int* also = nullptr;  ///< Counted here too, for checks after the component is freed.
  void on_frame() override {
    ++frames;
    if (also) ++*also;
  }
};

/// Destroys its own object from on_frame, once.
class SelfDestroy : public eng::Component {
 public:
  void on_frame() override { engine().destroy(obj()); }
};

// The Ticker is added after the Thrower, so it gets its 3 frames only if each exception is caught
// per component. Three log lines show that throwing does not switch the Thrower off.
TEST(LifecycleErrors, AnExceptionInAHookIsLoggedAndTheNextComponentStillRuns) {
  eng::Engine e(eng::testing::config());
  eng::Obj o = e.create_object("o");
  o->add<Thrower>();
  auto& t = o->add<Ticker>();
  e.run_frames(3, kFrame);
  EXPECT_EQ(t.frames, 3);
  EXPECT_EQ(e.log().count("Thrower on_frame: bad row"), 3u);
}

TEST(LifecycleErrors, AnObjectDestroyedInsideItsOwnHookStopsAtOnce) {
  eng::Engine e(eng::testing::config());
  eng::Obj o = e.create_object("o");
  o->add<SelfDestroy>();
  // Kept on the test's stack because the Ticker that counts into it is freed with its object.
  int after_frames = 0;
  o->add<Ticker>().also = &after_frames;  // after the destroyer on the same object
  eng::Obj other = e.create_object("other");
  auto& t2 = other->add<Ticker>();
  e.step(kFrame);  // start
  e.step(kFrame);  // the destroyer's first frame; memory is freed in this frame's flush
  EXPECT_FALSE(o);
  EXPECT_EQ(after_frames, 0);
  // The object after the destroyed one loses no frame: two steps, two calls.
  EXPECT_EQ(t2.frames, 2);
  EXPECT_EQ(e.find_by_name("o"), eng::Obj());
  e.run_frames(2, kFrame);
  EXPECT_EQ(t2.frames, 4);
  // Only "other" is left, so the destroyed object has gone from the list and not just from the
  // name search.
  EXPECT_EQ(e.objects().size(), 1u);
}

}  // namespace
