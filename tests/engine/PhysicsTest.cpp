// Trigger worlds and bodies, driven through Engine::step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/eng.hpp"
#include "engine/physics/Body2D.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CircleCollider.hpp"
#include "engine/physics/Contact.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/WorldShape.hpp"
#include "engine/testing/Frame.hpp"
#include "engine/testing/TestConfig.hpp"

namespace {

using eng::BoxCollider;
using eng::CircleCollider;
using eng::Dim;
using eng::Obj;
using eng::Vec2;
using eng::Vec3;

using eng::testing::kFrame;  // two frames hold at least one fixed step of 0.02 s

std::vector<std::string> g_events;

/// Writes "<self> enter <other>" / "<self> exit <other>".
class Recorder : public eng::Component {
 public:
  void on_trigger_enter(const eng::Contact& c) override { note("enter", c); }
  void on_trigger_exit(const eng::Contact& c) override { note("exit", c); }
  const char* label = "";

 private:
  void note(const char* what, const eng::Contact& c) {
    g_events.push_back(object().name() + label + " " + what + " " + (c.other ? c.other->name() : "?"));
  }
};

/// A projectile that removes itself at its first contact.
class OneHit : public eng::Component {
 public:
  void on_trigger_enter(const eng::Contact&) override { engine().destroy(obj()); }
};

/// Reads how many contacts the world knows whenever an exit reaches it.
class CountOnExit : public eng::Component {
 public:
  std::vector<std::size_t> seen;
  void on_trigger_exit(const eng::Contact&) override { seen.push_back(engine().physics().contact_count()); }
};

class Thrower : public eng::Component {
 public:
  void on_trigger_enter(const eng::Contact&) override { throw std::runtime_error("bad contact"); }
};

class Triggers : public ::testing::Test {
 protected:
  void SetUp() override { g_events.clear(); }

  Obj circle(const char* name, Vec3 at, bool trigger = true, float r = 0.5f, Dim d = Dim::Flat) {
    Obj o = e.create_object(name);
    o->transform().set_position(at);
    auto& c = o->add<CircleCollider>();
    c.radius = r;
    c.is_trigger = trigger;
    c.dim = d;
    o->add<Recorder>();
    return o;
  }
  void frames(int n = 2) { e.run_frames(n, kFrame); }
  std::vector<std::string> take() { return std::exchange(g_events, {}); }

