// Engine: the object tree, waking, destruction, the frame-end flush and spawning.
#include <algorithm>

#include "engine/core/Engine.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/io/DebugLog.hpp"
#include "engine/io/Prefs.hpp"
#include "engine/io/PrefsFlusher.hpp"

namespace eng {

namespace {
/// Passes of the frame-end flush and of scene unloading before giving up on hooks that keep
/// destroying or creating objects.
constexpr int kMaxFlushPasses = 16;

/// Removes from `v` (in increasing creation id, read by `id`) the entries whose ids are those of
/// `gone`, by a search for each: `v` may be long and `gone` short.
template <class V, class G, class Id>
void erase_by_id(V& v, std::vector<G> gone, Id id) {
  // Both sides are matched by creation id. With ids 1 to 6 in `v` and 5 and 2 in `gone`, the sort
  // gives 2, 5 and `at` becomes 1, 4. The moves then shift 3, 4 down to index 1 and 6 down to
  // index 3, and the tail from index 4 is erased. The order of what stays is kept, so the next
  // search still works.
  if (gone.empty()) return;
  std::sort(gone.begin(), gone.end(), [](G a, G b) { return a->creation_id() < b->creation_id(); });
  std::vector<std::size_t> at;
  for (G g : gone) {
    const std::uint64_t key = g->creation_id();
    const auto it =
        std::lower_bound(v.begin(), v.end(), key, [&id](const auto& e, std::uint64_t k) { return id(e) < k; });
    // An id that `v` does not hold is skipped, so its neighbour is not removed in its place.
    if (it != v.end() && id(*it) == key) at.push_back(static_cast<std::size_t>(it - v.begin()));
  }
  if (at.empty()) return;
  // The stretches between the entries that go move down in blocks.
  auto write = v.begin() + static_cast<std::ptrdiff_t>(at.front());
  for (std::size_t k = 0; k < at.size(); ++k) {
    const auto from = v.begin() + static_cast<std::ptrdiff_t>(at[k] + 1);
    const auto to = k + 1 < at.size() ? v.begin() + static_cast<std::ptrdiff_t>(at[k + 1]) : v.end();
    write = std::move(from, to, write);
  }
  v.erase(write, v.end());
}

// Lists a parent before its children, which refresh_activity relies on. Handles are stored instead
// of pointers so that a walk that runs hooks can notice objects destroyed on the way.
void collect_subtree(SceneObject& o, std::vector<Obj>& out) {
  out.push_back(o.handle());
  for (const Obj& c : o.children())
    if (SceneObject* p = c.get()) collect_subtree(*p, out);
}
}  // namespace

// Ids only grow and new objects go to the end, so objects_ stays sorted by creation id. The binary
// search in free_destroyed depends on that. Components draw from the same counter.
SceneObject& Engine::make_object(std::string name, bool asleep) {
  auto o = std::unique_ptr<SceneObject>(new SceneObject(*this, std::move(name), next_id_++));
  o->asleep_ = asleep;
  // The object lives on the heap, so this reference stays good when objects_ grows and moves its
  // pointers.
  SceneObject& ref = *o;
  objects_.push_back(std::move(o));
  return ref;
}

// Ties the component to its owner before any hook can run. On an awake, active object the hooks
// run right here; on a sleeping one they wait for wake().
void Engine::register_component(SceneObject& o, std::unique_ptr<Component> c) {
  Component& ref = *c;
  ref.owner_ = &o;
  ref.engine_ = this;
  ref.id_ = next_id_++;
  // A component added to a destroyed object, for instance by an on_destroyed hook, starts out dead
  // and gets no hooks.
  if (!o.alive()) ref.die();
  o.components_.push_back(std::move(c));
  components_.push_back(&ref);
  ref.type_bits_ |= typed_bits_of(ref);
  note_change(ref);
  if (ref.alive() && !o.asleep_ && o.active_in_tree_) wake_component(ref);
}

// Safe to call repeatedly: created_ and enabled_called_ let through just the hooks still owed. A
// disabled component gets on_created now and on_enabled at a later call made once enabled_ is set.
void Engine::wake_component(Component& c) {
  SceneObject& o = *c.owner_;
  if (!c.alive() || o.asleep_ || !o.active_in_tree_) return;
  if (!c.created_) {
    // Set before the hook runs, so a hook that leads back here, such as one sending a message to
    // its own object, does not start on_created a second time.
    c.created_ = true;
    c.woken_frame_ = time_.frame();
    note_change(c);
    guard(&c, "on_created", [&c] { c.on_created(); });
  }
  // on_created may have destroyed the component or hidden its object, and then on_enabled must not
  // follow.
  if (!c.alive() || !o.active_in_tree_) return;
  if (c.enabled_ && !c.enabled_called_) {
    c.enabled_called_ = true;
    guard(&c, "on_enabled", [&c] { c.on_enabled(); });
  }
}

// Called before a message is delivered. It refuses a sleeping object and otherwise wakes
// components that have not had on_created yet, so a handler does not run ahead of it.
bool Engine::ready_for_message(SceneObject& o) {
  if (o.asleep_) return false;
  // Only a wake still walking its build leaves components of an active object uncreated.
  for (std::size_t i = 0, n = o.components_.size(); i < n && o.alive() && o.active_in_tree_; ++i)
    if (!o.components_[i]->created_) wake_component(*o.components_[i]);
  // This holds even if a hook destroyed the object during the loop; the sender checks alive()
  // before each component.
  return true;
}

// Works in two passes. The whole build is marked awake before the first hook runs, so a hook on
// the first object can already message the last one, which ready_for_message then wakes on demand.
void Engine::wake(const std::vector<Obj>& built) {
  for (const Obj& h : built)
    if (SceneObject* o = h.get()) {
      o->asleep_ = false;
      note_change(*o);
    }
  for (const Obj& h : built) {
    // Looked up again because a hook of an earlier object may have destroyed or hidden this one. A
    // hidden object gets its hooks from refresh_one when it is shown.
    SceneObject* o = h.get();
    if (!o || !o->active_in_tree_) continue;
    // Components added by a hook during this walk woke when they were added.
    for (std::size_t i = 0, n = o->components_.size(); i < n && o->alive(); ++i) wake_component(*o->components_[i]);
  }
}

// Recomputes the activity of an object and its descendants after a change above or at `root`.
// Parents come first because refresh_one reads the parent's flag, which must already be up to
// date.
void Engine::refresh_activity(SceneObject& root) {
  // A leaf, the common case (an effect shown or hidden), needs no list of its subtree.
  if (root.children().empty()) {
    refresh_one(root);
    return;
  }
  // The kept list is taken for the walk: a hook it calls may show or hide another subtree.
  std::vector<Obj> order = std::move(subtree_);
  order.clear();
  collect_subtree(root, order);
  for (const Obj& h : order)
    if (SceneObject* o = h.get()) refresh_one(*o);
  // Emptied before it is handed back, so the kept list retains its storage but no handles.
  order.clear();
  subtree_ = std::move(order);
}

void Engine::refresh_one(SceneObject& o) {
  const bool now = o.active_self_ && (!o.parent_ || o.parent_->active_in_tree_);
  // No change means no hooks: a child whose own switch is off stays hidden when its parent is
  // shown.
  if (now == o.active_in_tree_) return;
  o.active_in_tree_ = now;
  note_change(o);
  // The tag index lists active objects, so index_tag adds the object when it is shown and removes
  // it when it is hidden.
  if (!o.tag_.empty() || o.tag_listed_) index_tag(o);
  // A sleeping object just records its new state; its hooks are left to wake().
  if (o.asleep_) return;
  const std::size_t n = o.components_.size();
  if (now) {
    for (std::size_t i = 0; i < n && o.alive() && o.active_in_tree_; ++i) wake_component(*o.components_[i]);
  } else {
    for (std::size_t i = 0; i < n && o.alive(); ++i) {
      Component& c = *o.components_[i];
      c.stop_all_routines();
      // on_disabled answers an earlier on_enabled, so a component that never got the one does not
      // get the other. Clearing the flag first lets a later show call on_enabled again.
      if (c.alive() && c.enabled_called_) {
        c.enabled_called_ = false;
        guard(&c, "on_disabled", [&c] { c.on_disabled(); });
      }
    }
  }
}

// The object starts awake, so components added to it afterwards wake as they are registered. With
// an empty or destroyed parent it becomes a root.
Obj Engine::create_object(std::string name, Obj parent) {
  SceneObject& o = make_object(std::move(name), false);
  if (parent) o.set_parent(parent, false);
  return o.handle();
}

void Engine::destroy(Obj o, float delay_seconds) {
  SceneObject* p = o.get();
  if (!p) return;
  // A delay of zero or less destroys at once. Otherwise the request is queued with its due time:
  // asked at 10.0 with a delay of 0.5, it is due at 10.5.
  if (delay_seconds > 0.0f) {
    delayed_.push_back({std::move(o), time_.now() + static_cast<double>(delay_seconds), delayed_asked_++});
    std::push_heap(delayed_.begin(), delayed_.end(), later);
    return;
  }
  destroy_now(*p);
}

// The object leaves its parent's child list and its subtree is marked dead, but the memory stays
// until free_destroyed, so code still running inside one of its components is not left on freed
// memory.
void Engine::destroy_now(SceneObject& o) {
  if (!o.alive()) return;
  if (SceneObject* parent = o.parent_) {
    auto& sib = parent->children_;
    const Obj me = o.handle();
    sib.erase(std::remove(sib.begin(), sib.end(), me), sib.end());
  }
  kill_subtree(o);
}

// Marking is immediate and hooks come later: handles read as empty from here on, while on_disabled
// and on_destroyed wait for finalize_destroyed. A child already dead yields no pointer below, so
// it is not queued twice.
void Engine::kill_subtree(SceneObject& o) {
  o.token_->alive = false;
  o.dead_ = true;
  destroyed_.push_back(&o);
  unindex_tag(o);
  for (auto& c : o.components_) {
    c->stop_all_routines();
    c->die();
    note_change(*c);
  }
  for (const Obj& child : o.children_) {
    if (SceneObject* p = child.get()) kill_subtree(*p);
  }
  // Tells finalize_destroyed that another pass is needed, also when a hook of the current pass led
  // here.
  has_destroyed_ = true;
}

// Climbs to the root because unload_scene tests kept_ on roots, so the whole tree around the
// object survives.
void Engine::keep_across_scenes(Obj o) {
  SceneObject* p = o.get();
  if (!p) return;
  while (p->parent_) p = p->parent_;
  p->kept_ = true;
}

// Scans in creation order, so of several active objects with the same name the oldest is returned.
Obj Engine::find_by_name(std::string_view name) const {
  for (const auto& o : objects_)
    if (o->active_in_tree() && o->name_ == name) return o->handle();
  return {};
}

// The handles come in creation order and are a copy, so the caller may destroy or hide objects
// while going through them.
std::vector<Obj> Engine::find_with_tag(std::string_view tag) const {
  std::vector<Obj> out;
  const auto it = tagged_.find(tag);
  if (it == tagged_.end()) return out;
  out.reserve(it->second.size());
  for (const SceneObject* o : it->second) out.push_back(o->handle());
  return out;
}

// Brings the index in line with the object's present state: listed when alive, active and tagged,
// else removed. Lists stay sorted by id, so object 5 goes between 3 and 9.
void Engine::index_tag(SceneObject& o) {
  if (!o.alive() || !o.active_in_tree_ || o.tag_.empty()) {
    unindex_tag(o);
    return;
  }
  if (o.tag_listed_) return;
  auto it = tagged_.find(o.tag_);
  if (it == tagged_.end()) it = tagged_.emplace(o.tag_, std::vector<SceneObject*>{}).first;
  std::vector<SceneObject*>& v = it->second;
  const auto before = [](const SceneObject* e, std::uint64_t id) { return e->id_ < id; };
  v.insert(std::lower_bound(v.begin(), v.end(), o.id_, before), &o);
  o.tag_listed_ = true;
}

// Finds the list through the current tag_, so a listed object must be taken out before its tag
// changes.
void Engine::unindex_tag(SceneObject& o) {
  if (!o.tag_listed_) return;
  o.tag_listed_ = false;
  const auto it = tagged_.find(o.tag_);
  if (it == tagged_.end()) return;
  std::vector<SceneObject*>& v = it->second;
  const auto before = [](const SceneObject* e, std::uint64_t id) { return e->id_ < id; };
  const auto at = std::lower_bound(v.begin(), v.end(), o.id_, before);
  if (at != v.end() && *at == &o) v.erase(at);
}

// ---- The frame-end flush.

void Engine::finalize_destroyed() {
  // The destroyed objects in creation order, as a walk over every object would meet them: one that
  // a hook of this pass destroys is met in this pass when it was made after the object whose hook
  // destroyed it, else in the next pass.
  const auto by_creation = [](const SceneObject* a, const SceneObject* b) { return a->id_ < b->id_; };
  for (int pass = 0; pass < kMaxFlushPasses && has_destroyed_; ++pass) {
    has_destroyed_ = false;
    std::sort(destroyed_.begin(), destroyed_.end(), by_creation);
    std::uint64_t met = 0;
    for (std::size_t i = 0; i < destroyed_.size(); ++i) {
      SceneObject* o = destroyed_[i];
      // If a hook of object 5 destroys 3 and 8, 8 is handled later in this pass, while 3 lies
      // below `met` and waits for the next one.
      if (o->finalized_ || o->id_ < met) continue;
      met = o->id_;
      o->finalized_ = true;
      const std::size_t known = destroyed_.size();
      // The size is read afresh on each turn because a hook may add components, and the raw
      // pointer taken below outlasts growth of the vector.
      for (std::size_t k = 0; k < o->components_.size(); ++k) {
        Component* c = o->components_[k].get();
        c->die();
        if (c->enabled_called_) {
          c->enabled_called_ = false;
          guard(c, "on_disabled", [c] { c->on_disabled(); });
        }
        // A component that never woke gets no on_destroyed. For the others it follows on_disabled.
        if (c->created_) guard(c, "on_destroyed", [c] { c->on_destroyed(); });
      }
      // Hooks appended newly destroyed objects. Sorting just the part after `i` leaves the handled
      // entries in place.
      if (destroyed_.size() != known) std::sort(destroyed_.begin() + static_cast<std::ptrdiff_t>(i) + 1, destroyed_.end(), by_creation);
    }
  }
  if (has_destroyed_)
    log_->error("flush: objects keep being destroyed by on_destroyed; freed without their hooks");
  // free_destroyed takes finalized objects alone, so marking the leftovers here is what lets them
  // be freed.
  for (SceneObject* o : destroyed_) o->finalized_ = true;
  has_destroyed_ = false;
}

void Engine::free_destroyed() {
  // The lists let go of what goes before it is freed (flushes and unloads run outside any walk).
  apply_changes();
  scheduler_.purge();
  // What goes is known: the finalized objects and their components. The lists hold everything in
  // creation order, so each goes by a search on the creation ids rather than by a walk that looks
  // at every object and component.
  std::vector<const SceneObject*> gone_objects;
  std::vector<const Component*> gone_components;
  for (const SceneObject* o : destroyed_) {
    if (!o->finalized_) continue;
    gone_objects.push_back(o);
    for (const auto& c : o->components_) gone_components.push_back(c.get());
  }
  const auto object_id = [](const std::unique_ptr<SceneObject>& o) { return o->id_; };
  const auto component_id = [](const Component* c) { return c->id_; };
  // Components go first: their ids are read through pointers into objects that objects_ still
  // owns.
  erase_by_id(components_, gone_components, component_id);
  // Reads finalized_ from the objects, so it has to run before the next line frees them.
  std::erase_if(destroyed_, [](const SceneObject* o) { return o->finalized_; });
  erase_by_id(objects_, gone_objects, object_id);
}

void Engine::flush() {
  if (has_destroyed_) {
    finalize_destroyed();
    free_destroyed();
  } else if (scheduler_.size() > 0) {
    // free_destroyed purges the scheduler itself, so this branch covers frames in which nothing
    // was destroyed.
    scheduler_.purge();
  }
  flush_prefs();
}

// Destroys the roots that are not kept, and their children with them. Hooks may create new roots
// meanwhile, so passes repeat until one finds nothing to destroy or the limit is reached.
void Engine::unload_scene() {
  for (int pass = 0; pass < kMaxFlushPasses; ++pass) {
    bool any = false;
    for (std::size_t i = 0; i < objects_.size(); ++i) {
      SceneObject* o = objects_[i].get();
      if (o->alive() && !o->parent_ && !o->kept_) {
        destroy_now(*o);
        any = true;
      }
    }
    if (!any) break;
    finalize_destroyed();
    free_destroyed();
  }
}

// Like unload_scene, but kept objects go too.
void Engine::teardown() {
  for (int pass = 0; pass < kMaxFlushPasses; ++pass) {
    bool any = false;
    for (std::size_t i = 0; i < objects_.size(); ++i) {
      SceneObject* o = objects_[i].get();
      if (o->alive() && !o->parent_) {
        destroy_now(*o);
        any = true;
      }
    }
    if (!any) break;
    finalize_destroyed();
    free_destroyed();
  }
  // Whatever hooks made during teardown goes without hooks.
  for (auto& o : objects_) {
    if (o->alive()) kill_subtree(*o);
    // Set without a call to finalize_destroyed, so free_destroyed releases these objects and their
    // hooks stay silent.
    o->finalized_ = true;
  }
  scheduler_.cancel_all();
  free_destroyed();
  posted_.clear();
  delayed_.clear();
  // Saved after the hooks have run, so preferences they changed are included, and before the
  // closing report.
  flush_prefs(/*force=*/true);
  prefs_flusher_->report_end(*prefs_, *log_);
}

// ---- Spawning.

Obj Engine::spawn(TemplateRef t, Vec3 pos, Quat rot, Obj parent) { return spawn_impl(t, true, pos, rot, std::move(parent)); }

Obj Engine::spawn_in_place(TemplateRef t, Obj parent) { return spawn_impl(t, false, {}, {}, std::move(parent)); }

// Builds, places and only then wakes, so on_created already sees the final parent, position and
// scale. Failures return an empty handle.
Obj Engine::spawn_impl(TemplateRef t, bool world, Vec3 pos, Quat rot, Obj parent) {
  if (!t) {
    log_->error("spawn: no template");
    return {};
  }
  if (!t->build) {
    log_->error("spawn: template '" + t->name + "' has no recipe");
    return {};
  }
  SceneBuilder b(*this);
  const Build building(*this);
  Obj root;
  const bool ok = guard(nullptr, "template '" + t->name + "' build", [&] { root = t->build(b); });
  if (!ok || !root) {
    if (ok) log_->error("spawn: template '" + t->name + "' made no root object");
    // A failed build may have left some objects behind. Those still asleep have had no hooks, so
    // the flush frees them without calling any.
    for (const Obj& o : b.objects())
      if (o) destroy_now(*o);
    return {};
  }
  SceneObject& r = *root;
  // The parent comes before the placement, since the local values set below are relative to it.
  if (parent) r.set_parent(parent, false);
  r.transform().set_local_scale(t->scale);
  if (world) {
    r.transform().set_position(pos);
    r.transform().set_rotation(rot);
  } else {
    r.transform().set_local_position(t->position);
    r.transform().set_local_rotation(t->rotation);
  }
  wake(b.objects());
  // Reads as empty if a hook destroyed the root while it was waking.
  return root;
}

// ---- Free helpers.

Time& time() { return current().time(); }
// These helpers forward to the engine given by current(), without the has_current() check that
// pick() makes.
Random& random() { return current().random(); }
DebugLog& log() { return current().log(); }
Prefs& prefs() { return current().prefs(); }
Scenes& scenes() { return current().scenes(); }
Obj find_by_name(std::string_view name) { return current().find_by_name(name); }
std::vector<Obj> find_with_tag(std::string_view tag) { return current().find_with_tag(tag); }
void destroy(Obj o, float delay_seconds) { current().destroy(std::move(o), delay_seconds); }
void keep_across_scenes(Obj o) { current().keep_across_scenes(std::move(o)); }
Obj create_object(std::string name, Obj parent) { return current().create_object(std::move(name), std::move(parent)); }

// Returns a pointer still owned by locals_, or nullptr. The second loop is needed because one type
// may have several type_info objects, for example across shared libraries.
void* Engine::find_local(const std::type_info& type) const {
  // The same type_info object first: comparing two different ones may compare their names.
  for (const auto& [t, value] : locals_)
    if (t == &type) return value.get();
  for (const auto& [t, value] : locals_)
    if (*t == type) return value.get();
  return nullptr;
}

void* Engine::keep_local(const std::type_info& type, std::shared_ptr<void> value) {
  // Taken before the move, which leaves `value` empty.
  void* kept = value.get();
  locals_.emplace_back(&type, std::move(value));
  return kept;
}

void* detail::find_local(const std::type_info& type) { return current().find_local(type); }

void* detail::keep_local(const std::type_info& type, std::shared_ptr<void> value) {
  return current().keep_local(type, std::move(value));
}

// Goes through the components in order and skips dead ones and those on hidden objects. A disabled
// component can still match.
Component* detail::find_first_match(bool (*match)(Component&)) {
  for (Component* c : current().components())
    if (c->alive() && c->object().active_in_tree() && match(*c)) return c;
  return nullptr;
}

// Yields nullptr for a bad index or an unset entry; index 3 of a list of 3 is already outside. The
// error line needs a current engine, but the result is the same without one.
TemplateRef pick(const TemplateList& list, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
    if (has_current())
      current().log().error("template index " + std::to_string(index) + " is outside a list of " +
                            std::to_string(list.size()));
    return nullptr;
  }
  TemplateRef t = list[static_cast<std::size_t>(index)];
  if (!t && has_current()) current().log().error("template " + std::to_string(index) + " of the list is not set");
  return t;
}

Obj spawn(TemplateRef t, Vec3 pos, Quat rot, Obj parent) { return current().spawn(t, pos, rot, std::move(parent)); }

Obj spawn_in_place(TemplateRef t, Obj parent) { return current().spawn_in_place(t, std::move(parent)); }

}  // namespace eng
