#pragma once
// Engine: owns every scene object and runs the frame loop. One engine per thread at a time
// (eng::current()). Tests build one from eng::testing::config() and drive it with step().
//
// One frame, step(real_dt):
//   1 clock          frame + 1; delta = real_dt × scale; game clock += delta
//   2 input          queued key and pointer changes become this frame's state
//   3 start          on_start of components woken before this frame (enabled, active), creation order
//   4 fixed steps    per 0.02 s of game time: on_fixed_step, then physics and trigger events
//   5 UI events      queued clicks and presses are delivered
//   6 frame          on_frame of started, enabled components on active objects, creation order
//   7 routines       network poll; posted callbacks; routines whose wait is over, in start order
//   8 animation      clip players and tweens
//   9 late frame     on_late_frame
//  10 lifetimes      delayed destructions whose time has come, in scheduling order
//  11 end of frame   routines waiting for the end of the frame
//  12 GUI            on_gui
//  13 flush          destroyed objects get on_disabled / on_destroyed and are freed; prefs written
//  14 scene load     the first load requested in this frame
// Each phase walks a snapshot: work added during a phase (new components, new routines) runs from
// the next pass. Every call into game code is guarded: an exception writes
// "<Type> <hook>: <what()>" to the debug log and the loop goes on.
#include <algorithm>
#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Current.hpp"
#include "engine/core/Obj.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Scheduler.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Scenes.hpp"
#include "engine/core/Template.hpp"
#include "engine/core/Time.hpp"

namespace eng {

// The services live in their own folders; include the header of the ones you use.
class App;
class Assets;
class AudioLog;
class Clock;
class DebugGui;
class DebugLog;
class Input;
class Physics;
class Prefs;
class PrefsFlusher;
class Random;
class RenderView;
struct Config;
struct DeviceInfo;
namespace net {
class Http;
class Sntp;
}  // namespace net
namespace ui {
class Events;
}  // namespace ui

class Engine {
 public:
  /// Builds the engine; it becomes eng::current() for this thread. Throws std::invalid_argument
  /// naming every service `config` lacks, and std::logic_error when another engine exists on this
  /// thread.
  explicit Engine(Config config);
  /// Quits if not done yet (on_app_quit, every object destroyed, prefs flushed).
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// Runs one frame of `real_dt` real seconds (1/60 in the runner, 1/64 in tests).
  void step(float real_dt);
  /// Runs `n` frames of `dt`.
  void run_frames(int n, float dt);
  /// Steps until at least `real_seconds` of real time have passed.
  void run_for(double real_seconds, float dt);
  /// Steps until `done()` holds (checked before each frame); false if `max_real_seconds` pass first.
  bool run_until(const std::function<bool()>& done, double max_real_seconds, float dt);
  /// The application goes to the background / comes back: on_app_pause(true/false) to every
  /// component of the active objects, now; prefs are written on pause.
  void pause_app();
  void resume_app();
  /// on_app_quit to every component of the active objects, then every object is destroyed and the
  /// prefs are written. Later steps do nothing. Not callable from game code (it is ignored there).
  void quit();
  bool has_quit() const { return quit_; }
  /// Runs `fn` in the next routine phase, after earlier posts (FIFO).
  void post(std::function<void()> fn);

  Time& time() { return time_; }
  Random& random();
  Prefs& prefs();
  /// How the last writes of the prefs went (a store that cannot be written says why).
  const PrefsFlusher& prefs_flusher() const;
  DebugLog& log();
  Scenes& scenes() { return scenes_; }
  App& app();
  const DeviceInfo& device() const;
  /// Tests change the device between frames (no internet, another language).
  DeviceInfo& device();
  Clock& clock();
  Assets& assets();
  DebugGui& gui();
  /// Trigger worlds and bodies, stepped at every fixed step.
  Physics& physics();
  /// Keys and pointer; queued changes apply at the next step.
  Input& input();
  /// UI pointer events; queued events are delivered in the next UI phase.
  ui::Events& ui();
  /// Every sound requested, with its frame.
  AudioLog& audio();
  /// The HTTP client, polled at the start of every routine phase.
  net::Http& http();
  /// The SNTP client, polled at the start of every routine phase.
  net::Sntp& sntp();
  /// What a renderer draws now (cameras, sprites, widgets, GUI, audio); valid until the next step.
  RenderView view() const;

