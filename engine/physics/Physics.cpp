#include "engine/physics/Physics.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <bit>

#include "engine/core/Engine.hpp"
#include "engine/physics/Body2D.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CircleCollider.hpp"
#include "engine/physics/Contact.hpp"
#include "engine/physics/WorldShape.hpp"

namespace eng {
namespace {

// A collider takes part while it, its object and every ancestor are alive, enabled and active.
bool takes_part(const Collider* c) {
  return c && c->alive() && c->enabled() && c->object().active_in_tree();
}

// An event may reach an object while it exists and is active (its collider may be switched off:
// an exit still reaches the object of a collider switched off).
bool reachable(const Collider* c) { return c && c->alive() && c->object().active_in_tree(); }

}  // namespace

Collider* Physics::point_query(Vec2 world, Dim d) const {
  // first_live, not the step's snapshot: a tap handled in the middle of a frame sees colliders
  // switched on earlier in that frame.
  return e_.first_live<Collider>([&](const Collider& col) { return col.dim == d && col.contains(world); });
}

void Physics::drop_contacts(const Collider& c) { drops_.push_back(c.creation_id()); }

std::size_t Physics::contact_count() const {
  std::size_t n = 0;
  for (const Touching& t : contacts_) {
    if (t.gone) continue;
    const bool dropped = std::any_of(drops_.begin(), drops_.end(), [&](std::uint64_t id) {
      return t.key.first == id || t.key.second == id;
    });
    if (!dropped) ++n;
  }
  return n;
}

void Physics::settle_drops() {
  if (drops_.empty()) return;
  // Each id with its first call; a contact of two colliders switched off goes with the earlier call.
  const std::size_t calls = drops_.size();
  std::size_t size = 16;
  while (size < 2 * calls) size *= 2;
  first_drop_.assign(size, {0, 0});
  const std::size_t mask = size - 1;
  const auto slot = [mask](std::uint64_t id) {
    return static_cast<std::size_t>((id * 0x9E3779B97F4A7C15ull) >> 32) & mask;
  };
  for (std::size_t k = 0; k < calls; ++k) {
    const std::uint64_t id = drops_[k];
    std::size_t i = slot(id);
    while (first_drop_[i].first != 0 && first_drop_[i].first != id) i = (i + 1) & mask;
    if (first_drop_[i].first == 0) first_drop_[i] = {id, k};
  }
  drops_.clear();
  constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  const auto rank_of = [&](std::uint64_t id) {
    std::size_t i = slot(id);
    while (first_drop_[i].first != 0) {
      if (first_drop_[i].first == id) return first_drop_[i].second;
      i = (i + 1) & mask;
    }
    return kNone;
  };
  // The dropped contacts stay in their places, marked: the merge of the step skips them.
  gathered_.clear();
  for (Touching& t : contacts_) {
    const std::size_t rank = std::min(rank_of(t.key.first), rank_of(t.key.second));
    if (rank == kNone) continue;
    gathered_.push_back({rank, std::move(t.pair)});
    t.gone = true;
  }
  // Gathered in key order: counted out by call, each call's keep that order.
  call_starts_.assign(calls + 1, 0);
  for (const Gathered& g : gathered_) ++call_starts_[g.rank + 1];
  for (std::size_t k = 1; k < call_starts_.size(); ++k) call_starts_[k] += call_starts_[k - 1];
  const std::size_t base = dropped_.size();
  dropped_.resize(base + gathered_.size());
  for (Gathered& g : gathered_) dropped_[base + call_starts_[g.rank]++] = std::move(g.pair);
  gathered_.clear();
}

const Collider::ShapeCache& Physics::shape_of(Collider& c) {
  // Bit for bit: a size that reads the same but differs in its bits (a NaN, -0) makes a new shape.
  const auto bits = [](float v) { return std::bit_cast<std::uint32_t>(v); };
  const auto same2 = [&](Vec2 a, Vec2 b) { return bits(a.x) == bits(b.x) && bits(a.y) == bits(b.y); };
  const auto same3 = [&](const std::array<float, 3>& a, const std::array<float, 3>& b) {
    return bits(a[0]) == bits(b[0]) && bits(a[1]) == bits(b[1]) && bits(a[2]) == bits(b[2]);
  };
  Collider::ShapeCache& k = c.cache_;
  const std::uint64_t placement = c.object().transform().placement_stamp();
  // The engine's own shapes without the virtual call: this runs for every collider at every step.
  using Form = Collider::Form;
  const std::array<float, 3> sizes =
      c.form_ == Form::Circle ? static_cast<const CircleCollider&>(c).CircleCollider::sizes()
      : c.form_ == Form::Box  ? static_cast<const BoxCollider&>(c).BoxCollider::sizes()
                              : c.sizes();
  if (!k.made || k.placement != placement || !same2(k.offset, c.offset) || !same3(k.sizes, sizes)) {
    k.shape = WorldShape::of(c);
    k.bounds = k.shape.bounds();
    k.made = true;
    k.placement = placement;
    k.offset = c.offset;
    k.sizes = sizes;
  }
  return k;
}

bool Physics::may_meet(std::size_t i, std::size_t j) const {
  const Placed& a = placed_[i];
  const Placed& b = placed_[j];
  return a.volume == b.volume && (a.trigger || b.trigger) && a.object != b.object;
}

void Physics::test_pair(std::size_t i, std::size_t j) {
  const Placed& a = placed_[i];
  const Placed& b = placed_[j];
  // Bounding boxes apart: no overlap, without the exact test.
  if (std::fabs(a.shape.centre.x - b.shape.centre.x) > a.bounds.x + b.bounds.x ||
      std::fabs(a.shape.centre.y - b.shape.centre.y) > a.bounds.y + b.bounds.y)
    return;
  if (!WorldShape::overlap(a.shape, b.shape, a.volume)) return;
  overlaps_.push_back({Key{a.id, b.id}, live_[i], live_[j]});
}

void Physics::deliver(const Pair& p, bool enter) {
  Collider* ca = p.a.get();
  Collider* cb = p.b.get();
  const auto call = [&](Collider* self, Collider* other) {
    if (!reachable(self) || !reachable(other)) return;
    // A snapshot: a receiver that adds components does not call the new ones now. The kept list
    // is taken for the call, as a receiver may switch a collider off but never deliver again.
    // Plain pointers: components are freed only at the frame's end, never inside a step, so one
    // destroyed by an earlier receiver still reads as not alive.
    std::vector<Component*> receivers = std::move(receivers_);
    receivers.clear();
    for (const auto& comp : self->object().components())
      if (comp->alive()) receivers.push_back(comp.get());
    const Contact contact{other->obj(), other};
    for (Component* comp : receivers) {
      if (!comp->alive() || !reachable(self) || !reachable(other)) break;
      if (enter) {
        e_.guard(comp, "on_trigger_enter", [&] { comp->on_trigger_enter(contact); });
      } else {
        e_.guard(comp, "on_trigger_exit", [&] { comp->on_trigger_exit(contact); });
      }
    }
    receivers.clear();
    receivers_ = std::move(receivers);
  };
  call(ca, cb);
  call(cb, ca);
}

void Physics::step(float h) {
  const std::vector<Body2D*>& bodies = e_.live_components<Body2D>();
  // A world with nothing in it and nothing owed has nothing to do.
  if (bodies.empty() && e_.live_components<Collider>().empty() && contacts_.empty() && drops_.empty() &&
      dropped_.empty())
    return;
  for (Body2D* body : bodies)
    if (body->alive() && body->enabled() && body->object().active_in_tree()) body->integrate(gravity, h);

  // Exits owed by colliders switched off since the last step come first.
  settle_drops();
  // The owed list and the kept one trade places, so both keep their room from step to step; exits
  // owed by colliders switched off during these events go into the kept one, for the next step.
  std::vector<Pair> owed = std::move(owed_);
  owed.clear();
  owed.swap(dropped_);
  for (const Pair& p : owed) deliver(p, false);
  owed.clear();
  owed_ = std::move(owed);

  // Current overlaps, keyed by (lower id, higher id) and sorted, which is the order of the events.
  // The live list comes in creation order, so of a pair (i, j) with i < j the first has the lower id.
  live_.clear();
  for (Collider* c : e_.live_components<Collider>())
    if (takes_part(c)) live_.push_back(c);
  // Sized once and written in place: a step's lists are as long as the live colliders.
  const std::size_t n = live_.size();
  placed_.resize(n);
  spans_.resize(n);
  std::size_t placed_count = 0;
  odd_.clear();
  for (std::size_t i = 0; i < n; ++i) {
    const Collider& c = *live_[i];
    const Collider::ShapeCache& made = shape_of(*live_[i]);
    Placed& p = placed_[i];
    p.shape = made.shape;
    p.bounds = made.bounds;
    p.id = c.creation_id();
    p.volume = c.dim == Dim::Volume;
    p.trigger = c.is_trigger;
    p.object = &c.object();
    const WorldShape& shape = p.shape;
    const Vec2 b = p.bounds;
    // Far wider than the rounding of the sums below and of the boxes' own test.
    const float hair_x = (std::fabs(shape.centre.x) + b.x) * 1e-6f;
    const float hair_y = (std::fabs(shape.centre.y) + b.y) * 1e-6f;
    Span& span = spans_[placed_count];
    span.lo = shape.centre.x - b.x - hair_x;
    span.hi = shape.centre.x + b.x + hair_x;
    span.y_lo = shape.centre.y - b.y - hair_y;
    span.y_hi = shape.centre.y + b.y + hair_y;
    span.index = static_cast<std::uint32_t>(i);
    span.trigger = p.trigger;
    span.volume = p.volume;
    span.object = p.object;
    const bool placed = b.x >= 0 && b.y >= 0 && !std::isnan(span.lo) && !std::isnan(span.hi) &&
                        !std::isnan(span.y_lo) && !std::isnan(span.y_hi);
    if (placed) {
      ++placed_count;
    } else {
      odd_.push_back(span.index);
    }
  }
  spans_.resize(placed_count);
  // The sweep: spans in order of their left ends; each meets those that start before it ends. Only
  // pairs with a trigger can raise events, so a trigger looks at every span after it and a solid
  // collider only at the triggers after it (a second list, in the same order). Pairs of two worlds
  // or of one object, or whose boxes are apart on y, go at once, without the colliders.
  // Sorted as whole numbers: each left end's bits turned so that they order as the floats do (no NaN
  // comes here), above the span's place, which breaks ties.
  keys_.resize(placed_count);
  for (std::size_t k = 0; k < placed_count; ++k) {
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(spans_[k].lo);
    const std::uint32_t ordered = (bits & 0x80000000u) != 0 ? ~bits : bits | 0x80000000u;
    keys_[k] = static_cast<std::uint64_t>(ordered) << 32 | k;
  }
  std::sort(keys_.begin(), keys_.end());
  sorted_.resize(placed_count);
  for (std::size_t k = 0; k < placed_count; ++k) sorted_[k] = spans_[static_cast<std::uint32_t>(keys_[k])];
  spans_.swap(sorted_);
  trigger_spans_.resize(placed_count);
  std::size_t triggers = 0;
  for (const Span& s : spans_)
    if (s.trigger) trigger_spans_[triggers++] = s;
  trigger_spans_.resize(triggers);
  candidates_.clear();
  const auto meet = [this](const Span& s, const Span& t) {
    if (s.volume != t.volume || s.object == t.object) return;
    if (t.y_lo > s.y_hi || s.y_lo > t.y_hi) return;
    candidates_.emplace_back(std::min(s.index, t.index), std::max(s.index, t.index));
  };
  std::size_t triggers_before = 0;  // triggers at or before the span now looked at
  for (std::size_t k = 0; k < spans_.size(); ++k) {
    const Span& s = spans_[k];
    if (s.trigger) {
      ++triggers_before;
      for (std::size_t m = k + 1; m < spans_.size() && spans_[m].lo <= s.hi; ++m) meet(s, spans_[m]);
    } else {
      for (std::size_t m = triggers_before; m < trigger_spans_.size() && trigger_spans_[m].lo <= s.hi; ++m)
        meet(s, trigger_spans_[m]);
    }
  }
  // The few the sweep cannot place meet everyone of their world the way every pair once did.
  const auto meet_odd = [this](std::uint32_t i, std::uint32_t j) {
    if (may_meet(i, j)) candidates_.emplace_back(std::min(i, j), std::max(i, j));
  };
  for (std::size_t k = 0; k < odd_.size(); ++k) {
    const std::uint32_t i = odd_[k];
    for (const Span& s : spans_) meet_odd(i, s.index);
    for (std::size_t m = k + 1; m < odd_.size(); ++m) meet_odd(i, odd_[m]);
  }
  // Into key order by two counting passes, on the second index and then, keeping that order within
  // each, on the first, so the overlaps come out sorted.
  const auto count_out = [this](const std::vector<Candidate>& from, std::vector<Candidate>& to, auto index) {
    firsts_.assign(live_.size() + 1, 0);
    for (const Candidate& c : from) ++firsts_[index(c) + 1];
    for (std::size_t i = 1; i < firsts_.size(); ++i) firsts_[i] += firsts_[i - 1];
    to.resize(from.size());
    for (const Candidate& c : from) to[firsts_[index(c)]++] = c;
  };
  count_out(candidates_, seconds_, [](const Candidate& c) { return c.second; });
  count_out(seconds_, ordered_, [](const Candidate& c) { return c.first; });
  overlaps_.clear();
  for (const auto& [i, j] : ordered_) test_pair(i, j);

  // Both lists sorted: one walk finds the pairs that ended and begun; a lasting pair keeps its entry.
  // The event lists are the kept ones, taken for the step (a receiver cannot start another step).
  std::vector<Pair> ended = std::move(ended_), begun = std::move(begun_);
  ended.clear();
  begun.clear();
  next_.clear();
  // Contacts dropped between steps had their exits already; they go without another.
  auto known = contacts_.begin();
  for (const Overlap& o : overlaps_) {
    for (; known != contacts_.end() && (known->gone || known->key < o.key); ++known)
      if (!known->gone) ended.push_back(std::move(known->pair));
    if (known != contacts_.end() && known->key == o.key) {
      next_.push_back(std::move(*known));
      ++known;
    } else {
      Pair p{o.a, o.b};
      begun.push_back(p);
      next_.push_back({o.key, std::move(p)});
    }
  }
  for (; known != contacts_.end(); ++known)
    if (!known->gone) ended.push_back(std::move(known->pair));
  contacts_.swap(next_);

  for (const Pair& p : ended) deliver(p, false);
  for (const Pair& p : begun) deliver(p, true);
  ended.clear();
  begun.clear();
  ended_ = std::move(ended);
  begun_ = std::move(begun);
}

}  // namespace eng
