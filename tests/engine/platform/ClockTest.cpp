/*
 * Checks the conversion between calendar dates and 64-bit tick counts, then the two clocks built
 * on it. Ticks count from the start of year 1, ten million to the second. The manual clock is
 * moved by hand and compared exactly or nearly so, while the system clock is compared with the
 * machine's time within a tolerance.
 */
#include <gtest/gtest.h>

#include "engine/platform/Clock.h"
#include "engine/platform/ManualClock.h"
#include "engine/platform/SystemClock.h"

namespace tw {

TEST(ClockTest, TicksAndCalendarDatesConvertBothWays) {
  const struct {
    CivilTime date;
    int64_t ticks;
  } cases[] = {
      {{1, 1, 1, 0, 0, 0, 0}, 0},
      {{1970, 1, 1, 0, 0, 0, 0}, kUnixEpochTicks},
      {{2000, 3, 1, 0, 0, 0, 0}, 630'874'656'000'000'000},  // the day after a leap day
      {{2024, 2, 29, 23, 59, 59, 9'999'999}, 638'448'479'999'999'999},
      {{9999, 12, 31, 23, 59, 59, 9'999'999}, 3'155'378'975'999'999'999},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.date.year << "-" << c.date.month << "-" << c.date.day);
    EXPECT_EQ(c.date.toTicks(), c.ticks);
    EXPECT_EQ(CivilTime::fromTicks(c.ticks), c.date);
  }
}

TEST(ClockTest, OutOfRangeFieldsRollOver) {
  // Compared as ticks because the left-hand dates hold fields outside their normal range. Day 0 of
  // March 2024 lands on 29 February.
  EXPECT_EQ((CivilTime{2023, 1, 32}).toTicks(), (CivilTime{2023, 2, 1}).toTicks());
  EXPECT_EQ((CivilTime{2023, 13, 1}).toTicks(), (CivilTime{2024, 1, 1}).toTicks());
  EXPECT_EQ((CivilTime{2024, 3, 0}).toTicks(), (CivilTime{2024, 2, 29}).toTicks());
  EXPECT_EQ((CivilTime{2024, 1, 1, 25}).toTicks(), (CivilTime{2024, 1, 2, 1}).toTicks());
}

TEST(ClockTest, TheManualClockOnlyMovesForwardAndKeepsFractions) {
  // The second argument is the local offset from UTC: noon local time minus two hours reads as 10
  // in UTC.
  ManualClock clock((CivilTime{2025, 6, 1, 12}).toTicks(), 2 * 3600 * kTicksPerSecond);
  EXPECT_EQ(CivilTime::fromTicks(clock.utcNowTicks()).hour, 10);
  const int64_t start = clock.localNowTicks();
  // A sixtieth of a second is 166,666.67 ticks. Dropping the fraction each time would lose about
  // 40 ticks over the loop, far beyond the tolerance of 1.
  for (int i = 0; i < 60; ++i) clock.advanceSeconds(1.0 / 60.0);
  EXPECT_NEAR(static_cast<double>(clock.localNowTicks() - start), kTicksPerSecond, 1.0);
  clock.advanceSeconds(-5);
  clock.advanceSeconds(std::numeric_limits<double>::quiet_NaN());
  // Negative and NaN advances must leave the clock where it was.
  EXPECT_NEAR(static_cast<double>(clock.localNowTicks() - start), kTicksPerSecond, 1.0);
}

TEST(ClockTest, TheSystemClockIsNearTheUnixTimeOfTheMachine) {
  SystemClock clock;
  const int64_t unix = static_cast<int64_t>(std::time(nullptr));
  const int64_t utc = clock.utcNowTicks();
  EXPECT_NEAR(static_cast<double>((utc - kUnixEpochTicks) / kTicksPerSecond),
              static_cast<double>(unix), 2.0);
  // Local time differs from UTC by whole quarter hours, never by more than 14 hours.
  const int64_t offset = clock.localNowTicks() - clock.utcNowTicks();
  // The extra second covers the time that may pass between the two separate clock readings.
  EXPECT_LE(std::abs(offset), 14 * 3600 * kTicksPerSecond + kTicksPerSecond);
}

}  // namespace tw