  /// An empty active object made at run time, under `parent` (or a root of the loaded scene).
  Obj create_object(std::string name, Obj parent = {});
  /// Destroys `o` and its subtree now (delay 0) or after `delay_seconds` of game time, whether it
  /// is shown or not in the meantime. Handles read empty at once; memory goes at the frame end.
  void destroy(Obj o, float delay_seconds = 0);
  /// Marks the root of `o`: its whole subtree survives scene loads.
  void keep_across_scenes(Obj o);
  /// First active object named `name`, in creation order.
  Obj find_by_name(std::string_view name) const;
  /// Active objects tagged `tag`, in creation order (read from an index kept as tags, activity and
  /// lives change, so the cost follows the objects that carry the tag, not the scene's size).
  std::vector<Obj> find_with_tag(std::string_view tag) const;
  /// First living component of type T on an active object, in creation order.
  template <class T>
  T* find_first() const {
    for (Component* c : components_)
      if (c->alive() && c->object().active_in_tree())
        if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
  }
  /// See eng::spawn and eng::spawn_in_place.
  Obj spawn(TemplateRef t, Vec3 pos, Quat rot, Obj parent = {});
  Obj spawn_in_place(TemplateRef t, Obj parent = {});

  /// Every object in creation order (destroyed ones stay until the flush; check alive()).
  const std::vector<std::unique_ptr<SceneObject>>& objects() const { return objects_; }
  /// Every component in creation order (destroyed ones stay until the flush; check alive()).
  const std::vector<Component*>& components() const { return components_; }

  /// Calls `f` as game code on behalf of `c` (nullptr for none): a thrown exception writes
  /// "<Type> <what>: <what()>" to the error log. Returns false when it threw.
  template <class F>
  bool guard(const Component* c, std::string_view what, F&& f) {
    ++game_depth_;
    try {
      f();
      --game_depth_;
      return true;
    } catch (const std::exception& e) {
      --game_depth_;
      report(c, what, e.what());
    } catch (...) {
      --game_depth_;
      report(c, what, "unknown exception");
    }
    return false;
  }
  /// Readies `o` for a message: components not created yet (an object later in a build that is
  /// being woken) get on_created and on_enabled now, so no message reaches a component before its
  /// on_created. False while `o` is still inside its scene or template recipe: it takes no
  /// message until the build is done.
  bool ready_for_message(SceneObject& o);
  /// True while game code runs (a hook, a handler, a routine, a binding).
  bool in_game_code() const { return game_depth_ > 0; }
  /// Writes the error line of an exception thrown by game code.
  void report(const Component* c, std::string_view what, std::string_view message);
  /// Tells the engine that the list membership of `c` may have changed (its entries are brought up
  /// to date before the next pass).
  void membership_changed(Component& c) { note_change(c); }
  /// Living, enabled components of type T on active objects, in creation order (for the engine's
  /// own systems: bodies, colliders, clip players). A kept list, brought up to date for the
  /// components whose membership changed and never while the engine walks a list, so it stays valid
  /// through a phase; an entry may have been destroyed, disabled or hidden by earlier work in the
  /// same phase.
  template <class T>
  const std::vector<T*>& live_components();
  /// The first living, enabled component of type T on an active object that `pick` accepts, in
  /// creation order; nullptr when none. Reads the cached list of live_components while it is up to
  /// date, and scans every component only while it is not (membership changed earlier in the walk
  /// running now, or a scene or template is being built), so a caller in the middle of a frame
  /// sees what changed before it.
  template <class T, class Pick>
  T* first_live(Pick&& pick);
  Scheduler& scheduler() { return scheduler_; }

  /// State of type T (default-constructed on first use) that lives exactly as long as this engine:
  /// for code whose interface is static, such as a store's key or an accessor's cached instance, so
  /// nothing of it outlives the engine and a second engine in the same process starts clean. It
  /// outlasts the teardown of every object.
  template <class T>
  T& local();
  /// The local of `type`, or nullptr when there is none yet (for local<T>).
  void* find_local(const std::type_info& type) const;
  /// Keeps `value` as the local of `type` and returns it (for local<T>).
  void* keep_local(const std::type_info& type, std::shared_ptr<void> value);

