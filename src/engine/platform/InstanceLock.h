#pragma once
// One game per data folder. Two copies on one save would each hold their own balance, and the one
// that saved last would wipe the other's gains, so a launch first takes an exclusive flock on a
// file in the data folder and holds it until it ends. The kernel lets go of the lock when the
// process dies, however it dies, so a killed game never blocks the next launch.
#include <sys/types.h>

#include <filesystem>
#include <optional>

namespace tw {

class InstanceLock {
 public:
  static constexpr const char* kFileName = "tidewright.lock";

  struct Held {
    pid_t pid = 0;  // the game that holds it, when it could be read; 0 otherwise
  };

  // Takes the lock of this folder. When another game holds it, returns nothing and fills `held`.
  // A folder where no lock file can be made or opened (read-only, missing) gets a lock that holds
  // nothing: no game can save there, so none can wipe another's progress.
  static std::optional<InstanceLock> acquire(const std::filesystem::path& dataDir, Held& held);

  InstanceLock(InstanceLock&& other) noexcept;
  InstanceLock& operator=(InstanceLock&& other) noexcept;
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;
  ~InstanceLock();

 private:
  explicit InstanceLock(int fd) : fd_(fd) {}
  int fd_ = -1;
};

}  // namespace tw