  eng::Engine e{eng::testing::config()};
};

using Log = std::vector<std::string>;

TEST_F(Triggers, EnterOncePerOverlapAndAgainAfterLeaving) {
  Obj a = circle("a", {0, 0, 0});
  Obj b = circle("b", {0.6f, 0, 0}, false);
  frames();
  EXPECT_EQ(take(), (Log{"a enter b", "b enter a"}));
  frames(20);
  EXPECT_EQ(take(), Log{}) << "staying inside is no new contact";
  b->transform().set_position({5, 0, 0});
  frames();
  EXPECT_EQ(take(), (Log{"a exit b", "b exit a"}));
  b->transform().set_position({0.6f, 0, 0});
  frames();
  EXPECT_EQ(take(), (Log{"a enter b", "b enter a"}));
}

TEST_F(Triggers, ColliderSwitchedOffAndOnContactsEverythingInsideAnew) {
  Obj area = circle("area", {0, 0, 0}, true, 2.0f);
  circle("u1", {1, 0, 0}, false);
  circle("u2", {-1, 0, 0}, false);
  frames();
  EXPECT_EQ(take(), (Log{"area enter u1", "u1 enter area", "area enter u2", "u2 enter area"}));
  // Off and at once on again, within one frame: the next step meets both units again.
  auto* col = area->find<CircleCollider>();
  col->set_enabled(false);
  col->set_enabled(true);
  frames();
  EXPECT_EQ(take(), (Log{"area exit u1", "u1 exit area", "area exit u2", "u2 exit area", "area enter u1",
                         "u1 enter area", "area enter u2", "u2 enter area"}));
  col->set_enabled(false);
  frames();
  EXPECT_EQ(take(), (Log{"area exit u1", "u1 exit area", "area exit u2", "u2 exit area"}));
  frames(10);
  EXPECT_EQ(take(), Log{}) << "a switched-off collider meets nothing";
}

TEST_F(Triggers, NoEventsToDestroyedOrHiddenObjects) {
  struct Case {
    const char* name;
    void (*act)(Obj gone);
  };
  const Case cases[] = {
      {"destroyed", [](Obj o) { eng::destroy(o); }},
      {"hidden", [](Obj o) { o->set_active(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Obj a = circle("a", {0, 0, 0});
    Obj b = circle("b", {0.5f, 0, 0});
    c.act(b);
    frames(4);
    EXPECT_EQ(take(), Log{});
    e.destroy(a);
    if (b) e.destroy(b);
    frames();
    take();
  }
}

TEST_F(Triggers, ObjectDestroyedByAContactGetsNoSecondContactInTheSameStep) {
  // A projectile that removes itself at its first contact touches two units at once: it hits one.
  Obj shot = circle("shot", {0, 0, 0});
  shot->add<OneHit>();
  circle("u1", {0.5f, 0, 0}, false);
  circle("u2", {-0.5f, 0, 0}, false);
  frames();
  EXPECT_EQ(take(), (Log{"shot enter u1"}));
  EXPECT_FALSE(shot);
  frames(4);
  EXPECT_EQ(take(), Log{});
}

TEST_F(Triggers, NothingMovesOrMeetsAtTimeScaleZero) {
  circle("a", {0, 0, 0});
  circle("b", {0.5f, 0, 0});
  e.time().set_scale(0);
  frames(30);
  EXPECT_EQ(take(), Log{});
  e.time().set_scale(1);
  frames();
  EXPECT_EQ(take(), (Log{"a enter b", "b enter a"}));
}

TEST_F(Triggers, FlatAndVolumeWorldsNeverMeet) {
  circle("flat", {0, 0, 0}, true, 1, Dim::Flat);
  circle("vol1", {0, 0, 0}, true, 1, Dim::Volume);
  circle("vol2", {0.5f, 0, 0.5f}, false, 1, Dim::Volume);
  circle("far", {0, 0, 5}, false, 1, Dim::Volume);  // same x, y as the others, but deep behind
  frames();
  EXPECT_EQ(take(), (Log{"vol1 enter vol2", "vol2 enter vol1"}));
}

TEST_F(Triggers, EventsGoToEveryComponentInPairOrderAndSurviveAThrowingReceiver) {
  Obj a = circle("a", {0, 0, 0});
  a->add<Thrower>();
  a->add<Recorder>().label = "'";
  circle("b", {0.5f, 0, 0}, false);
  circle("c", {-0.5f, 0, 0}, false);
  Obj d = circle("d", {0, 0.5f, 0}, false);
  d->find<CircleCollider>()->set_enabled(false);  // not in the world at all
  frames();
  EXPECT_EQ(take(), (Log{"a enter b", "a' enter b", "b enter a", "a enter c", "a' enter c", "c enter a"}));
  EXPECT_EQ(e.log().count("Thrower on_trigger_enter: bad contact"), 2u);
}

TEST_F(Triggers, ReceiversOnAChildObjectHearNothing) {
  // Events go to the collider's own object only.
  Obj a = circle("a", {0, 0, 0});
  Obj child = e.create_object("child", a);
  child->add<Recorder>();
  circle("b", {0.5f, 0, 0});
  frames();
  EXPECT_EQ(take(), (Log{"a enter b", "b enter a"}));
}

TEST_F(Triggers, CollidersSwitchedOffInOneFrameOweTheirExitsInTheOrderOfTheCalls) {
  // Two areas over each other and over a unit: the pair of the two goes with the area switched off first.
  Obj a = circle("a", {0, 0, 0}, true, 2.0f);
  Obj b = circle("b", {0.5f, 0, 0}, true, 2.0f);
  circle("u", {1, 0, 0}, false);
  frames();
  take();
  EXPECT_EQ(e.physics().contact_count(), 3u);
  b->find<CircleCollider>()->set_enabled(false);
  EXPECT_EQ(e.physics().contact_count(), 1u) << "switched off, the pairs are forgotten at once";
  a->find<CircleCollider>()->set_enabled(false);
  EXPECT_EQ(e.physics().contact_count(), 0u);
  frames();
  EXPECT_EQ(take(), (Log{"a exit b", "b exit a", "b exit u", "u exit b", "a exit u", "u exit a"}));
}

TEST_F(Triggers, ManyCollidersSwitchedOffInOneFrameOweTheirExitsByTheirFirstCall) {
  // Forty areas over one another and over two units. Thirty are switched off in a shuffled order,
  // two of them twice (on again in between), and one is switched on again at the end: the exits
  // come call by call (a collider's first call counts), each call's in the order of the pairs'
  // creation ids, while the contacts left are known; then the one on again meets what is on anew.
  constexpr int kAreas = 40, kOff = 30;
  const int kUnitU = kAreas, kUnitV = kAreas + 1;  // the units' places in the creation order
  std::vector<Obj> all;
  for (int i = 0; i < kAreas; ++i) {
    const std::string name = "a" + std::to_string(i);
    all.push_back(circle(name.c_str(), {0.01f * static_cast<float>(i), 0, 0}, true, 2.0f));
  }
  all.push_back(circle("u", {1, 0, 0}, false));
  all.push_back(circle("v", {-1, 0, 0}, false));
  auto& counter = all[static_cast<std::size_t>(kUnitU)]->add<CountOnExit>();
  frames();
  take();
  std::vector<int> calls;
  for (int k = 0; k < kOff; ++k) calls.push_back((k * 17) % kAreas);
  calls.insert(calls.begin() + 5, calls[12]);  // called before its turn: the earlier call counts
  calls.push_back(calls[3]);
  constexpr int kNever = 1 << 20;
  std::vector<int> first_call(all.size(), kNever);
  for (std::size_t k = 0; k < calls.size(); ++k) {
    const auto a = static_cast<std::size_t>(calls[k]);
    auto* col = all[a]->find<CircleCollider>();
    if (!col->enabled()) col->set_enabled(true);
    col->set_enabled(false);
    first_call[a] = std::min(first_call[a], static_cast<int>(k));
  }
  const int again = calls[7];
  all[static_cast<std::size_t>(again)]->find<CircleCollider>()->set_enabled(true);

  // Every pair meets but the two units'; a pair (x, y) with x < y is in that order.
  const int n = static_cast<int>(all.size());
  const auto first = [&](int i) { return first_call[static_cast<std::size_t>(i)]; };
  const auto name = [&](int i) { return all[static_cast<std::size_t>(i)]->name(); };
  const auto each_pair = [&](auto f) {
    for (int x = 0; x < n; ++x)
      for (int y = x + 1; y < n; ++y)
        if (!(x == kUnitU && y == kUnitV)) f(x, y);
  };
  const auto note = [&](Log& log, int x, int y, const char* what) {
    log.push_back(name(x) + " " + what + " " + name(y));
    log.push_back(name(y) + " " + what + " " + name(x));
  };
  Log expected;
  for (int k = 0; k < static_cast<int>(calls.size()); ++k)
    each_pair([&](int x, int y) {
      if (std::min(first(x), first(y)) == k) note(expected, x, y, "exit");
    });
  std::size_t left = 0;
  each_pair([&](int x, int y) { left += first(x) == kNever && first(y) == kNever ? 1 : 0; });
  const auto on = [&](int i) { return i == again || first(i) == kNever; };
  each_pair([&](int x, int y) {
    if ((x == again || y == again) && on(x) && on(y)) note(expected, x, y, "enter");
  });
  EXPECT_EQ(e.physics().contact_count(), left);
  frames();
  EXPECT_EQ(take(), expected);
  EXPECT_EQ(counter.seen, std::vector<std::size_t>(static_cast<std::size_t>(kOff), left))
      << "each exit of a switched-off area finds only the contacts left";
  EXPECT_EQ(e.physics().contact_count(), left + 2 + (kAreas - kOff));
}

TEST_F(Triggers, AShapeFollowsEveryChangeOfItsPlacementAndSizes) {
  // "t", a tall thin box at the origin under a parent and a grandparent, is out of reach of "u" at
  // (3, 0); each change brings it within reach, and the next step must see it although t's own
  // transform may not have changed.
  struct Case {
    const char* name;
    void (*act)(Obj grand, Obj parent, Obj other_parent, Obj t);
  };
  const Case cases[] = {
      {"the parent moved", [](Obj, Obj p, Obj, Obj) { p->transform().set_position({2.5f, 0, 0}); }},
      {"the grandparent moved", [](Obj g, Obj, Obj, Obj) { g->transform().set_position({2.5f, 0, 0}); }},
      {"the parent scaled", [](Obj, Obj p, Obj, Obj) { p->transform().set_local_scale({30, 1, 1}); }},
      {"the parent turned", [](Obj, Obj p, Obj, Obj) { p->transform().set_local_rotation(eng::Quat::euler_deg(0, 0, 90)); }},
      {"moved under another parent", [](Obj, Obj, Obj q, Obj t) { t->set_parent(q, false); }},
      {"the offset moved", [](Obj, Obj, Obj, Obj t) { t->find<BoxCollider>()->offset = {2.5f, 0}; }},
      {"the box grew", [](Obj, Obj, Obj, Obj t) { t->find<BoxCollider>()->size = {6, 6}; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Obj grand = e.create_object("grand");
    Obj parent = e.create_object("parent", grand);
    Obj other = e.create_object("other");
    other->transform().set_position({2.5f, 0, 0});
    Obj t = e.create_object("t", parent);
    auto& box = t->add<BoxCollider>();
    box.size = {0.2f, 6};
    box.is_trigger = true;
    t->add<Recorder>();
    Obj u = circle("u", {3, 0, 0}, false);
    frames();
    EXPECT_EQ(take(), Log{}) << "out of reach at first";
    c.act(grand, parent, other, t);
    frames();
    EXPECT_EQ(take(), (Log{"t enter u", "u enter t"}));
    for (Obj o : {grand, other, u}) e.destroy(o);
    frames();
    take();
  }
}

TEST_F(Triggers, EventsOnACrowdedFieldAreThoseOfATestOfEveryPair) {
  // Circles and turned boxes of both worlds, triggers or not, some under a scaled and turned
  // parent, moved about for a few rounds: every round's events must be what testing every pair
  // with the exact shapes gives, in the order of the pairs' creation ids.
  constexpr int kColliders = 160;
  constexpr int kRounds = 6;
  eng::Random& rng = e.random();
  Obj holder = e.create_object("holder");
  holder->transform().set_position({1, 0.5f, 0});
  holder->transform().set_local_rotation(eng::Quat::euler_deg(0, 0, 30));
  holder->transform().set_local_scale({1.5f, -1.5f, 1});
  std::vector<Obj> objects;
  std::vector<eng::Collider*> colliders;
  for (int i = 0; i < kColliders; ++i) {
    Obj o = e.create_object("c" + std::to_string(i), i % 7 == 0 ? holder : Obj{});
    o->transform().set_local_position({rng.range(-12.0f, 12.0f), rng.range(-3.0f, 3.0f), rng.range(-1.0f, 1.0f)});
    o->transform().set_local_rotation(eng::Quat::euler_deg(0, 0, rng.range(0.0f, 360.0f)));
    eng::Collider* col = nullptr;
    if (rng.range(0, 2) == 0) {
      auto& circle = o->add<CircleCollider>();
      circle.radius = rng.range(0.1f, 0.8f);
      col = &circle;
    } else {
      auto& box = o->add<BoxCollider>();
      box.size = {rng.range(0.1f, 2.5f), rng.range(0.1f, 1.0f)};
      col = &box;
    }
    col->is_trigger = rng.range(0, 10) < 7;
    col->dim = rng.range(0, 5) == 0 ? Dim::Volume : Dim::Flat;
    o->add<Recorder>();
    objects.push_back(o);
    colliders.push_back(col);
  }
  std::vector<std::pair<int, int>> before;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    std::vector<std::pair<int, int>> now;
    for (int i = 0; i < kColliders; ++i)
      for (int j = i + 1; j < kColliders; ++j) {
        const eng::Collider& a = *colliders[static_cast<std::size_t>(i)];
        const eng::Collider& b = *colliders[static_cast<std::size_t>(j)];
        if (a.dim != b.dim || (!a.is_trigger && !b.is_trigger)) continue;
        if (eng::WorldShape::overlap(eng::WorldShape::of(a), eng::WorldShape::of(b), a.dim == Dim::Volume))
          now.emplace_back(i, j);
      }
    Log expected;
    const auto name = [](int i) { return "c" + std::to_string(i); };
    for (const auto& p : before)
      if (std::find(now.begin(), now.end(), p) == now.end()) {
        expected.push_back(name(p.first) + " exit " + name(p.second));
        expected.push_back(name(p.second) + " exit " + name(p.first));
      }
    for (const auto& p : now)
      if (std::find(before.begin(), before.end(), p) == before.end()) {
        expected.push_back(name(p.first) + " enter " + name(p.second));
        expected.push_back(name(p.second) + " enter " + name(p.first));
      }
    frames();
    EXPECT_EQ(take(), expected);
    EXPECT_GT(now.size(), 20u) << "a field crowded enough to matter";
    before = now;
    // A third of them move before the next round; the holder turns, carrying its children.
    for (int i = 0; i < kColliders; i += 3) {
      Vec3 p = objects[static_cast<std::size_t>(i)]->transform().local_position();
      p.x += rng.range(-1.0f, 1.0f);
      objects[static_cast<std::size_t>(i)]->transform().set_local_position(p);
    }
    holder->transform().set_local_rotation(eng::Quat::euler_deg(0, 0, 30.0f + 7.0f * static_cast<float>(round + 1)));
  }
}

TEST(WorldShape, OverlapTable) {
  eng::Engine e(eng::testing::config());
  struct Case {
    const char* name;
    bool box_a;
    Vec3 pos_a;
    float rot_a;
    Vec3 scale_a;
    bool box_b;
    Vec3 pos_b;
    float rot_b;
    bool volume;
    bool overlap;
  };
  // Circles have radius 0.5, boxes size 1 × 1 (depth 1), before scaling.
  const Case cases[] = {
      {"circles apart", false, {0, 0, 0}, 0, {1, 1, 1}, false, {1.01f, 0, 0}, 0, false, false},
      {"circles just touching do not overlap", false, {0, 0, 0}, 0, {1, 1, 1}, false, {1, 0, 0}, 0, false, false},
      {"circles overlap", false, {0, 0, 0}, 0, {1, 1, 1}, false, {0.99f, 0, 0}, 0, false, true},
      {"scaled circle reaches", false, {0, 0, 0}, 0, {3, 1, 1}, false, {1.9f, 0, 0}, 0, false, true},
      {"mirrored scale counts by size", false, {0, 0, 0}, 0, {-3, 1, 1}, false, {1.9f, 0, 0}, 0, false, true},
      {"box and circle at the corner", true, {0, 0, 0}, 0, {1, 1, 1}, false, {0.9f, 0.9f, 0}, 0, false, false},
      {"turned box still misses the circle", true, {0, 0, 0}, 45, {1, 1, 1}, false, {0.9f, 0.9f, 0}, 0, false, false},
      {"turned box corner meets circle", true, {0, 0, 0}, 45, {1, 1, 1}, false, {1.1f, 0, 0}, 0, false, true},
      {"boxes side by side", true, {0, 0, 0}, 0, {1, 1, 1}, true, {1.01f, 0, 0}, 0, false, false},
      {"turned box meets box", true, {0, 0, 0}, 45, {1, 1, 1}, true, {1.15f, 0, 0}, 0, false, true},
      {"wide box", true, {0, 0, 0}, 0, {4, 1, 1}, true, {2.4f, 0, 0}, 0, false, true},
      {"flat world ignores depth", false, {0, 0, 0}, 0, {1, 1, 1}, false, {0.5f, 0, 9}, 0, false, true},
      {"volume world: spheres apart in depth", false, {0, 0, 0}, 0, {1, 1, 1}, false, {0.5f, 0, 0.9f}, 0, true, false},
      {"volume world: boxes apart in depth", true, {0, 0, 0}, 0, {1, 1, 1}, true, {0, 0, 1.01f}, 0, true, false},
      {"volume world: box and sphere", true, {0, 0, 0}, 0, {1, 1, 1}, false, {0, 0, 0.9f}, 0, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Obj a = e.create_object("a"), b = e.create_object("b");
    a->transform().set_position(c.pos_a);
    a->transform().set_local_rotation(eng::Quat::euler_deg(0, 0, c.rot_a));
    a->transform().set_local_scale(c.scale_a);
    b->transform().set_position(c.pos_b);
    b->transform().set_local_rotation(eng::Quat::euler_deg(0, 0, c.rot_b));
    eng::Collider& ca = c.box_a ? static_cast<eng::Collider&>(a->add<BoxCollider>()) : a->add<CircleCollider>();
    eng::Collider& cb = c.box_b ? static_cast<eng::Collider&>(b->add<BoxCollider>()) : b->add<CircleCollider>();
    const auto sa = eng::WorldShape::of(ca), sb = eng::WorldShape::of(cb);
    EXPECT_EQ(eng::WorldShape::overlap(sa, sb, c.volume), c.overlap);
    EXPECT_EQ(eng::WorldShape::overlap(sb, sa, c.volume), c.overlap) << "symmetric";
    // The trigger world first skips pairs whose upright bounding boxes are apart: shapes that overlap
    // never are.
    const Vec2 ba = sa.bounds(), bb = sb.bounds();
    const bool boxes_meet = std::fabs(sa.centre.x - sb.centre.x) <= ba.x + bb.x &&
                            std::fabs(sa.centre.y - sb.centre.y) <= ba.y + bb.y;
    if (c.overlap) {
      EXPECT_TRUE(boxes_meet);
    }
    if (c.box_a && c.rot_a == 45) {
      EXPECT_NEAR(ba.x, std::sqrt(0.5f), 1e-3f);  // a turned box reaches further
    }
    e.destroy(a);
    e.destroy(b);
  }
}

TEST(Physics, PointQueryFindsTheLowestIdUnderThePoint) {
  eng::Engine e(eng::testing::config());
  Obj back = e.create_object("back");
  back->add<BoxCollider>().size = {10, 10};
  Obj coin = e.create_object("coin");
  coin->transform().set_position({2, 1, 0});
  auto& coin_col = coin->add<CircleCollider>();
  coin_col.is_trigger = true;
  Obj hidden = e.create_object("hidden");
  hidden->add<CircleCollider>().radius = 100;
  Obj deep = e.create_object("deep");
  deep->add<CircleCollider>().dim = Dim::Volume;

  struct Case {
    Vec2 at;
    Dim dim;
    const char* found;
  };
  e.destroy(back);
  hidden->set_active(false);
  const Case cases[] = {
      {{2, 1.5f}, Dim::Flat, "coin"},  // on the edge counts
      {{2, 1.51f}, Dim::Flat, ""},
      {{0, 0}, Dim::Flat, ""},          // the back is destroyed, the big one hidden
      {{0, 0}, Dim::Volume, "deep"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.found);
    eng::Collider* hit = e.physics().point_query(c.at, c.dim);
    EXPECT_EQ(hit ? hit->object().name() : std::string(), c.found);
  }
  Obj front = e.create_object("front");
  front->transform().set_position({2, 1, 0});
  front->add<CircleCollider>();
  EXPECT_EQ(e.physics().point_query({2, 1})->object().name(), "coin") << "the older collider wins";
}

/// In its frame hook: switches `target` on, then notes the collider under the origin.
class SwitchOnAndTap : public eng::Component {
 public:
  eng::Collider* target = nullptr;
  eng::Collider* hit = nullptr;
  void on_frame() override {
    target->set_enabled(true);
    hit = engine().physics().point_query({0, 0});
  }
};

TEST(Physics, ATapInMidFrameSeesCollidersSwitchedOnEarlierInIt) {
  eng::Engine e(eng::testing::config());
  auto& col = e.create_object("chest")->add<CircleCollider>();
  col.set_enabled(false);
  auto& tap = e.create_object("tap")->add<SwitchOnAndTap>();
  tap.target = &col;
  EXPECT_EQ(e.physics().point_query({0, 0}), nullptr);
  e.step(kFrame);  // its component starts and its hook runs in this frame
  EXPECT_EQ(tap.hit, &col);
}

TEST(Body2D, ForcesImpulsesGravityAndBodyTypes) {
  // One frame of 0.02 s game time is exactly one fixed step.
  constexpr float kStep = 0.02f;
  struct Case {
    const char* name;
    eng::BodyType type;
    float mass, gravity_scale;
    Vec2 start_velocity;
    Vec2 force;
    eng::ForceMode mode;
    Vec2 velocity_after;
  };
  const Case cases[] = {
      {"continuous force for one step", eng::BodyType::Dynamic, 2, 0, {}, {300, 0}, eng::ForceMode::Continuous,
       {300.0f / 2 * kStep, 0}},
      {"impulse", eng::BodyType::Dynamic, 2, 0, {}, {300, 0}, eng::ForceMode::Impulse, {150, 0}},
      {"gravity", eng::BodyType::Dynamic, 1, 2, {}, {}, eng::ForceMode::Continuous, {0, -9.81f * 2 * kStep}},
      {"kinematic keeps velocity, ignores force and gravity", eng::BodyType::Kinematic, 1, 1, {1, 0}, {300, 0},
       eng::ForceMode::Continuous, {1, 0}},
      {"static never moves", eng::BodyType::Static, 1, 1, {1, 0}, {300, 0}, eng::ForceMode::Impulse, {1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::Engine e(eng::testing::config());
    Obj o = e.create_object("unit");
    auto& body = o->add<eng::Body2D>();
    body.type = c.type;
    body.mass = c.mass;
    body.gravity_scale = c.gravity_scale;
    body.velocity = c.start_velocity;
    body.add_force(c.force, c.mode);
    e.step(kStep);
    EXPECT_NEAR(body.velocity.x, c.velocity_after.x, 1e-4f);
    EXPECT_NEAR(body.velocity.y, c.velocity_after.y, 1e-4f);
    const Vec3 p = o->transform().position();
    if (c.type == eng::BodyType::Static) {
      EXPECT_EQ(p, (Vec3{0, 0, 0}));
    } else {
      EXPECT_NEAR(p.x, c.velocity_after.x * kStep, 1e-4f);
      EXPECT_NEAR(p.y, c.velocity_after.y * kStep, 1e-4f);
    }
    e.step(kStep);
    if (c.mode == eng::ForceMode::Continuous && c.type == eng::BodyType::Dynamic && c.gravity_scale == 0) {
      EXPECT_NEAR(body.velocity.x, c.velocity_after.x, 1e-4f) << "a continuous force lasts one step";
    }
  }
}

TEST(Body2D, SleepHoldsTheBodyUntilAForceWakesIt) {
  eng::Engine e(eng::testing::config());
  Obj o = e.create_object("unit");
  auto& body = o->add<eng::Body2D>();
  e.run_frames(10, kFrame);
  ASSERT_LT(body.velocity.y, 0);
  body.sleep();
  const Vec3 held = o->transform().position();
  e.run_frames(10, kFrame);
  EXPECT_EQ(body.velocity, (Vec2{0, 0}));
  EXPECT_EQ(o->transform().position(), held);
  body.add_force({0, 100});
  e.step(0.02f);
  EXPECT_FALSE(body.sleeping());
  EXPECT_NEAR(body.velocity.y, (100.0f - 9.81f) * 0.02f, 1e-4f);
}

TEST(Body2D, FallsBySecondsOfGameTimeNotByFrames) {
  // One second of game time at 1/64 s frames is 50 fixed steps; at time scale 0.5 it takes two seconds.
  for (float scale : {1.0f, 0.5f}) {
    SCOPED_TRACE(scale);
    eng::Engine e(eng::testing::config());
    e.time().set_scale(scale);
    Obj o = e.create_object("unit");
    auto& body = o->add<eng::Body2D>();
    e.run_frames(static_cast<int>(64 / scale), kFrame);
    EXPECT_NEAR(body.velocity.y, -9.81f, 1e-3f);
  }
}

}  // namespace
