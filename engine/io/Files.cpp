/*
 * Reads a file whole or replaces it whole through POSIX calls, with each descriptor held by a
 * wrapper that closes it on every way out. Reading checks type and size on the descriptor it
 * already opened, so the checks and the data concern the same file. Replacing prepares a sibling
 * file and moves it into place as the last step that can throw.
 */
#include "engine/io/Files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace eng::files {

namespace {

std::runtime_error failure(const std::string& what, const std::filesystem::path& file, int err) {
  return std::runtime_error(what + " " + file.string() + ": " + std::strerror(err));
}

/// A file descriptor that closes itself.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  /// Closes now and reports the result (a write error may only show here).
  int close() {
    const int rc = ::close(fd_);
    // Cleared even when the close failed, so the destructor does not close the same number again,
    // which may by then belong to another file.
    fd_ = -1;
    return rc;
  }

 private:
  int fd_;
};

}  // namespace

std::optional<std::string> read_regular(const std::filesystem::path& file, std::size_t max_bytes) {
  // Non-blocking, so opening a FIFO returns at once; its type is then refused.
  Fd fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (fd.get() < 0) {
    // Only a missing file gives the empty result; a refused permission, for example, throws.
    if (errno == ENOENT) return std::nullopt;
    throw failure("cannot open", file, errno);
  }
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) throw failure("cannot look at", file, errno);
  if (!S_ISREG(st.st_mode)) throw std::runtime_error(file.string() + " is not a regular file");
  // Refuses early by the reported size. The loop checks again, because the file may grow while it
  // is read.
  if (static_cast<std::uintmax_t>(st.st_size) > max_bytes)
    throw std::runtime_error(file.string() + " is longer than " + std::to_string(max_bytes) + " bytes");
  std::string text;
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(fd.get(), buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw failure("cannot read", file, errno);
    }
    if (n == 0) break;
    if (text.size() + static_cast<std::size_t>(n) > max_bytes)
      throw std::runtime_error(file.string() + " is longer than " + std::to_string(max_bytes) + " bytes");
    text.append(buf, static_cast<std::size_t>(n));
  }
  return text;
}

void replace_atomically(const std::filesystem::path& file, std::string_view text) {
  std::filesystem::path temp = file;
  temp += ".tmp";
  {
    // O_TRUNC discards what an interrupted run left under this name, and O_NOFOLLOW refuses a
    // symbolic link there.
    Fd fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644));
    if (fd.get() < 0) throw failure("cannot write", temp, errno);
    const char* p = text.data();
    std::size_t left = text.size();
    while (left > 0) {
      const ssize_t n = ::write(fd.get(), p, left);
      if (n < 0) {
        if (errno == EINTR) continue;
        // Saved first, because unlink may overwrite errno.
        const int err = errno;
        ::unlink(temp.c_str());
        throw failure("cannot write", temp, err);
      }
      // A write may take only part: if 4 of 10 bytes went out, the next round starts 4 further on
      // with 6 left.
      p += n;
      left -= static_cast<std::size_t>(n);
    }
    // The data must be on the disk before the rename, or a crash could leave the new name on
    // incomplete content. If fsync fails, close is skipped here and left to the destructor.
    if (::fsync(fd.get()) != 0 || fd.close() != 0) {
      const int err = errno;
      ::unlink(temp.c_str());
      throw failure("cannot flush", temp, err);
    }
  }
  if (::rename(temp.c_str(), file.c_str()) != 0) {
    const int err = errno;
    ::unlink(temp.c_str());
    throw failure("cannot rename over", file, err);
  }
  // The rename itself lasts only once the directory is on the disk.
  const std::filesystem::path dir = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
  Fd d(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (d.get() >= 0) ::fsync(d.get());
}

}  // namespace eng::files
