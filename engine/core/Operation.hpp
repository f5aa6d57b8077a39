#pragma once
// Operation: shared state of some work that completes later (an HTTP request, a clock query, a call
// to an outside service). A Routine can `co_await` it (as std::shared_ptr<T> or T&); the routines
// awaiting it resume in the routine phase of the frame in which it completes, in their start order.
// Subclasses add the result and call complete() once it is there.
#include <memory>

namespace eng {

class Operation : public std::enable_shared_from_this<Operation> {
 public:
  virtual ~Operation() = default;
  /// True once the work has finished (successfully or not).
  bool done() const { return done_; }
  /// Marks the work finished; called by whoever performs it, on the engine's thread.
  void complete() { done_ = true; }

 private:
  bool done_ = false;
};

}  // namespace eng
