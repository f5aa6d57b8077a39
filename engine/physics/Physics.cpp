#include "engine/physics/Physics.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <bit>

#include "engine/core/Engine.hpp"
#include "engine/physics/Body2D.hpp"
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
  ranks_.clear();
  for (std::size_t k = 0; k < drops_.size(); ++k) ranks_.emplace_back(drops_[k], k);
  drops_.clear();
  std::sort(ranks_.begin(), ranks_.end());
  ranks_.erase(std::unique(ranks_.begin(), ranks_.end(), [](const auto& a, const auto& b) { return a.first == b.first; }),
               ranks_.end());
  constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  const auto rank_of = [this](std::uint64_t id) {
    const auto at = std::lower_bound(ranks_.begin(), ranks_.end(), std::pair<std::uint64_t, std::size_t>{id, 0});
    return at != ranks_.end() && at->first == id ? at->second : kNone;
  };
  gathered_.clear();
  std::size_t keep = 0;  // contacts kept; the others go with their call and their place in key order
  for (std::size_t i = 0; i < contacts_.size(); ++i) {
    const std::size_t rank = std::min(rank_of(contacts_[i].key.first), rank_of(contacts_[i].key.second));
    if (rank != kNone) {
      gathered_.push_back({rank, gathered_.size(), std::move(contacts_[i].pair)});
    } else {
      if (keep != i) contacts_[keep] = std::move(contacts_[i]);
      ++keep;
    }
  }
  contacts_.resize(keep);
  const auto by_call = [](const Gathered& a, const Gathered& b) {
    return a.rank < b.rank || (a.rank == b.rank && a.place < b.place);
  };
  // Mostly one call, or calls whose contacts come in key order already.
  if (!std::is_sorted(gathered_.begin(), gathered_.end(), by_call)) std::sort(gathered_.begin(), gathered_.end(), by_call);
  for (Gathered& g : gathered_) dropped_.push_back(std::move(g.pair));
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
  const std::array<float, 3> sizes = c.sizes();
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

void Physics::test_pair(std::size_t i, std::size_t j) {
  Collider* a = live_[i];
  Collider* b = live_[j];
  if (a->dim != b->dim || (!a->is_trigger && !b->is_trigger)) return;
  if (&a->object() == &b->object()) return;
  // Bounding boxes apart: no overlap, without the exact test.
  if (std::fabs(shapes_[i].centre.x - shapes_[j].centre.x) > bounds_[i].x + bounds_[j].x ||
      std::fabs(shapes_[i].centre.y - shapes_[j].centre.y) > bounds_[i].y + bounds_[j].y)
    return;
  if (!WorldShape::overlap(shapes_[i], shapes_[j], a->dim == Dim::Volume)) return;
  overlaps_.push_back({Key{a->creation_id(), b->creation_id()}, a, b});
}

