#pragma once
// A clock that only moves when told: headless runs advance it by the fixed step, so a scripted
// run sees the same dates every time, and tests set it to the day they need.
#include "engine/platform/Clock.h"

namespace tw {

class ManualClock final : public Clock {
 public:
  explicit ManualClock(int64_t localTicks = 0, int64_t utcOffsetTicks = 0)
      : local_(localTicks), offset_(utcOffsetTicks) {}

  int64_t utcNowTicks() const override { return local_ - offset_; }
  int64_t localNowTicks() const override { return local_; }

  void setLocalTicks(int64_t ticks) { local_ = ticks; }
  void setUtcOffsetTicks(int64_t offset) { offset_ = offset; }
  void advanceSeconds(double seconds);

 private:
  int64_t local_;
  int64_t offset_;
  double pendingTicks_ = 0;  // the part of a tick not yet applied (may be slightly negative)
};

}  // namespace tw
