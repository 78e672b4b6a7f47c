#include "engine/platform/SystemClock.h"

#include <chrono>
#include <ctime>

namespace tw {

int64_t SystemClock::utcNowTicks() const {
  using namespace std::chrono;
  const auto since = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
  return kUnixEpochTicks + since / 100;
}

int64_t SystemClock::localNowTicks() const {
  const int64_t utc = utcNowTicks();
  const std::time_t seconds = static_cast<std::time_t>((utc - kUnixEpochTicks) / kTicksPerSecond);
  std::tm local{};
  // The offset of the zone at this instant, daylight saving included.
  if (!localtime_r(&seconds, &local)) return utc;
  return utc + static_cast<int64_t>(local.tm_gmtoff) * kTicksPerSecond;
}

}  // namespace tw
