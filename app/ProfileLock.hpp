#pragma once
// ProfileLock: one profile, one game. A command that writes a profile (play, restore) holds an
// exclusive lock on the file "lock" in the profile directory for its whole run, so a second one on
// the same profile stops at once instead of failing later on a locked store. The system drops the
// lock when the process ends, also when it is killed. Read-only commands take no lock.
#include <filesystem>
#include <string>

namespace rvd::app {

class ProfileLock {
 public:
  ProfileLock() = default;
  ~ProfileLock();
  ProfileLock(const ProfileLock&) = delete;
  ProfileLock& operator=(const ProfileLock&) = delete;

  /// Takes the lock of the existing directory `profile` without waiting; returns why it could not
  /// (another run holds it, the lock file cannot be made), or empty. Without `create`, a profile
  /// with no lock file yet is not given one (and the lock is not taken).
  std::string acquire(const std::filesystem::path& profile, bool create = true);

 private:
  int fd_ = -1;
};

/// What a read-only look at a store must not leave behind: SQLite makes a WAL store's log and its
/// index for a reader when they are missing, and only a writer removes them again. Made before the
/// look, it removes those it made afterwards, when no game holds the profile (and none can start
/// while it checks).
class ReadTraces {
 public:
  ReadTraces(std::filesystem::path profile, std::filesystem::path store);
  ~ReadTraces();
  ReadTraces(const ReadTraces&) = delete;
  ReadTraces& operator=(const ReadTraces&) = delete;

 private:
  std::filesystem::path profile_;
  std::filesystem::path wal_, shm_;
  bool had_wal_ = false, had_shm_ = false;
};

}  // namespace rvd::app
