#include "engine/platform/ManualClock.h"

#include <cmath>

namespace tw {

void ManualClock::advanceSeconds(double seconds) {
  if (!(seconds > 0)) return;  // also refuses NaN: a clock never runs backwards
  pendingTicks_ += seconds * static_cast<double>(kTicksPerSecond);
  // Nearest tick, not floor: steps held as floats (0.02f is a hair under 0.02) would otherwise
  // lose a tick every second.
  const double whole = std::floor(pendingTicks_ + 0.5);
  pendingTicks_ -= whole;
  local_ += static_cast<int64_t>(whole);
}

}  // namespace tw
