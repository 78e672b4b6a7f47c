#pragma once
// The device clock: local date-time and UTC in ticks of 100 ns since 0001-01-01, as phone
// platforms report them. Headless runs use a simulated clock that starts at a given local time
// and advances with real time, so runs that read the date are reproducible.
#include <cstdint>
#include <optional>
#include <string_view>

namespace tw {

inline constexpr int64_t kTicksPerSecond = 10'000'000;

class DeviceClock {
 public:
  virtual ~DeviceClock() = default;
  virtual int64_t localTicks() const = 0;
  virtual int64_t utcTicks() const = 0;

  // Parses "YYYY-MM-DDTHH:MM:SS" into ticks; empty for anything malformed or out of range.
  static std::optional<int64_t> parseTicks(std::string_view text);
  // Ticks of a civil date-time (proleptic Gregorian).
  static int64_t ticksFromCivil(int year, int month, int day, int hour, int minute, int second);
};

class SystemClock : public DeviceClock {
 public:
  int64_t localTicks() const override;
  int64_t utcTicks() const override;
};

class SimulatedClock : public DeviceClock {
 public:
  // The simulated device sits in UTC: local and UTC ticks agree.
  explicit SimulatedClock(int64_t startLocalTicks) : now_(startLocalTicks) {}
  void advance(double seconds) { now_ += static_cast<int64_t>(seconds * kTicksPerSecond); }
  int64_t localTicks() const override { return now_; }
  int64_t utcTicks() const override { return now_; }

 private:
  int64_t now_;
};

}  // namespace tw
