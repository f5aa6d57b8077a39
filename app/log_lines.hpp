#pragma once
// The game's warning and error lines as a run prints them ("warning: <text>", "error: <text>"),
// followed frame by frame.
#include <cstdint>
#include <cstdio>

namespace eng {
class DebugLog;
}  // namespace eng

namespace rvd::app {

class LogFollower {
 public:
  /// Prints to `out` the warning and error lines written since the last call. Lines the log's
  /// ring already dropped cannot be printed; what it still keeps is.
  void print_new(const eng::DebugLog& log, std::FILE* out);

 private:
  std::uint64_t seen_ = 0;
};

}  // namespace rvd::app
