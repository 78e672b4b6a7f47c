#pragma once
// The device clock. Times are ticks of 100 ns since 0001-01-01 00:00:00 of the proleptic
// Gregorian calendar, the unit phone runtimes hand out, so stored dates (the daily reward, the
// pet cooldowns, the reminder) keep their meaning on every platform.
//
//   int64_t now = platform.clock().localNowTicks();
//   CivilTime t = CivilTime::fromTicks(now);   // t.year, t.month, t.day, t.hour, ...
//   int64_t midnight = CivilTime{t.year, t.month, t.day}.toTicks();
#include <cstdint>

namespace tw {

inline constexpr int64_t kTicksPerSecond = 10'000'000;
inline constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
// 1970-01-01 00:00:00 in ticks.
inline constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

// A calendar date and time of day. Out-of-range fields are normalised by toTicks (day 32 of
// January is 1 February), so arithmetic on fields is safe.
struct CivilTime {
  int year = 1;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int64_t subsecondTicks = 0;  // 0..9'999'999

  static CivilTime fromTicks(int64_t ticks);
  int64_t toTicks() const;
  friend bool operator==(const CivilTime&, const CivilTime&) = default;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual int64_t utcNowTicks() const = 0;
  // Local wall-clock time: UTC plus the zone's current offset.
  virtual int64_t localNowTicks() const = 0;
};

}  // namespace tw
