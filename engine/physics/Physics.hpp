#pragma once
// Physics: the trigger worlds and body integration, stepped by the engine at every fixed step of
// 0.02 s of game time (after on_fixed_step; no steps at time scale 0).
// Per step: bodies move (creation order); then overlaps are detected on the current world
// placements: a sweep along x over the shapes' bounding boxes picks the pairs whose boxes meet on x,
// and only those are tested, so a step costs about n log n in the colliders, not n squared. A
// collider's world shape is kept from step to step while its placement, offset and sizes stay. New pairs give on_trigger_enter, ended pairs on_trigger_exit, to every component of
// the lower-id collider's object (with the other), then of the other object, pairs ordered by
// (lower creation id, higher creation id). A pair whose object was destroyed or hidden in the
// meantime, also by an earlier event of the same step, raises nothing.

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/WorldShape.hpp"

namespace eng {

class Engine;
class SceneObject;

class Physics {
 public:
  explicit Physics(Engine& e) : e_(e) {}

  /// World gravity in units per second squared; usually (0, −9.81).
  Vec2 gravity{0, -9.81f};

  /// The collider under a world point (triggers included) on an active object: lowest creation id wins.
  Collider* point_query(Vec2 world, Dim d = Dim::Flat) const;

  /// One fixed step of `h` game seconds (the engine calls it).
  void step(float h);
  /// Forgets the contacts of `c`; their exit events come at the next step (called when it is switched
  /// off). The contacts go at the start of the next step, all at once: many colliders switched off
  /// in a frame cost one walk over the contacts, not one each.
  void drop_contacts(const Collider& c);
  /// Number of overlapping pairs currently known (those of colliders switched off not counted).
  std::size_t contact_count() const;

 private:
  using Key = std::pair<std::uint64_t, std::uint64_t>;  // creation ids, lower first
  struct Pair {
    Ref<Collider> a, b;
  };
  /// A known contact under its key.
  struct Touching {
    Key key;
    Pair pair;
    bool gone = false;  ///< dropped between steps, its exit owed: it leaves at this step's merge
  };
  /// An overlap found in this step.
  struct Overlap {
    Key key;
    Collider* a;
    Collider* b;
  };

  void deliver(const Pair& p, bool enter);
  /// Moves the contacts of the colliders switched off since the last step to the owed exits: in the
  /// order of the calls, each call's in key order.
  void settle_drops();
  /// The world shape of `c` now and its bounds, from its cache while that holds.
  static const Collider::ShapeCache& shape_of(Collider& c);
  /// True when the pair (i, j) of live_ can raise events: one world, a trigger, two objects.
  bool may_meet(std::size_t i, std::size_t j) const;
  /// Adds the pair (i, j) of live_ (i < j), one that may meet, to overlaps_ when the shapes overlap.
  void test_pair(std::size_t i, std::size_t j);
  /// What a step needs of a live collider, read from it once.
  struct Placed {
    WorldShape shape;
    Vec2 bounds{};  ///< the shape's upright bounding half-size, for a cheap first test
    std::uint64_t id = 0;
    bool volume = false;
    bool trigger = false;
    const SceneObject* object = nullptr;
  };
  /// An x interval of the sweep: the shape's bounding box widened by a hair, so that rounding never
  /// drops a pair whose boxes meet.
  struct Span {
    float lo = 0, hi = 0;
    float y_lo = 0, y_hi = 0;  ///< the same on y, for a first look before the colliders
    std::uint32_t index = 0;   ///< into live_
    bool trigger = false;
    bool volume = false;
    const SceneObject* object = nullptr;
  };

  Engine& e_;
  std::vector<Touching> contacts_;  // sorted by key: the order of the events
  std::vector<Pair> dropped_;       // exits owed to pairs forgotten between steps
  std::vector<Pair> owed_;          // room for the exits delivered at the start of a step
  std::vector<std::uint64_t> drops_;  // creation ids of colliders switched off, in call order
  // Working lists of a step, kept so that a step allocates nothing while the field stays the same.
  std::vector<Collider*> live_;
  std::vector<Placed> placed_;  ///< by index of live_
  std::vector<Overlap> overlaps_;
  std::vector<Touching> next_;
  std::vector<Span> spans_;          ///< the sweep's intervals, sorted by lo
  std::vector<Span> trigger_spans_;  ///< the triggers' among them, in the same order
  using Candidate = std::pair<std::uint32_t, std::uint32_t>;  ///< a pair (i < j) of live_
  std::vector<Candidate> candidates_, seconds_, ordered_;  ///< as found, by second index, in key order
  std::vector<std::size_t> firsts_;  ///< where each index starts in a counting pass
  std::vector<Pair> ended_, begun_;  ///< the step's events
  std::vector<Component*> receivers_;  ///< the receivers of one event
  std::vector<std::uint32_t> odd_;   ///< shapes the sweep cannot place (NaN or negative extent)
  /// The first call of drops_ for each id: open addressing on the id, 0 for a free slot (creation
  /// ids start at 1).
  std::vector<std::pair<std::uint64_t, std::size_t>> first_drop_;
  /// A contact dropped, with the first call that dropped one of its colliders.
  struct Gathered {
    std::size_t rank = 0;
    Pair pair;
  };
  std::vector<Gathered> gathered_;  ///< in key order
  std::vector<std::size_t> call_starts_;  ///< where each call's contacts start in the owed exits
  std::vector<std::uint64_t> keys_;  ///< the sweep's sort keys: ordered left end, then place
  std::vector<Span> sorted_;         ///< the spans in the sweep's order, before the swap
};

}  // namespace eng
