#pragma once
// DebugLog: the engine's debug log, one text line per call, kept in a bounded ring so a long run
// that logs every frame does not grow without limit.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

namespace eng {

enum class Level { Info, Warning, Error };

struct LogLine {
  Level level;
  std::string text;
  std::uint64_t frame;  ///< Engine frame in which it was written (0 before the first frame).
};

class DebugLog {
 public:
  /// Default ring size in lines.
  static constexpr std::size_t kDefaultCapacity = 10000;

  void info(std::string text) { write(Level::Info, std::move(text)); }
  void warning(std::string text) { write(Level::Warning, std::move(text)); }
  void error(std::string text) { write(Level::Error, std::move(text)); }
  void write(Level level, std::string text);

  /// The kept lines, oldest first.
  const std::deque<LogLine>& lines() const { return lines_; }
  /// True when a kept line contains `part`.
  bool contains(std::string_view part) const;
  /// Number of kept lines containing `part`.
  std::size_t count(std::string_view part) const;
  /// Number of kept lines of `level`.
  std::size_t count(Level level) const;
  /// Lines ever written, also those the ring dropped (for readers that follow the log).
  std::uint64_t written() const { return written_; }
  void clear() { lines_.clear(); }
  /// Ring size in lines; the oldest lines go first.
  void set_capacity(std::size_t lines);
  std::size_t capacity() const { return capacity_; }
  /// Frame number stamped on new lines; set by the engine.
  void set_frame(std::uint64_t f) { frame_ = f; }
  /// Also print every line to stderr.
  bool echo_to_stderr = false;

 private:
  std::deque<LogLine> lines_;
  std::size_t capacity_ = kDefaultCapacity;
  std::uint64_t frame_ = 0;
  std::uint64_t written_ = 0;
};

}  // namespace eng
