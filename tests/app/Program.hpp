#pragma once
// Starting the built programs from tests: a child process with its standard output and error read
// through pipes, optionally in another directory or without root's rights (so a read-only file is
// read-only to it). Every wait has a bound, after which the child is killed and the test fails.
#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace rvd::testing {

/// Real seconds a run series of six runs or more is given under the sanitizers.
inline constexpr double kLongSeries = 540;

/// How a child runs.
struct RunOptions {
  std::filesystem::path cwd;  ///< Empty: the test's own directory.
  bool drop_root = false;     ///< When the test runs as root, the child runs as user and group 65534.
  double limit_seconds = 120;  ///< The child is killed once this much real time has passed.
};

/// What a child did.
struct RunResult {
  int exit_code = -1;  ///< Its exit status; -1 when a signal ended it.
  int signal = 0;      ///< The signal that ended it, or 0.
  bool timed_out = false;
  std::string out, err;
};

/// A program started in the background.
class Child {
 public:
  Child(const std::string& program, const std::vector<std::string>& args, const RunOptions& options = {});
  /// Kills the child when it still runs.
  ~Child();
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  /// Reads output until a complete line of standard output satisfies `done`; false when the output
  /// ends first or `limit_seconds` pass.
  bool read_until(const std::function<bool(const std::string&)>& done, double limit_seconds = 60);
  /// The complete lines of standard output read so far.
  const std::vector<std::string>& lines() const { return lines_; }
  void send(int signal);
  /// Reads the rest of the output and waits for the end (killing the child after `limit_seconds`).
  RunResult wait(double limit_seconds = 120);

 private:
  /// Reads what is available within `timeout_ms`; false when both outputs have ended.
  bool pump(int timeout_ms);

  pid_t pid_ = -1;
  int out_fd_ = -1;
  int err_fd_ = -1;
  std::string out_, err_, partial_;
  std::vector<std::string> lines_;
  bool reaped_ = false;
};

/// Runs `program args` to its end and returns what it did.
RunResult run(const std::string& program, const std::vector<std::string>& args, const RunOptions& options = {});

/// A fresh directory under the system's temporary directory, removed with everything in it.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace rvd::testing
