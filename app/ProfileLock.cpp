#include "app/ProfileLock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

namespace rvd::app {

namespace {
constexpr const char* kLockFile = "lock";
}  // namespace

ProfileLock::~ProfileLock() {
  if (fd_ >= 0) ::close(fd_);  // closing drops the lock
}

std::string ProfileLock::acquire(const std::filesystem::path& profile, bool create) {
  const std::filesystem::path file = profile / kLockFile;
  // Non-blocking and never through a link, so a FIFO or a planted link cannot stall or redirect it.
  const int fd = ::open(file.c_str(), (create ? O_RDWR | O_CREAT : O_RDONLY) | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return "cannot open the profile lock " + file.string() + ": " + std::strerror(errno);
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return "the profile lock " + file.string() + " is not a regular file";
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int err = errno;
    ::close(fd);
    if (err == EWOULDBLOCK) return "profile " + profile.string() + " is in use by another rividudo run";
    return "cannot lock the profile " + profile.string() + ": " + std::strerror(err);
  }
  if (fd_ >= 0) ::close(fd_);
  fd_ = fd;
  return {};
}

ReadTraces::ReadTraces(std::filesystem::path profile, std::filesystem::path store)
    : profile_(std::move(profile)), wal_(store.string() + "-wal"), shm_(store.string() + "-shm") {
  std::error_code ec;
  had_wal_ = std::filesystem::exists(wal_, ec);
  had_shm_ = std::filesystem::exists(shm_, ec);
}

ReadTraces::~ReadTraces() {
  if (had_wal_ && had_shm_) return;
  ProfileLock lock;
  if (!lock.acquire(profile_, /*create=*/false).empty()) return;  // a game runs: they are its files
  std::error_code ec;
  // An empty log holds nothing; with no connection open its index is only a cache.
  if (!had_wal_ && std::filesystem::exists(wal_, ec) && std::filesystem::file_size(wal_, ec) == 0)
    std::filesystem::remove(wal_, ec);
  if (!had_shm_ && !std::filesystem::exists(wal_, ec)) std::filesystem::remove(shm_, ec);
}

}  // namespace rvd::app