 private:
  friend class SceneObject;
  friend class Component;
  friend class Scenes;
  friend class SceneBuilder;
  friend class Scheduler;
  friend class Transform;

  /// A stamp above every one given so far (see Transform::placement_stamp).
  std::uint64_t next_placement_stamp() { return ++placement_stamps_; }

  /// Brings `list`, in creation order, up to date: `gone` leave it and `joining` enter it (in any
  /// order). A few changes go by searches; many (a scene load) by one merge, for which the two are
  /// put in creation order.
  template <class P>
  static void patch_list(std::vector<P>& list, std::vector<Component*>& gone, std::vector<Component*>& joining);

  /// A kept list of one component type (see live_components).
  struct TypedListBase {
    virtual ~TypedListBase() = default;
    virtual bool matches(Component& c) const = 0;
    virtual void push(Component& c) = 0;
    virtual void patch(std::vector<Component*>& gone, std::vector<Component*>& joining) = 0;
    const std::type_info* type = nullptr;
    std::uint32_t bit = 0;  ///< Set in Component::type_bits_ of every component of the type.
  };
  template <class T>
  struct TypedList final : TypedListBase {
    std::vector<T*> items;
    bool matches(Component& c) const override { return dynamic_cast<T*>(&c) != nullptr; }
    void push(Component& c) override { items.push_back(static_cast<T*>(&c)); }
    void patch(std::vector<Component*>& gone, std::vector<Component*>& joining) override {
      patch_list(items, gone, joining);
    }
  };
  /// Marks a walk over a kept list; lists are not changed while one runs.
  struct Walk {
    explicit Walk(Engine& e) : e_(e) { ++e_.walking_; }
    ~Walk() { --e_.walking_; }
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;
    Engine& e_;
  };

  /// Marks a scene or template build: its objects are held asleep, outside the cached lists.
  struct Build {
    explicit Build(Engine& e) : e_(e) { ++e_.building_; }
    ~Build() { --e_.building_; }
    Build(const Build&) = delete;
    Build& operator=(const Build&) = delete;
    Engine& e_;
  };

  struct Delayed {
    Obj obj;
    double deadline;         ///< Game clock at which it goes.
    std::uint64_t order = 0;  ///< When it was asked for: the due ones go in this order.
  };
  /// The heap order of delayed_: the earliest deadline on top.
  static bool later(const Delayed& a, const Delayed& b) {
    return a.deadline > b.deadline || (a.deadline == b.deadline && a.order > b.order);
  }

  // Services fill these call sites in; each runs at its place in the frame (see the header).
  void phase_input();         // 2: input state of this frame
  void phase_physics_step();  // 4: after on_fixed_step, per fixed step
  void phase_ui();            // 5: UI event dispatch
  void phase_net_poll();      // 7: start of the routine phase
  void phase_animation();     // 8: clip players and tweens
  void phase_audio();         // after the GUI pass: per-frame audio bookkeeping

  SceneObject& make_object(std::string name, bool asleep);
  void register_component(SceneObject& o, std::unique_ptr<Component> c);
  void wake(const std::vector<Obj>& built);
  void wake_component(Component& c);
  void refresh_activity(SceneObject& root);
  /// The activity of `o` alone from its own flag and its parent's.
  void refresh_one(SceneObject& o);
  void destroy_now(SceneObject& o);
  void kill_subtree(SceneObject& o);
  void flush();
  void finalize_destroyed();
  void free_destroyed();
  /// Writes pending prefs; `force` ignores the wait of a failing store (pause, quit).
  void flush_prefs(bool force = false);
  void unload_scene();
  void teardown();
  /// The list membership of `c` (or of every component of `o`) may have changed: it is looked at
  /// again when the lists are next brought up to date.
  void note_change(Component& c) {
    lists_dirty_ = true;
    ++membership_version_;
    if (c.queued_) return;
    c.queued_ = true;
    changed_.push_back(&c);
  }
  void note_change(SceneObject& o) {
    for (const auto& c : o.components_) note_change(*c);
  }
  /// Moves the changed components into and out of the lists they now belong to.
  void apply_changes();
  void refresh_lists() {
    if (lists_dirty_ && walking_ == 0) apply_changes();
  }
  /// Puts `o` in the tag index under its tag, or takes it out, as its tag, activity and life say.
  void index_tag(SceneObject& o);
  /// Takes `o` out of the tag index.
  void unindex_tag(SceneObject& o);
  /// True when `c` may run a per-frame hook now (checked only after membership changed mid-walk).
  static bool runnable(const Component* c);
  TypedListBase& add_typed_list(std::unique_ptr<TypedListBase> list);
  /// The bits of the typed lists that components of the type of `c` belong to.
  std::uint32_t typed_bits_of(Component& c);
  void run_start_flush();
  void run_fixed_steps();
  template <class Call>
  void run_list(std::vector<Component*>& list, std::string_view name, Call call);
  void run_posted();
  void run_delayed();
  void run_gui();
  Obj spawn_impl(TemplateRef t, bool world, Vec3 pos, Quat rot, Obj parent);

