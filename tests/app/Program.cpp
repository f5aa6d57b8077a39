/*
 * Starts a program with its standard output and error on two pipes and gathers what it writes. The
 * constructor forks and keeps the read ends; `pump` is the one place that reads them, and it feeds
 * the whole texts as well as the list of complete output lines. `read_until` and `wait` call
 * `pump` in short slices so that they can check their time limit in between. Once `wait` has
 * collected the child, `reaped_` keeps the destructor and `send` from signalling its process id.
 */
#include "app/Program.hpp"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>

namespace rvd::testing {

namespace {

/// The user and group "nobody" of Debian.
constexpr uid_t kNobody = 65534;

double seconds_since(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}

}  // namespace

Child::Child(const std::string& program, const std::vector<std::string>& args, const RunOptions& options) {
  int out[2], err[2];
  // Close-on-exec keeps these descriptors out of executed programs; the copies `dup2` makes as 1
  // and 2 do not inherit the flag. A stray write end would hold back the end of output.
  if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
  std::vector<std::string> argv_text{program};
  argv_text.insert(argv_text.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // The pointers refer into `argv_text`, which must not change from here until `execv`.
  for (std::string& a : argv_text) argv.push_back(a.data());
  argv.push_back(nullptr);
  const std::string cwd = options.cwd.string();

  pid_ = ::fork();
  if (pid_ < 0) throw std::runtime_error("fork");
  if (pid_ == 0) {
    ::dup2(out[1], 1);
    ::dup2(err[1], 2);
    // Status 126 marks a failed setup and 127 a failed `execv`. A relative program path is
    // resolved after this change of directory.
    if (!cwd.empty() && ::chdir(cwd.c_str()) != 0) ::_exit(126);
    if (options.drop_root && ::geteuid() == 0) {
      // The user is changed last, because without root's rights the groups could no longer be set.
      if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(126);
    }
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(out[1]);
  ::close(err[1]);
  out_fd_ = out[0];
  err_fd_ = err[0];
}

Child::~Child() {
  if (!reaped_ && pid_ > 0) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  if (out_fd_ >= 0) ::close(out_fd_);
  if (err_fd_ >= 0) ::close(err_fd_);
}

bool Child::pump(int timeout_ms) {
  // `poll` ignores a negative descriptor, so an output that has ended can stay in the array.
  pollfd fds[2] = {{out_fd_, POLLIN, 0}, {err_fd_, POLLIN, 0}};
  if (out_fd_ < 0 && err_fd_ < 0) return false;
  // A timeout is not the end of output, so it returns true and the caller checks its limit.
  if (::poll(fds, 2, timeout_ms) <= 0) return true;
  char buf[65536];
  for (pollfd& p : fds) {
    // A hang-up also leads to a read: it fetches what is still buffered, and a later read of zero
    // bytes closes the descriptor.
    if (p.fd < 0 || !(p.revents & (POLLIN | POLLHUP | POLLERR))) continue;
    const ssize_t n = ::read(p.fd, buf, sizeof buf);
    const bool is_out = p.fd == out_fd_;
    if (n <= 0) {
      ::close(p.fd);
      (is_out ? out_fd_ : err_fd_) = -1;
      continue;
    }
    if (!is_out) {
      err_.append(buf, static_cast<std::size_t>(n));
      continue;
    }
    out_.append(buf, static_cast<std::size_t>(n));
    partial_.append(buf, static_cast<std::size_t>(n));
    // A read can end in mid-line: "ab\ncd" adds the line "ab" and keeps "cd" until its newline
    // arrives.
    for (std::size_t nl; (nl = partial_.find('\n')) != std::string::npos;) {
      lines_.push_back(partial_.substr(0, nl));
      partial_.erase(0, nl + 1);
    }
  }
  return out_fd_ >= 0 || err_fd_ >= 0;
}

bool Child::read_until(const std::function<bool(const std::string&)>& done, double limit_seconds) {
  const auto start = std::chrono::steady_clock::now();
  // Each call tests the lines from the first one again, so a line that satisfied an earlier call
  // can match at once.
  std::size_t seen = 0;
  for (;;) {
    for (; seen < lines_.size(); ++seen)
      if (done(lines_[seen])) return true;
    if (seconds_since(start) > limit_seconds) return false;
    if (!pump(50) && seen == lines_.size()) return false;
  }
}

void Child::send(int signal) {
  // After the child is reaped, the system may give its id to another process.
  if (!reaped_) ::kill(pid_, signal);
}

RunResult Child::wait(double limit_seconds) {
  RunResult r;
  const auto start = std::chrono::steady_clock::now();
  // Reading while the child runs keeps it from blocking on a full pipe.
  while (pump(50)) {
    if (seconds_since(start) > limit_seconds) {
      r.timed_out = true;
      ::kill(pid_, SIGKILL);
      break;
    }
  }
  int status = 0;
  ::waitpid(pid_, &status, 0);
  reaped_ = true;
  // After a kill the pipes may still hold output, which is collected here; otherwise both have
  // already ended.
  while (pump(0)) {
  }
  if (WIFEXITED(status)) r.exit_code = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) r.signal = WTERMSIG(status);
  r.out = out_;
  r.err = err_;
  return r;
}

RunResult run(const std::string& program, const std::vector<std::string>& args, const RunOptions& options) {
  Child child(program, args, options);
  return child.wait(options.limit_seconds);
}

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "rvd_app_XXXXXX").string();
  // `mkdtemp` replaces the X's in place, so `pattern` then holds the real path.
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp");
  path_ = pattern;
  // Reachable by a child that runs without root's rights.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                                          std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                                          std::filesystem::perms::others_exec);
}

TempDir::~TempDir() {
  // With an error code `remove_all` reports a failed removal without throwing from the destructor,
  // and the failure is ignored.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

}  // namespace rvd::testing
