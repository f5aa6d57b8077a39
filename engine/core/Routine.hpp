#pragma once
// Routine: a sequence that runs across frames, written as a C++20 coroutine member function of a
// component and started with Component::start_routine. Inside, it can wait:
//   co_await eng::seconds(0.3f);      // game time (follows the time scale); seconds(0) = next frame
//   co_await eng::next_frame();       // next frame, even while the time scale is 0
//   co_await eng::end_of_frame();     // later in this frame, after all per-frame work
//   co_await eng::until(pred);        // pred() checked once per frame from the next frame on
//   co_await Child(args);             // runs a child routine now; continues when it ends
//   co_await op;                      // an eng::Operation (shared_ptr or reference)
// The body runs at once up to its first wait. Waiting routines resume in the routine phase of the
// frame, in the order they were started. A routine ends with its owner: when the owning component
// is destroyed, its object (or an ancestor) is hidden, its scene unloads, or stop() is called.
// Disabling the owner component does not stop it. A routine that throws writes an error line and ends.
// GCC 12: keep routines as member functions with by-value parameters, keep co_await out of complex
// expressions, no coroutine lambdas.
#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Operation.hpp"

namespace eng {

class Component;
class Routine;

namespace detail {

/// What a suspended routine is waiting for.
enum class Wait : std::uint8_t { None, Seconds, NextFrame, EndOfFrame, Until, Child, Operation };

/// Scheduler record of one started routine; shared with its RoutineHandle.
struct RoutineState : std::enable_shared_from_this<RoutineState> {
  std::coroutine_handle<> handle;        ///< The coroutine frame, destroyed at the frame-end flush.
  Component* owner = nullptr;            ///< Valid while the routine is neither finished nor cancelled.
  std::string label;                     ///< Name for error lines.
  std::uint64_t order = 0;               ///< Start order (FIFO resumption).
  Wait wait = Wait::None;
  std::uint64_t wait_frame = 0;          ///< Frame in which the current wait began.
  double wait_from = 0;                  ///< Game clock when a seconds-wait began.
  double deadline = 0;                   ///< Game clock at which a seconds-wait ends.
  bool timed = false;                    ///< Seconds-wait with a positive length.
  std::function<bool()> until;           ///< Predicate of an until-wait.
  std::shared_ptr<Operation> operation;  ///< Operation being awaited.
  std::shared_ptr<RoutineState> child;   ///< Child routine being awaited.
  RoutineState* parent = nullptr;        ///< Routine awaiting this one.
  bool parent_waiting = false;           ///< The parent has suspended on this child.
  bool finished = false;
  bool cancelled = false;
};

void begin_wait(RoutineState& st, Wait kind, float seconds);
void begin_until(RoutineState& st, std::function<bool()> pred);
void begin_operation(RoutineState& st, std::shared_ptr<Operation> op);
/// Starts `child` for `parent`; false when it already ended (the parent goes on at once).
bool start_child(RoutineState& parent, Routine child);
/// Marks `st` finished; returns the parent to continue, or a no-op handle.
std::coroutine_handle<> finish(RoutineState& st) noexcept;
void report_exception(RoutineState& st, std::exception_ptr e) noexcept;

}  // namespace detail

/// Game-time wait in seconds; 0 (or less) waits exactly one frame.
struct Seconds { float s; };
/// Wait for the next frame, independent of the time scale.
struct NextFrame {};
/// Wait for the end of this frame (after the per-frame and late-frame work).
struct EndOfFrame {};
/// Wait until a predicate holds; checked once per frame in the routine phase.
/// GCC 12 can free what a lambda temporary captures inside a co_await expression (a captured
/// shared_ptr was seen freed early): await an operation itself (`co_await *op`) where there is one,
/// and otherwise build the Until into a named local first.
struct Until { std::function<bool()> pred; };

inline Seconds seconds(float s) { return {s}; }
inline NextFrame next_frame() { return {}; }
inline EndOfFrame end_of_frame() { return {}; }
template <class F>
Until until(F pred) { return {std::function<bool()>(std::move(pred))}; }

/// Coroutine return type of every routine; move-only; started by Component::start_routine.
class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  /// Destroys the frame of a routine that was never started.
  ~Routine();

  /// Hands the frame to the scheduler: the routine's state, now owning the frame.
  std::shared_ptr<detail::RoutineState> release();

 private:
  explicit Routine(Handle h) : h_(h) {}
  Handle h_;
};

namespace detail {

struct WaitAwaiter {
  RoutineState* st;
  Wait kind;
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<>) const { begin_wait(*st, kind, seconds); }
  void await_resume() const noexcept {}
};

struct UntilAwaiter {
  RoutineState* st;
  std::function<bool()> pred;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<>) { begin_until(*st, std::move(pred)); }
  void await_resume() const noexcept {}
};

struct OperationAwaiter {
  RoutineState* st;
  std::shared_ptr<Operation> op;
  bool await_ready() const noexcept { return !op || op->done(); }
  void await_suspend(std::coroutine_handle<>) { begin_operation(*st, std::move(op)); }
  void await_resume() const noexcept {}
};

struct ChildAwaiter {
  RoutineState* st;
  Routine child;
  bool await_ready() const noexcept { return false; }
  bool await_suspend(std::coroutine_handle<>) { return start_child(*st, std::move(child)); }
  void await_resume() const noexcept {}
};

struct FinalAwaiter {
  RoutineState* st;
  bool await_ready() const noexcept { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept { return finish(*st); }
  void await_resume() const noexcept {}
};

}  // namespace detail

struct Routine::promise_type {
  std::shared_ptr<detail::RoutineState> state = std::make_shared<detail::RoutineState>();

  Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  detail::FinalAwaiter final_suspend() noexcept { return {state.get()}; }
  void return_void() noexcept {}
  void unhandled_exception() noexcept { detail::report_exception(*state, std::current_exception()); }

  detail::WaitAwaiter await_transform(Seconds w) { return {state.get(), detail::Wait::Seconds, w.s}; }
  detail::WaitAwaiter await_transform(NextFrame) { return {state.get(), detail::Wait::NextFrame, 0}; }
  detail::WaitAwaiter await_transform(EndOfFrame) { return {state.get(), detail::Wait::EndOfFrame, 0}; }
  detail::UntilAwaiter await_transform(Until u) { return {state.get(), std::move(u.pred)}; }
  detail::ChildAwaiter await_transform(Routine&& child) { return {state.get(), std::move(child)}; }
  template <std::derived_from<Operation> T>
  detail::OperationAwaiter await_transform(std::shared_ptr<T> op) {
    return {state.get(), std::move(op)};
  }
  template <std::derived_from<Operation> T>
  detail::OperationAwaiter await_transform(T& op) {
    return {state.get(), op.shared_from_this()};
  }
};

/// Handle to a started routine; empty when the start was refused.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<detail::RoutineState> s) : s_(std::move(s)) {}
  /// True until the routine ends or is stopped.
  bool running() const { return s_ && !s_->finished && !s_->cancelled; }
  /// Ends the routine now; it is never resumed again.
  void stop();

 private:
  std::shared_ptr<detail::RoutineState> s_;
};

}  // namespace eng