void Physics::deliver(const Pair& p, bool enter) {
  Collider* ca = p.a.get();
  Collider* cb = p.b.get();
  const auto call = [&](Collider* self, Collider* other) {
    if (!reachable(self) || !reachable(other)) return;
    // A snapshot: a receiver that adds components does not call the new ones now. The kept list
    // is taken for the call, as a receiver may switch a collider off but never deliver again.
    std::vector<Ref<Component>> receivers = std::move(receivers_);
    receivers.clear();
    for (const auto& comp : self->object().components())
      if (comp->alive()) receivers.emplace_back(comp.get());
    const Contact contact{other->obj(), other};
    for (const auto& r : receivers) {
      Component* comp = r.get();
      if (!comp || !reachable(self) || !reachable(other)) break;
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
  for (Body2D* body : e_.live_components<Body2D>())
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
  shapes_.clear();
  bounds_.clear();
  spans_.clear();
  odd_.clear();
  for (std::size_t i = 0; i < live_.size(); ++i) {
    const Collider& c = *live_[i];
    const Collider::ShapeCache& made = shape_of(*live_[i]);
    const WorldShape& shape = shapes_.emplace_back(made.shape);
    const Vec2 b = bounds_.emplace_back(made.bounds);
    // Far wider than the rounding of the sums below and of the boxes' own test.
    const float hair_x = (std::fabs(shape.centre.x) + b.x) * 1e-6f;
    const float hair_y = (std::fabs(shape.centre.y) + b.y) * 1e-6f;
    Span span;
    span.lo = shape.centre.x - b.x - hair_x;
    span.hi = shape.centre.x + b.x + hair_x;
    span.y_lo = shape.centre.y - b.y - hair_y;
    span.y_hi = shape.centre.y + b.y + hair_y;
    span.index = static_cast<std::uint32_t>(i);
    span.trigger = c.is_trigger;
    span.volume = c.dim == Dim::Volume;
    span.object = &c.object();
    const bool placed = b.x >= 0 && b.y >= 0 && !std::isnan(span.lo) && !std::isnan(span.hi) &&
                        !std::isnan(span.y_lo) && !std::isnan(span.y_hi);
    if (placed) {
      spans_.push_back(span);
    } else {
      odd_.push_back(span.index);
    }
  }
  // The sweep: spans in order of their left ends; each meets those that start before it ends. Only
  // pairs with a trigger can raise events, so a trigger looks at every span after it and a solid
  // collider only at the triggers after it (a second list, in the same order). Pairs of two worlds
  // or of one object, or whose boxes are apart on y, go at once, without the colliders.
  // Sorted as whole numbers: each left end's bits turned so that they order as the floats do (no NaN
  // comes here), above the span's place, which breaks ties.
  keys_.clear();
  for (std::size_t k = 0; k < spans_.size(); ++k) {
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(spans_[k].lo);
    const std::uint32_t ordered = (bits & 0x80000000u) != 0 ? ~bits : bits | 0x80000000u;
    keys_.push_back(static_cast<std::uint64_t>(ordered) << 32 | k);
  }
  std::sort(keys_.begin(), keys_.end());
  sorted_.clear();
  for (const std::uint64_t key : keys_) sorted_.push_back(spans_[static_cast<std::uint32_t>(key)]);
  spans_.swap(sorted_);
  trigger_spans_.clear();
  for (const Span& s : spans_)
    if (s.trigger) trigger_spans_.push_back(s);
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
  // The few the sweep cannot place meet everyone the way every pair once did.
  for (std::size_t k = 0; k < odd_.size(); ++k) {
    const std::uint32_t i = odd_[k];
    for (const Span& s : spans_) candidates_.emplace_back(std::min(i, s.index), std::max(i, s.index));
    for (std::size_t m = k + 1; m < odd_.size(); ++m) candidates_.emplace_back(std::min(i, odd_[m]), std::max(i, odd_[m]));
  }
  // Into key order by counting on the first index, then the few of each first index by the second,
  // so the overlaps come out sorted.
  firsts_.assign(live_.size() + 1, 0);
  for (const auto& c : candidates_) ++firsts_[c.first + 1];
  for (std::size_t i = 1; i < firsts_.size(); ++i) firsts_[i] += firsts_[i - 1];
  ordered_.resize(candidates_.size());
  for (const auto& c : candidates_) ordered_[firsts_[c.first]++] = c;
  for (std::size_t from = 0; from < ordered_.size();) {
    std::size_t to = from + 1;
    while (to < ordered_.size() && ordered_[to].first == ordered_[from].first) ++to;
    for (std::size_t k = from + 1; k < to; ++k)
      for (std::size_t m = k; m > from && ordered_[m - 1].second > ordered_[m].second; --m)
        std::swap(ordered_[m - 1], ordered_[m]);
    from = to;
  }
  overlaps_.clear();
  for (const auto& [i, j] : ordered_) test_pair(i, j);

  // Both lists sorted: one walk finds the pairs that ended and begun; a lasting pair keeps its entry.
  // The event lists are the kept ones, taken for the step (a receiver cannot start another step).
  std::vector<Pair> ended = std::move(ended_), begun = std::move(begun_);
  ended.clear();
  begun.clear();
  next_.clear();
  auto known = contacts_.begin();
  for (const Overlap& o : overlaps_) {
    for (; known != contacts_.end() && known->key < o.key; ++known) ended.push_back(known->pair);
    if (known != contacts_.end() && known->key == o.key) {
      next_.push_back(std::move(*known));
      ++known;
    } else {
      Pair p{o.a, o.b};
      begun.push_back(p);
      next_.push_back({o.key, std::move(p)});
    }
  }
  for (; known != contacts_.end(); ++known) ended.push_back(known->pair);
  contacts_.swap(next_);

  for (const Pair& p : ended) deliver(p, false);
  for (const Pair& p : begun) deliver(p, true);
  ended.clear();
  begun.clear();
  ended_ = std::move(ended);
  begun_ = std::move(begun);
}

}  // namespace eng