  // Declared first, so destroyed last: the objects' teardown may still reach it.
  std::vector<std::pair<const std::type_info*, std::shared_ptr<void>>> locals_;

  // Held through pointers so that this header needs only their names; made in the constructor.
  Time time_;
  std::unique_ptr<Random> random_;
  std::unique_ptr<DebugLog> log_;
  std::unique_ptr<Prefs> prefs_;
  std::unique_ptr<PrefsFlusher> prefs_flusher_;
  std::unique_ptr<Clock> clock_;
  std::unique_ptr<DeviceInfo> device_;
  std::unique_ptr<Assets> assets_;
  std::unique_ptr<App> app_;
  std::unique_ptr<DebugGui> gui_;
  Scenes scenes_{*this};
  Scheduler scheduler_{*this};
  std::unique_ptr<Physics> physics_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<ui::Events> ui_;
  std::unique_ptr<AudioLog> audio_;
  std::unique_ptr<net::Http> http_;
  std::unique_ptr<net::Sntp> sntp_;

  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::vector<Component*> components_;
  /// Components whose list membership may have changed since the lists were last brought up to
  /// date (each once, marked by Component::queued_). Emptied before any of them is freed.
  std::vector<Component*> changed_;
  /// The comings and goings of one list in apply_changes, kept so that it allocates nothing.
  struct ListPatch {
    std::vector<Component*> gone, joining;
  };
  /// The per-frame lists, one per bit of Component::listed_ (the four hooks', then the start list).
  static constexpr std::size_t kFrameLists = 5;
  /// The frame lists' patches, then the typed lists' (at most 32).
  std::array<ListPatch, kFrameLists + 32> patches_;
  /// The living, active objects of each tag, in creation order.
  std::map<std::string, std::vector<SceneObject*>, std::less<>> tagged_;
  /// The subtree list of refresh_activity, kept so that showing and hiding allocate nothing.
  std::vector<Obj> subtree_;
  /// Objects destroyed since the last flush (with their subtrees), in the order they went.
  std::vector<SceneObject*> destroyed_;
  std::uint64_t next_id_ = 1;
  bool has_destroyed_ = false;

  // Per-frame lists in creation order, kept up to date component by component.
  bool lists_dirty_ = true;
  std::vector<Component*> start_list_;
  std::vector<Component*> fixed_list_;
  std::vector<Component*> frame_list_;
  std::vector<Component*> late_list_;
  std::vector<Component*> gui_list_;
  std::vector<std::unique_ptr<TypedListBase>> typed_;
  /// typed_bits_of by the type of the component: a cast per list for every component made is the
  /// costliest part of spawning, and a type belongs to the same lists every time. Emptied when a
  /// list is added.
  std::unordered_map<const std::type_info*, std::uint32_t> type_bits_;
  std::uint64_t membership_version_ = 0;
  std::uint64_t lists_version_ = 0;  ///< membership_version_ when the lists were last brought up to date.
  int walking_ = 0;
  int building_ = 0;  ///< Scene or template builds under way.

