/*
 * Brings calendar dates and system time to one scale of ticks, by way of days counted from
 * 0001-01-01. Parsed text is checked first and then converted as a civil date, while the system
 * clock's Unix seconds only need the epoch shift. Local time is UTC plus the zone's current
 * offset.
 */
#include "engine/core/DeviceClock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace tw {
namespace {
// Days from 0001-01-01 to 1970-01-01.
constexpr int64_t kUnixEpochDays = 719162;

// Years are counted from March, which puts the leap day last. 1970-01-01 becomes year 1969 with
// day-of-year 306, era 4 and day 135080 of the era, and comes out as 719162.
int64_t daysFromCivil(int64_t y, int64_t m, int64_t d) {
  // Howard Hinnant's algorithm, shifted so day 0 is 0001-01-01.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468 + kUnixEpochDays;
}

int64_t unixToTicks(int64_t unixSeconds, int64_t subTicks) {
  return (unixSeconds + kUnixEpochDays * 86400) * kTicksPerSecond + subTicks;
}
}  // namespace

int64_t DeviceClock::ticksFromCivil(int year, int month, int day, int hour, int minute,
                                    int second) {
  return (daysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second) *
         kTicksPerSecond;
}

std::optional<int64_t> DeviceClock::parseTicks(std::string_view text) {
  int y, mo, d, h, mi, s;
  char tail;
  const std::string buf(text);
  // The extra %c catches trailing text: a final "Z" makes seven conversions, so exactly six means
  // nothing follows the seconds.
  if (std::sscanf(buf.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6)
    return std::nullopt;
  // February allows 29 here; the leap test below turns it down in common years.
  static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (y < 1 || y > 9999 || mo < 1 || mo > 12 || d < 1 || d > kDays[mo - 1] || h > 23 || mi > 59 ||
      s > 59 || h < 0 || mi < 0 || s < 0)
    return std::nullopt;
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  if (mo == 2 && d == 29 && !leap) return std::nullopt;
  return ticksFromCivil(y, mo, d, h, mi, s);
}

int64_t SystemClock::utcTicks() const {
  using namespace std::chrono;
  const auto now = system_clock::now().time_since_epoch();
  const int64_t secs = duration_cast<seconds>(now).count();
  // The part below a second, in 100 ns steps: 123456789 ns gives 1234567 ticks.
  const int64_t sub = duration_cast<nanoseconds>(now).count() % 1'000'000'000 / 100;
  return unixToTicks(secs, sub);
}

int64_t SystemClock::localTicks() const {
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  // tm_gmtoff is in seconds east of UTC, daylight saving included: one hour ahead adds 3600 *
  // 10,000,000 ticks.
  return utcTicks() + static_cast<int64_t>(local.tm_gmtoff) * kTicksPerSecond;
}

}  // namespace tw
