#pragma once
// StopSignals: SIGINT and SIGTERM end a play run the way a phone ends a closed game. The handler
// only raises a flag; the play loop reads it after each frame, runs the pause hooks (which save),
// flushes the store and exits 0. The previous handlers come back when this goes.
#include <csignal>

namespace rvd::app {

class StopSignals {
 public:
  StopSignals();
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  /// True once SIGINT or SIGTERM arrived.
  bool raised() const;

 private:
  struct sigaction old_int_ {};
  struct sigaction old_term_ {};
};

}  // namespace rvd::app
