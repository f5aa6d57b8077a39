#include "engine/physics/Physics.hpp"

#include <algorithm>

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
  for (auto it = contacts_.begin(); it != contacts_.end();) {
    if (it->first.first == id || it->first.second == id) {
      dropped_.push_back(it->second);
      it = contacts_.erase(it);
    } else {
      ++it;
    }
  }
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

  // Current overlaps, keyed by (lower id, higher id) so the map walks them in event order.
  std::vector<Collider*> live;
  for (Collider* c : e_.live_components<Collider>())
    if (takes_part(c)) live.push_back(c);
  std::vector<WorldShape> shapes;
  shapes.reserve(live.size());
  for (Collider* c : live) shapes.push_back(WorldShape::of(*c));
  std::map<Key, Pair> now;
  for (std::size_t i = 0; i < live.size(); ++i) {
    for (std::size_t j = i + 1; j < live.size(); ++j) {
      Collider* a = live[i];
      Collider* b = live[j];
      if (a->dim != b->dim || (!a->is_trigger && !b->is_trigger)) continue;
      if (&a->object() == &b->object()) continue;
      if (!WorldShape::overlap(shapes[i], shapes[j], a->dim == Dim::Volume)) continue;
      now.emplace(Key{a->creation_id(), b->creation_id()}, Pair{a, b});
    }
  }

  std::vector<Pair> ended, begun;
  for (const auto& [key, pair] : contacts_)
    if (!now.count(key)) ended.push_back(pair);
  for (const auto& [key, pair] : now)
    if (!contacts_.count(key)) begun.push_back(pair);
  contacts_ = std::move(now);

  for (const Pair& p : ended) deliver(p, false);
  for (const Pair& p : begun) deliver(p, true);
}

}  // namespace eng
