// Scenes, templates and the object tree: loading, keep-alive, spawning two-phase, finding,
// destruction with and without delay.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/eng.hpp"
#include "engine/testing/Frame.hpp"
#include "engine/testing/TestConfig.hpp"

namespace {

using eng::testing::kFrame;

// Drives scene loads, template spawns, finds and destroys on a real engine and checks them mainly
// through handles that turn empty and a shared log of hook calls. Popup writes to that log through
// this global pointer, which the fixture or a test must set before a Popup is created and clear
// before the log goes away. Several tests clear the log after their setup so that only the step
// under test is compared. Time-based tests count frames of 1/64 s.
std::vector<std::string>* g_log = nullptr;

/// Notes its hooks and the messages it receives; its editor value shows in on_created.
class Popup : public eng::Component {
 public:
  int Value = 0;  // editor value
  // Each new Popup overwrites it, so it refers to the one created last. As a Ref it reads empty
  // once its Popup is gone, even after the whole engine has been destroyed.
  static eng::Ref<Popup> instance;
  void on_created() override {
    instance = this;
    g_log->push_back("created value=" + std::to_string(Value));
  }
  void on_start() override { g_log->push_back("start"); }
  void on_destroyed() override {
    if (g_log) g_log->push_back(object().name() + " destroyed");  // not during the fixture's teardown
  }
  void SetLabel(std::string s) { g_log->push_back("SetLabel " + s); }
  // The map is built on the first call and shared by all Popups. It must be static because the
  // caller receives its address.
  const eng::MessageMap* message_map() const override {
    static const auto m = eng::MessageMap::of<Popup>().on("SetLabel", &Popup::SetLabel).done();
    return &m;
  }
};
eng::Ref<Popup> Popup::instance;

// The first vector is the local position used by spawn_in_place, and the last one the local scale
// that spawn applies as well. The object returned by the builder is the one spawn hands back.
const eng::Template kPopup{"popup", {1, 2, 0}, {}, {2, 2, 1}, [](eng::SceneBuilder& b) {
                             eng::Obj root = b.object("popup");
                             // Value is set after add returns, yet on_created logs 7, so the hook
                             // has to run after the builder has filled in the component.
                             b.add<Popup>(root).Value = 7;
                             b.object("popup-child", root);
                             return root;
                           }};

class SceneTest : public ::testing::Test {
 protected:
  // define only stores the builders; no object exists until a test loads a scene.
  SceneTest() : e(eng::testing::config()) {
    g_log = &log;
    e.scenes().define("A", [](eng::SceneBuilder& b) { b.add<Popup>(b.object("a-obj")); });
    e.scenes().define("B", [](eng::SceneBuilder& b) { b.add<Popup>(b.object("b-obj")); });
    e.scenes().define("C", [](eng::SceneBuilder& b) { b.object("c-obj"); });
  }
  // The body runs before the members are destroyed, so the pointer is already null when the
  // engine's teardown calls on_destroyed on the remaining Popups.
  ~SceneTest() override { g_log = nullptr; }
  std::vector<std::string> log;
  eng::Engine e;
};

TEST_F(SceneTest, TheFirstLoadOfAFrameWinsAndRunsAtTheFrameEnd) {
  e.scenes().load_now("A");
  e.step(kFrame);
  log.clear();
  e.scenes().load("B");
  e.scenes().load("C");
  // load only records the request: the old scene stays active until the next step ends.
  EXPECT_EQ(e.scenes().active_name(), "A");
  EXPECT_TRUE(e.log().contains("scene load 'C' ignored: 'B' was requested first"));
  e.step(kFrame);
  EXPECT_EQ(e.scenes().active_name(), "B");
  // One step holds the whole change, and the old scene's objects are destroyed before the new ones
  // are created. on_start is not part of it.
  EXPECT_EQ(log, (std::vector<std::string>{"a-obj destroyed", "created value=0"}));
  e.step(kFrame);
  EXPECT_EQ(log.back(), "start");  // the new scene's first frame
  // Counts scene A and scene B; the ignored request for C adds nothing.
  EXPECT_EQ(e.scenes().load_count(), 2u);
}

TEST_F(SceneTest, AnUndefinedSceneKeepsTheCurrentOne) {
  e.scenes().load_now("A");
  // The unknown name causes no exception. It is reported in the log, and the current scene keeps
  // its objects.
  e.scenes().load("Nowhere");
  e.step(kFrame);
  EXPECT_EQ(e.scenes().active_name(), "A");
  EXPECT_TRUE(e.log().contains("scene 'Nowhere' is not defined"));
  EXPECT_TRUE(e.find_by_name("a-obj"));
}

TEST_F(SceneTest, AKeptSubtreeSurvivesLoadsAndTheRestGoes) {
  e.scenes().load_now("A");
  eng::Obj keeper = e.create_object("keeper");
  eng::Obj child = e.create_object("kept-child", keeper);
  eng::Obj plain = e.create_object("plain");
  // Asked for on the child, but the mark goes to its root, so "keeper" survives the load as well.
  e.keep_across_scenes(child);  // marks the root
  e.scenes().load_now("C");
  EXPECT_TRUE(keeper);
  EXPECT_TRUE(child);
  EXPECT_FALSE(plain);
  EXPECT_FALSE(e.find_by_name("a-obj"));
  EXPECT_TRUE(e.find_by_name("c-obj"));
  // Detached from its kept root, an object stays in the kept set.
  child->set_parent({});
  e.scenes().load_now("A");
  EXPECT_TRUE(child);
}

TEST_F(SceneTest, SpawnIsTwoPhaseAndMessagesArriveBeforeStart) {
  e.scenes().load_now("C");
  e.step(kFrame);
  log.clear();
  eng::Obj parent = e.create_object("parent");
  parent->transform().set_position({10, 0, 0});
  // The position given is in world space: under a parent at x = 10 the object still reads x = 3,
  // not 13. on_created runs inside this call, which is why its entry comes before the message.
  eng::Obj p = eng::spawn(&kPopup, {3, 4, 0}, eng::Quat::euler_deg(0, 0, 90), parent);
  ASSERT_TRUE(p);
  // Sent before any step, so the message reaches a Popup that has been created but not started.
  eng::send(p, "SetLabel", std::string("hi"));
  e.step(kFrame);
  EXPECT_EQ(log, (std::vector<std::string>{"created value=7", "SetLabel hi", "start"}));
  EXPECT_EQ(p->parent(), parent);
  // Compared with a tolerance because the world position is worked out through the parent and may
  // be rounded.
  EXPECT_NEAR(p->transform().position().x, 3.0f, 1e-5f);
  EXPECT_NEAR(p->transform().position().y, 4.0f, 1e-5f);
  EXPECT_NEAR(p->transform().rotation().z_deg(), 90.0f, 1e-3f);
  EXPECT_EQ(p->transform().local_scale(), (eng::Vec3{2, 2, 1}));
  EXPECT_EQ(Popup::instance.object(), p);

  eng::Obj q = eng::spawn_in_place(&kPopup, parent);
  // Here the template's own position is taken as local to the parent and is not replaced by a
  // world position.
  EXPECT_EQ(q->transform().local_position(), (eng::Vec3{1, 2, 0}));
  EXPECT_EQ(q->children().size(), 1u);
}

TEST_F(SceneTest, PickingOutsideTheListSpawnsNothing) {
  const eng::TemplateList list = {&kPopup, nullptr};
  struct Case { int index; bool found; const char* line; };
  // A null entry inside the list and an index outside it both give null, but with different log
  // texts. The texts differ per case, so an earlier case cannot satisfy a later check.
  const Case cases[] = {{0, true, nullptr},
                        {1, false, "template 1 of the list is not set"},
                        {2, false, "template index 2 is outside a list of 2"},
                        {-1, false, "template index -1 is outside a list of 2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(eng::pick(list, c.index) != nullptr, c.found);
    if (c.line) {
      EXPECT_TRUE(e.log().contains(c.line));
    }
  }
  // Failures can be chained: pick gives null, spawn turns that into an empty handle, and sending
  // to the empty handle reaches 0 receivers.
  eng::Obj none = eng::spawn(eng::pick(list, 5), {}, {});
  EXPECT_FALSE(none);
  EXPECT_TRUE(e.log().contains("spawn: no template"));
  EXPECT_EQ(eng::send(none, "SetLabel", std::string("x")), 0);
}

TEST_F(SceneTest, FindingGoesByCreationOrderAndSkipsHiddenAndDestroyed) {
  eng::Obj a = e.create_object("x");
  eng::Obj b = e.create_object("x");
  eng::Obj c = e.create_object("y");
  for (eng::Obj o : {a, b, c}) o->set_tag("ENEMYMM");
  c->add<Popup>();
  b->add<Popup>();
  EXPECT_EQ(eng::find_by_name("x"), a);
  EXPECT_EQ(eng::find_with_tag("ENEMYMM"), (std::vector<eng::Obj>{a, b, c}));
  EXPECT_EQ(eng::find_first<Popup>()->obj(), c);  // c's Popup was made first
  a->set_active(false);
  // No step follows, so both the hiding and the destroy must show in finds at once.
  e.destroy(c);
  EXPECT_EQ(eng::find_by_name("x"), b);
  EXPECT_EQ(eng::find_with_tag("ENEMYMM"), (std::vector<eng::Obj>{b}));
  EXPECT_EQ(eng::find_first<Popup>()->obj(), b);
}

TEST_F(SceneTest, DelayedDestroyCountsGameTimeAndFiresWhileHidden) {
  struct Case { const char* name; float scale; bool hide; int frames_until_gone; };
  // 0.5 s of game time is 32 frames of 1/64 s at scale 1, and 16 at scale 2, where each frame
  // counts double.
  const Case cases[] = {{"scale 1", 1.0f, false, 32}, {"hidden meanwhile", 1.0f, true, 32}, {"scale 2", 2.0f, false, 16}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    e.time().set_scale(c.scale);
    e.step(kFrame);  // the scale applies from this frame
    eng::Obj o = e.create_object("doomed");
    e.destroy(o, 0.5f);
    // Hidden after the destroy was asked for: the countdown must not depend on the object being
    // active.
    if (c.hide) o->set_active(false);
    int frames = 0;
    // The cap turns a destroy that never comes into a failed comparison instead of an endless
    // loop.
    while (o && frames < 100) {
      e.step(kFrame);
      ++frames;
    }
    EXPECT_EQ(frames, c.frames_until_gone);
  }
}

TEST_F(SceneTest, DelayedDestroysAskedInAnyOrderEachGoInTheFrameTheirTimeComes) {
  // Asked for out of the order of their times, some objects twice and one destroyed by hand first:
  // each goes in the first frame whose clock reaches the earliest time asked for it, whatever else
  // is waiting. A frame is 1/64 s, so a delay of k/64 s ends after k frames.
  struct Case {
    const char* name;
    int asked_at;              ///< the frame the delays are asked for in
    std::vector<float> delays;
    int gone_after;            ///< frames from the start
  };
  const Case cases[] = {
      {"the latest", 0, {0.75f}, 48},
      {"an early one", 0, {0.125f}, 8},
      {"twice, the later first", 0, {0.5f, 0.25f}, 16},
      {"in between", 0, {0.375f}, 24},
      {"as early as another", 0, {0.125f}, 8},
      {"twice, the earlier first", 0, {0.0625f, 0.5f}, 4},
      {"asked for later", 10, {0.125f}, 18},
      {"asked for later, sooner than waiting ones", 10, {0.03125f}, 12},
  };
  std::vector<eng::Obj> objects;
  for (const Case& c : cases) objects.push_back(e.create_object(c.name));
  eng::Obj by_hand = e.create_object("destroyed by hand");
  e.destroy(by_hand, 0.25f);
  // The timed request remains for an object that is already gone. Its time comes at frame 16,
  // together with another case's, and must not disturb that one.
  e.destroy(by_hand);
  // -1 means still alive. Only the first frame in which a handle reads empty is recorded.
  std::vector<int> gone_after(objects.size(), -1);
  for (int frame = 0; frame < 100; ++frame) {
    // Requests are made before the step, so asked_at 10 means ten frames have passed. A delay of
    // 0.125 s adds 8, which gives 18.
    for (std::size_t i = 0; i < objects.size(); ++i)
      if (cases[i].asked_at == frame)
        for (const float d : cases[i].delays) e.destroy(objects[i], d);
    e.step(kFrame);
    for (std::size_t i = 0; i < objects.size(); ++i)
      if (!objects[i] && gone_after[i] < 0) gone_after[i] = frame + 1;
  }
  for (std::size_t i = 0; i < objects.size(); ++i) EXPECT_EQ(gone_after[i], cases[i].gone_after) << cases[i].name;
}

TEST_F(SceneTest, DestroyTakesTheSubtreeAndUnlinksFromTheParent) {
  eng::Obj p = e.create_object("p");
  eng::Obj c1 = e.create_object("c1", p);
  eng::Obj c2 = e.create_object("c2", p);
  eng::Obj gc = e.create_object("gc", c1);
  e.destroy(c1);
  // The handles to the object and to its grandchild turn empty at once, before any step.
  EXPECT_FALSE(c1);
  EXPECT_FALSE(gc);
  EXPECT_EQ(p->children(), (std::vector<eng::Obj>{c2}));
  e.step(kFrame);
  // Only "p" and "c2" are left; the count is taken after a step.
  EXPECT_EQ(e.objects().size(), 2u);
}

TEST(SceneStatics, AStaticInstanceFromAnEarlierEngineReadsEmpty) {
  std::vector<std::string> log;
  // The log is declared outside the engine's scope, so it is still valid when the teardown writes
  // the destroyed entry.
  g_log = &log;
  {
    eng::Engine e(eng::testing::config());
    e.create_object("o")->add<Popup>();
    EXPECT_TRUE(Popup::instance);
  }
  EXPECT_FALSE(Popup::instance);
  EXPECT_THROW(eng::current(), std::logic_error);
  // The log is local to this test, so the global pointer must not be left pointing at it.
  g_log = nullptr;
}

TEST(SceneStatics, OnlyOneEnginePerThread) {
  eng::Engine e(eng::testing::config());
  EXPECT_THROW(eng::Engine second(eng::testing::config()), std::logic_error);
  // The refused constructor must leave the first engine registered as the current one.
  EXPECT_EQ(&eng::current(), &e);
}

}  // namespace
