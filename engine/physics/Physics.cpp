#include "engine/physics/Physics.hpp"

#include <algorithm>
#include <cmath>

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

void Physics::drop_contacts(const Collider& c) {
  const std::uint64_t id = c.creation_id();
  std::size_t keep = 0;
  for (std::size_t i = 0; i < contacts_.size(); ++i) {
    if (contacts_[i].key.first == id || contacts_[i].key.second == id) {
      dropped_.push_back(contacts_[i].pair);
    } else {
      if (keep != i) contacts_[keep] = std::move(contacts_[i]);
      ++keep;
    }
  }
  contacts_.resize(keep);
}

void Physics::deliver(const Pair& p, bool enter) {
  Collider* ca = p.a.get();
  Collider* cb = p.b.get();
  const auto call = [&](Collider* self, Collider* other) {
    if (!reachable(self) || !reachable(other)) return;
    // A snapshot: a receiver that adds components does not call the new ones now.
    std::vector<Ref<Component>> receivers;
    for (const auto& comp : self->object().components())
      if (comp->alive()) receivers.emplace_back(comp.get());
    const Contact contact{other->obj(), other};
    for (const auto& r : receivers) {
      Component* comp = r.get();
      if (!comp || !reachable(self) || !reachable(other)) return;
      if (enter) {
        e_.guard(comp, "on_trigger_enter", [&] { comp->on_trigger_enter(contact); });
      } else {
        e_.guard(comp, "on_trigger_exit", [&] { comp->on_trigger_exit(contact); });
      }
    }
  };
  call(ca, cb);
  call(cb, ca);
}

void Physics::step(float h) {
  for (Body2D* body : e_.live_components<Body2D>())
    if (body->alive() && body->enabled() && body->object().active_in_tree()) body->integrate(gravity, h);

  // Exits owed by colliders switched off since the last step come first.
  auto owed = std::move(dropped_);
  dropped_.clear();
  for (const Pair& p : owed) deliver(p, false);

  // Current overlaps, keyed by (lower id, higher id) and sorted, which is the order of the events.
  live_.clear();
  for (Collider* c : e_.live_components<Collider>())
    if (takes_part(c)) live_.push_back(c);
  shapes_.clear();
  bounds_.clear();
  for (Collider* c : live_) {
    shapes_.push_back(WorldShape::of(*c));
    bounds_.push_back(shapes_.back().bounds());
  }
  overlaps_.clear();
  for (std::size_t i = 0; i < live_.size(); ++i) {
    for (std::size_t j = i + 1; j < live_.size(); ++j) {
      Collider* a = live_[i];
      Collider* b = live_[j];
      if (a->dim != b->dim || (!a->is_trigger && !b->is_trigger)) continue;
      if (&a->object() == &b->object()) continue;
      // Bounding boxes apart: no overlap, without the exact test.
      if (std::fabs(shapes_[i].centre.x - shapes_[j].centre.x) > bounds_[i].x + bounds_[j].x ||
          std::fabs(shapes_[i].centre.y - shapes_[j].centre.y) > bounds_[i].y + bounds_[j].y)
        continue;
      if (!WorldShape::overlap(shapes_[i], shapes_[j], a->dim == Dim::Volume)) continue;
      overlaps_.push_back({Key{a->creation_id(), b->creation_id()}, a, b});
    }
  }
  // The live list comes in creation order, so the keys usually come sorted already.
  const auto by_key = [](const Overlap& x, const Overlap& y) { return x.key < y.key; };
  if (!std::is_sorted(overlaps_.begin(), overlaps_.end(), by_key)) std::sort(overlaps_.begin(), overlaps_.end(), by_key);

  // Both lists sorted: one walk finds the pairs that ended and begun; a lasting pair keeps its entry.
  std::vector<Pair> ended, begun;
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
}

}  // namespace eng
