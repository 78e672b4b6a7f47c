#pragma once
// The real clock of the machine, with the local zone from the C library.
#include "engine/platform/Clock.h"

namespace tw {

class SystemClock final : public Clock {
 public:
  int64_t utcNowTicks() const override;
  int64_t localNowTicks() const override;
};

}  // namespace tw
