#pragma once
// The lines the program prints: every text that comes from a record, the game services or the
// debug log goes through printable() first, so a hand-edited or cloud record can never start a line
// of its own ("error: ...") in a transcript. The game's warning and error lines as a run prints them
// ("warning: <text>", "error: <text>") are followed frame by frame.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace eng {
class DebugLog;
}  // namespace eng

namespace rvd::app {

/// `text` on one line: control characters written as escapes (\n, \r, \t, else \xHH, and \u0080 to
/// \u009f for the UTF-8 control characters), and the backslash as \\ so an escape never reads as
/// text. Other bytes, including multi-byte UTF-8 characters, pass unchanged.
std::string printable(std::string_view text);

class LogFollower {
 public:
  /// Prints to `out` the warning and error lines written since the last call, each printable().
  /// Lines the log's ring already dropped cannot be printed; what it still keeps is.
  void print_new(const eng::DebugLog& log, std::FILE* out);

 private:
  std::uint64_t seen_ = 0;
};

}  // namespace rvd::app
