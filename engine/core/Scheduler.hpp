#pragma once
// Scheduler: the engine's list of started routines in start order, and the queue of routines
// waiting for the end of the frame. Owned by the Engine; game code uses Component::start_routine.
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.hpp"

namespace eng {

class Component;
class Engine;

class Scheduler {
 public:
  explicit Scheduler(Engine& e) : e_(e) {}
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  /// Registers `r` for `owner` and runs it up to its first wait.
  RoutineHandle start(Component& owner, Routine r, std::string label);
  /// Starts `child` awaited by `parent`; false when the child ended at once.
  bool start_child(detail::RoutineState& parent, Routine child);
  /// Routine phase: resumes every routine whose wait is over, FIFO over a snapshot. While every
  /// routine waits out seconds that have not passed, nothing is walked.
  void run_ready();
  /// `st` began a wait (called by the awaiting code): the summary that lets run_ready skip its walk.
  void note_wait(const detail::RoutineState& st);
  /// End-of-frame phase: resumes the routines waiting for the end of the frame.
  void run_end_of_frame();
  /// Queues `st` for this frame's (or the next frame's) end-of-frame phase.
  void queue_end_of_frame(detail::RoutineState& st);
  /// Frees the frames of finished and cancelled routines (frame-end flush, never while one runs).
  /// Walks the routines only when one has ended since the last purge.
  void purge();
  /// A routine finished or was cancelled (called by the routine code).
  void note_ended() { ended_ = true; }
  /// Cancels every routine (teardown).
  void cancel_all();
  /// Number of routines not yet freed.
  std::size_t size() const { return all_.size(); }

  static void cancel(detail::RoutineState& st);

 private:
  bool ready(detail::RoutineState& st);
  void resume(detail::RoutineState& st);

  Engine& e_;
  std::vector<std::shared_ptr<detail::RoutineState>> all_;
  std::vector<std::shared_ptr<detail::RoutineState>> end_of_frame_;
  std::vector<std::shared_ptr<detail::RoutineState>> eof_scratch_;
  std::uint64_t order_ = 0;
  /// Of the waits begun since the last walk and those the walk left waiting: the earliest end of a
  /// timed seconds-wait, and whether any wait is of another kind (those are looked at every frame).
  double earliest_end_ = std::numeric_limits<double>::infinity();
  bool other_waits_ = false;
  /// A routine finished or was cancelled since the last purge.
  bool ended_ = false;
};

}  // namespace eng
