#include "engine/platform/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <string>
#include <utility>

namespace tw {

std::optional<InstanceLock> InstanceLock::acquire(const std::filesystem::path& dataDir,
                                                  Held& held) {
  const std::filesystem::path file = dataDir / kFileName;
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  // flock works on a descriptor opened for reading too: a lock file left by a user who could
  // write still guards a folder this user can only read.
  if (fd < 0) fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return InstanceLock(-1);
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    if (errno == EWOULDBLOCK) {
      char text[32] = {};
      const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
      long pid = 0;
      if (n > 0) std::from_chars(text, text + n, pid);
      held.pid = pid > 0 ? static_cast<pid_t>(pid) : 0;
      ::close(fd);
      return std::nullopt;
    }
    // A file system without locks: play on, as before there were locks.
    break;
  }
  // The holder's pid, so a second launch can ask this one to come to the front.
  const std::string pid = std::to_string(::getpid()) + "\n";
  // On a read-only descriptor both fail: the lock holds all the same, only without the pid.
  if (::ftruncate(fd, 0) == 0) [[maybe_unused]]
    const ssize_t n = ::pwrite(fd, pid.data(), pid.size(), 0);
  return InstanceLock(fd);
}

InstanceLock::InstanceLock(InstanceLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

InstanceLock& InstanceLock::operator=(InstanceLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

InstanceLock::~InstanceLock() {
  // Closing the descriptor releases the lock. The file stays: removing it would let a third
  // launch lock a new file while a second still waits on the old one.
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace tw