  /// Delayed destructions, a heap on the deadlines (see later), so that a frame looks only at
  /// those whose time has come; one of an object destroyed meanwhile drops out when its time comes.
  std::vector<Delayed> delayed_;
  std::vector<Delayed> due_;  ///< the delayed destructions of this frame, in the order asked for
  std::uint64_t delayed_asked_ = 0;
  std::vector<std::function<void()>> posted_;
  std::vector<std::function<void()>> posted_scratch_;
  double fixed_acc_ = 0;
  std::uint64_t placement_stamps_ = 0;  ///< The last stamp given to a changed transform.
  int game_depth_ = 0;
  bool quit_ = false;
};

template <class P>
void Engine::patch_list(std::vector<P>& list, std::vector<Component*>& gone, std::vector<Component*>& joining) {
  constexpr std::size_t kFewChanges = 8;
  const auto before = [](const P e, std::uint64_t id) { return e->creation_id() < id; };
  // Each search finds its own place, so the order the few come in does not matter.
  if (gone.size() + joining.size() <= kFewChanges) {
    for (Component* c : gone) {
      const auto at = std::lower_bound(list.begin(), list.end(), c->creation_id(), before);
      if (at != list.end() && (*at)->creation_id() == c->creation_id()) list.erase(at);
    }
    for (Component* c : joining)
      list.insert(std::lower_bound(list.begin(), list.end(), c->creation_id(), before), static_cast<P>(c));
    return;
  }
  const auto by_creation = [](const Component* a, const Component* b) { return a->creation_id() < b->creation_id(); };
  std::sort(gone.begin(), gone.end(), by_creation);
  std::sort(joining.begin(), joining.end(), by_creation);
  // In place, touching only what lies after the first change: the survivors from the first that
  // goes on move down, then the newcomers are merged in from the back (most are the newest).
  if (!gone.empty()) {
    auto write = std::lower_bound(list.begin(), list.end(), gone.front()->creation_id(), before);
    std::size_t g = 0;
    for (auto read = write; read != list.end(); ++read) {
      if (g == gone.size()) {
        write = std::move(read, list.end(), write);
        break;
      }
      const std::uint64_t id = (*read)->creation_id();
      while (g < gone.size() && gone[g]->creation_id() < id) ++g;
      if (g < gone.size() && gone[g]->creation_id() == id) {
        ++g;
        continue;
      }
      *write++ = *read;
    }
    list.erase(write, list.end());
  }
  std::size_t kept = list.size(), j = joining.size(), write = kept + joining.size();
  list.resize(write);
  while (j > 0) {
    if (kept > 0 && list[kept - 1]->creation_id() > joining[j - 1]->creation_id()) {
      list[--write] = list[--kept];
    } else {
      list[--write] = static_cast<P>(joining[--j]);
    }
  }
}

template <class T>
const std::vector<T*>& Engine::live_components() {
  // The same type_info object first: comparing two different ones may compare their names.
  for (const auto& list : typed_)
    if (list->type == &typeid(T)) {
      refresh_lists();
      return static_cast<TypedList<T>&>(*list).items;
    }
  for (const auto& list : typed_)
    if (*list->type == typeid(T)) {
      refresh_lists();
      return static_cast<TypedList<T>&>(*list).items;
    }
  auto list = std::make_unique<TypedList<T>>();
  list->type = &typeid(T);
  return static_cast<TypedList<T>&>(add_typed_list(std::move(list))).items;
}

template <class T, class Pick>
T* Engine::first_live(Pick&& pick) {
  const auto live = [](const T* c) { return c->alive() && c->enabled() && c->object().active_in_tree(); };
  const std::vector<T*>& cached = live_components<T>();
  if (!lists_dirty_ && building_ == 0) {
    for (T* c : cached)
      if (live(c) && pick(*c)) return c;
    return nullptr;
  }
  for (Component* c : components_)
    if (auto* t = dynamic_cast<T*>(c); t && live(t) && pick(*t)) return t;
  return nullptr;
}

template <class T>
T& Engine::local() {
  if (void* kept = find_local(typeid(T))) return *static_cast<T*>(kept);
  // Made before it is kept: T's constructor may ask for other locals.
  return *static_cast<T*>(keep_local(typeid(T), std::make_shared<T>()));
}

// Free helpers over current() (current(), log(), random(), prefs(), find_first ...) are in
// Current.hpp.

}  // namespace eng
