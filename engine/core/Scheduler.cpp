/*
 * Runs coroutines across frames. start takes the frame out of a Routine, lists its state in all_
 * and resumes it; awaiting something then records in that state what the routine waits for.
 * run_ready tests these records and resumes what is due, while run_end_of_frame serves a queue of
 * its own. Ended routines are only marked, and purge destroys their frames later, so it must not
 * run while a routine is executing.
 */
#include "engine/core/Scheduler.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"

namespace eng {

// ---- Routine (the coroutine return object).

Routine& Routine::operator=(Routine&& o) noexcept {
  // On self-assignment the destroy would leave h_ pointing at a freed frame.
  if (this != &o) {
    if (h_) h_.destroy();
    h_ = std::exchange(o.h_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (h_) h_.destroy();
}

std::shared_ptr<detail::RoutineState> Routine::release() {
  if (!h_) return nullptr;
  auto st = h_.promise().state;
  // Emptying h_ passes ownership on, so ~Routine no longer destroys the frame.
  st->handle = std::exchange(h_, {});
  return st;
}

void RoutineHandle::stop() {
  if (!running()) return;
  if (s_->owner) s_->owner->forget_routine(s_.get());
  // A routine may stop itself: cancel only marks it, and the body runs on until it next suspends.
  Scheduler::cancel(*s_);
}

// ---- What awaiting does.

namespace detail {

void begin_wait(RoutineState& st, Wait kind, float seconds) {
  Engine& e = st.owner->engine();
  st.wait = kind;
  st.wait_frame = e.time().frame();
  if (kind == Wait::Seconds) {
    st.wait_from = e.time().now();
    st.timed = seconds > 0.0f;
    // A wait of 0.5 begun at clock 10 ends at 10.5. With 0 or less, timed is false and the
    // deadline is not used.
    st.deadline = st.wait_from + static_cast<double>(seconds);
  } else if (kind == Wait::EndOfFrame) {
    e.scheduler().queue_end_of_frame(st);
  }
  e.scheduler().note_wait(st);
}

void begin_until(RoutineState& st, std::function<bool()> pred) {
  begin_wait(st, Wait::Until, 0);
  st.until = std::move(pred);
}

void begin_operation(RoutineState& st, std::shared_ptr<Operation> op) {
  begin_wait(st, Wait::Operation, 0);
  st.operation = std::move(op);
}

bool start_child(RoutineState& parent, Routine child) {
  return parent.owner->engine().scheduler().start_child(parent, std::move(child));
}

std::coroutine_handle<> finish(RoutineState& st) noexcept {
  st.finished = true;
  st.wait = Wait::None;
  // A cancelled routine told the scheduler when it was cancelled; its owner may be gone.
  if (!st.cancelled && st.owner) {
    st.owner->forget_routine(&st);
    st.owner->engine().scheduler().note_ended();
  }
  RoutineState* p = st.parent;
  // While start_child is still running the child, parent_waiting is false and start_child itself
  // lets the parent go on. Otherwise the returned handle is resumed at once, so the parent
  // continues in the same phase.
  if (p && st.parent_waiting && !p->cancelled && !p->finished && p->wait == Wait::Child) {
    p->wait = Wait::None;
    p->child.reset();
    return p->handle;
  }
  return std::noop_coroutine();
}

// The coroutine goes on to its final suspend after this, so a parent awaiting a routine that threw
// continues as after a normal end.
void report_exception(RoutineState& st, std::exception_ptr e) noexcept {
  if (!st.owner) return;
  std::string what = "unknown exception";
  try {
    std::rethrow_exception(e);
  } catch (const std::exception& ex) {
    what = ex.what();
  } catch (...) {
  }
  // An exception leaving this noexcept function would terminate the program, so a failing report
  // is dropped.
  try {
    st.owner->engine().report(st.owner, "routine '" + st.label + "'", what);
  } catch (...) {
  }
}

}  // namespace detail

// ---- The scheduler.

Scheduler::~Scheduler() {
  // Marks the routines still running, so that the purge frees their frames as well.
  cancel_all();
  purge();
}

void Scheduler::cancel(detail::RoutineState& st) {
  // Follows the awaited children down, since they run only on behalf of the routine being
  // cancelled.
  for (detail::RoutineState* s = &st; s; s = s->child.get()) {
    if (s->finished || s->cancelled) break;
    if (s->owner) s->owner->engine().scheduler().note_ended();
    s->cancelled = true;
    s->until = nullptr;
    s->operation.reset();
  }
}

RoutineHandle Scheduler::start(Component& owner, Routine r, std::string label) {
  auto st = r.release();
  if (!st) return {};
  st->owner = &owner;
  st->label = std::move(label);
  st->order = order_++;
  all_.push_back(st);
  std::erase_if(owner.routines_, [](const auto& s) { return s->finished || s->cancelled; });
  // Both lists must hold the routine before its first resume, as it may finish in there and finish
  // calls forget_routine on the owner.
  owner.routines_.push_back(st);
  resume(*st);
  return RoutineHandle(st);
}

bool Scheduler::start_child(detail::RoutineState& parent, Routine child) {
  if (parent.cancelled) return true;  // never resumed again
  auto st = child.release();
  if (!st) return false;
  Component& owner = *parent.owner;
  st->owner = &owner;
  st->label = parent.label;
  st->order = order_++;
  st->parent = &parent;
  all_.push_back(st);
  owner.routines_.push_back(st);
  parent.child = st;
  parent.wait = detail::Wait::Child;
  resume(*st);
  if (st->finished) {
    parent.wait = detail::Wait::None;
    parent.child.reset();
    return false;
  }
  // Set only once the child has really suspended; from here on finish is what continues the
  // parent.
  st->parent_waiting = true;
  return true;
}

bool Scheduler::ready(detail::RoutineState& st) {
  const std::uint64_t frame = e_.time().frame();
  switch (st.wait) {
    case detail::Wait::NextFrame: return frame > st.wait_frame;
    case detail::Wait::Seconds: {
      if (frame <= st.wait_frame) return false;
      if (!st.timed) return true;
      const double now = e_.time().now();
      // The first test keeps a wait no longer than kTolerance from ending while the game clock
      // stands still.
      return now > st.wait_from && now >= st.deadline - Time::kTolerance;
    }
    case detail::Wait::Until: {
      if (frame <= st.wait_frame || !st.until) return false;
      bool ok = false;
      // A condition that fails under guard ends the routine, so it is not tried again every frame.
      if (!e_.guard(st.owner, "routine '" + st.label + "' condition", [&] { ok = st.until(); })) {
        if (st.owner) st.owner->forget_routine(&st);
        cancel(st);
        return false;
      }
      return ok;
    }
    case detail::Wait::Operation: return !st.operation || st.operation->done();
    case detail::Wait::None:
    case detail::Wait::EndOfFrame:
    case detail::Wait::Child: return false;
  }
  return false;
}

void Scheduler::resume(detail::RoutineState& st) {
  // Cleared before resuming, because the body records its next wait during resume and clearing
  // afterwards would erase it.
  st.wait = detail::Wait::None;
  st.until = nullptr;
  st.operation.reset();
  // A count, not a flag: the body can start another routine, whose resume nests inside this one.
  ++e_.game_depth_;
  st.handle.resume();  // exceptions end in the promise's unhandled_exception
  --e_.game_depth_;
}

void Scheduler::note_wait(const detail::RoutineState& st) {
  // A seconds-wait of zero length counts as another kind, since it ends by frame number and not by
  // clock.
  if (st.wait == detail::Wait::Seconds && st.timed) {
    earliest_end_ = std::min(earliest_end_, st.deadline);
  } else if (st.wait != detail::Wait::EndOfFrame && st.wait != detail::Wait::Child) {
    // End-of-frame waits have their own phase; a routine awaiting a child goes on when it ends.
    other_waits_ = true;
  }
}

void Scheduler::run_ready() {
  // A timed wait is over from deadline - kTolerance on (see ready); before the earliest of them,
  // and with no other kind of wait, no routine can be resumed.
  if (!other_waits_ && e_.time().now() < earliest_end_ - Time::kTolerance) return;
  // The summary is made again from what this walk leaves waiting; routines resumed or started
  // during it note their new waits themselves.
  earliest_end_ = std::numeric_limits<double>::infinity();
  other_waits_ = false;
  // Bodies may append to all_ and make it reallocate, hence the index. The fixed n leaves routines
  // started during the walk for a later one.
  for (std::size_t i = 0, n = all_.size(); i < n; ++i) {
    detail::RoutineState* st = all_[i].get();
    if (st->finished || st->cancelled) continue;
    // ready can itself cancel st when its condition fails, so the flags are tested again on both
    // branches.
    if (ready(*st) && !st->cancelled) {
      resume(*st);
    } else if (!st->finished && !st->cancelled) {
      note_wait(*st);
    }
  }
}

void Scheduler::queue_end_of_frame(detail::RoutineState& st) { end_of_frame_.push_back(st.shared_from_this()); }

void Scheduler::run_end_of_frame() {
  if (end_of_frame_.empty()) return;
  // Swapping first means a routine that awaits the end of the frame again lands in the emptied
  // queue and runs in the next such phase, not in this loop.
  eof_scratch_.swap(end_of_frame_);
  for (auto& st : eof_scratch_)
    if (!st->finished && !st->cancelled && st->wait == detail::Wait::EndOfFrame) resume(*st);
  eof_scratch_.clear();
}

void Scheduler::purge() {
  if (!ended_) return;
  // Reset before the work, so a routine that ends while frames are being destroyed is left for the
  // next purge.
  ended_ = false;
  const auto dead = [](const std::shared_ptr<detail::RoutineState>& st) { return st->finished || st->cancelled; };
  // Destroying a frame runs the destructors of its locals, which may reach the scheduler; both
  // lists are therefore settled first. These shares also keep each state alive while its frame,
  // and the promise's share with it, goes away.
  std::vector<std::shared_ptr<detail::RoutineState>> gone;
  std::erase_if(all_, [&](const std::shared_ptr<detail::RoutineState>& st) {
    if (!dead(st)) return false;
    gone.push_back(st);
    return true;
  });
  std::erase_if(end_of_frame_, dead);
  for (auto& st : gone) {
    // A RoutineHandle can keep the state longer than its owner or parent exists, so the raw
    // pointers are cleared.
    st->owner = nullptr;
    st->parent = nullptr;
    st->child.reset();
    if (auto h = std::exchange(st->handle, {})) h.destroy();
  }
}

void Scheduler::cancel_all() {
  // Children are listed in all_ too; one already cancelled through its parent is skipped by
  // cancel.
  for (auto& st : all_) cancel(*st);
}

}  // namespace eng
