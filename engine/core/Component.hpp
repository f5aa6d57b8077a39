#pragma once
// Component: the base of every piece of behaviour on a scene object.
//
// Lifecycle contract (one frame, in this order; see Engine::step):
//   on_created   once, when the object first exists and is active (at build, spawn, add or first
//                show); editor values and references are already set. Messages come after it: a
//                message to an object of a build that has not woken yet wakes that object first.
//   on_enabled   right after on_created, and at every later show / set_enabled(true).
//   on_start     once, at the start of the first frame after on_created, before that frame's
//                on_fixed_step / on_frame; only while enabled and active (else when it first is).
//   on_fixed_step  at every fixed step of 0.02 s of game time (none at time scale 0).
//   on_frame     every frame once started, while enabled and active (also at time scale 0).
//   routines     resume after on_frame; on_late_frame follows; on_gui after end-of-frame routines.
//   on_disabled  when hidden / disabled (routines of hidden objects end), and before on_destroyed.
//   on_destroyed once, in the frame-end flush after destroy(); memory is freed right after.
// Inside any hook you may spawn, destroy (also your own object), send messages, show and hide,
// start routines and request a scene load; new components start on the next frame. destroy() takes
// effect at once (handles read empty, searches skip the object). The base hooks do nothing, so an
// override may call them; add<T> reads from T's declarations which of the per-frame hooks
// (on_fixed_step, on_frame, on_late_frame, on_gui) it overrides, and only those are called. The
// constructor runs before the component has an object: use on_created for anything that needs
// object(), engine() or other components.
// An exception thrown from a hook is caught, written to the debug log, and the frame goes on.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Obj.hpp"
#include "engine/core/Routine.hpp"

namespace eng {

class Engine;
class SceneObject;
class Transform;
class DebugGui;
class MessageMap;
struct Contact;

class Component {
 public:
  Component();
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  // Lifecycle (all optional; the base versions do nothing).
  virtual void on_created() {}
  virtual void on_enabled() {}
  virtual void on_start() {}
  virtual void on_frame() {}
  virtual void on_fixed_step() {}
  virtual void on_late_frame() {}
  virtual void on_trigger_enter(const Contact&) {}
  virtual void on_trigger_exit(const Contact&) {}
  virtual void on_app_pause(bool /*paused*/) {}
  virtual void on_app_quit() {}
  virtual void on_disabled() {}
  virtual void on_destroyed() {}
  virtual void on_gui(DebugGui&) {}
  // UI pointer events (delivered only while enabled).
  virtual void on_click() {}
  virtual void on_double_click() {}
  virtual void on_press(bool /*down*/) {}
  virtual void on_hover(bool /*over*/) {}
  virtual void on_select(bool /*selected*/) {}
  /// The by-name message table of this type, or nullptr when it takes no messages.
  virtual const MessageMap* message_map() const { return nullptr; }

  /// The enable flag; independent of the object's active flag.
  bool enabled() const { return enabled_; }
  /// Enables or disables now (on_enabled / on_disabled when the object is active); routines go on.
  void set_enabled(bool on);
  SceneObject& object() const { return *owner_; }
  Transform& transform() const;
  /// Handle to the owning object.
  Obj obj() const;
  Engine& engine() const { return *engine_; }
  /// Starts a routine of this component; its body runs at once up to its first wait. Refused (an
  /// error line, empty handle) when the object is not active or the component is destroyed.
  RoutineHandle start_routine(Routine r, std::string label = {});
  /// Ends every routine this component runs.
  void stop_all_routines();

  /// True until the component or its object is destroyed.
  bool alive() const { return !dead_; }
  /// True once on_start has run.
  bool started() const { return started_; }
  /// Global creation number shared with objects; the order of everything.
  std::uint64_t creation_id() const { return id_; }
  /// The token shared with every Ref to this component.
  const std::shared_ptr<LifeToken>& life_token() const { return token_; }
  /// The class name without namespaces, for log lines ("DataManager").
  std::string type_name() const;

 private:
  friend class Engine;
  friend class SceneObject;
  friend class Scheduler;
  friend class RoutineHandle;
  friend std::coroutine_handle<> detail::finish(detail::RoutineState&) noexcept;

  /// Per-frame hooks a type overrides; the engine lists a component only for those.
  static constexpr std::uint8_t kFrameHook = 1, kFixedHook = 2, kLateHook = 4, kGuiHook = 8;
  /// The per-frame hooks T overrides, for SceneObject::add<T>. `&T::hook` has the type of a member
  /// of the class that declares the hook: Component itself when neither T nor a base between
  /// overrides it.
  template <class T>
  static constexpr std::uint8_t hooks_of() {
    using C = Component;
    return static_cast<std::uint8_t>(
        (std::is_same_v<decltype(&T::on_frame), void (C::*)()> ? 0 : kFrameHook) |
        (std::is_same_v<decltype(&T::on_fixed_step), void (C::*)()> ? 0 : kFixedHook) |
        (std::is_same_v<decltype(&T::on_late_frame), void (C::*)()> ? 0 : kLateHook) |
        (std::is_same_v<decltype(&T::on_gui), void (C::*)(DebugGui&)> ? 0 : kGuiHook));
  }
  void forget_routine(const detail::RoutineState* st);
  /// Ends its life: its Refs read empty, alive() is false.
  void die() {
    token_->alive = false;
    dead_ = true;
  }

  SceneObject* owner_ = nullptr;
  Engine* engine_ = nullptr;
  std::shared_ptr<LifeToken> token_;
  std::uint64_t id_ = 0;
  std::uint64_t woken_frame_ = 0;  ///< Frame in which on_created ran.
  std::uint8_t hooks_ = 0;         ///< hooks_of<T>(), set by SceneObject::add<T>.
  std::uint32_t type_bits_ = 0;  ///< Which of the engine's typed lists this component belongs to.
  std::uint32_t typed_in_ = 0;   ///< The typed lists it is in now (a subset of type_bits_).
  /// The per-frame lists it is in now: the hook bits above for the lists of started components,
  /// kStartListed for the start list.
  std::uint8_t listed_ = 0;
  static constexpr std::uint8_t kStartListed = 16;
  bool queued_ = false;          ///< Waiting among the engine's changed components.
  /// The token's alive flag, kept here too: the engine's walks read it for every entry, and the
  /// token lives elsewhere in memory.
  bool dead_ = false;
  bool enabled_ = true;
  bool created_ = false;         ///< on_created has run.
  bool enabled_called_ = false;  ///< on_enabled ran and no on_disabled since.
  bool started_ = false;
  std::vector<std::shared_ptr<detail::RoutineState>> routines_;
};

}  // namespace eng
