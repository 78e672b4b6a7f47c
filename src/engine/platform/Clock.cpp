/*
 * Converts between tick counts and calendar fields by way of a whole-day number. From ticks, floor
 * division splits off the day first, so the time of day left over is never negative, even before
 * year 1. Back to ticks, the fields are simply summed, and only the month has to be normalised
 * beforehand.
 */
#include "engine/platform/Clock.h"

namespace tw {

namespace {

// Days between 0001-01-01 and 1970-01-01.
constexpr int64_t kEpochDays = kUnixEpochTicks / kTicksPerDay;

// Howard Hinnant's civil-date algorithms, counted from 1970-01-01.
int64_t daysFromCivil(int64_t y, int64_t m, int64_t d) {
  // Years are counted from March, so a leap day comes last. 1970-01-01 becomes year 1969, day 306,
  // and the result is 0.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

void civilFromDays(int64_t z, int& y, int& m, int& d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

int64_t floorDiv(int64_t a, int64_t b) {
  // Division truncates toward zero, so -1 / 12 gives 0; the correction makes it -1.
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

}  // namespace

CivilTime CivilTime::fromTicks(int64_t ticks) {
  const int64_t days = floorDiv(ticks, kTicksPerDay);
  int64_t rest = ticks - days * kTicksPerDay;
  CivilTime t;
  civilFromDays(days - kEpochDays, t.year, t.month, t.day);
  t.hour = static_cast<int>(rest / (3600 * kTicksPerSecond));
  rest %= 3600 * kTicksPerSecond;
  t.minute = static_cast<int>(rest / (60 * kTicksPerSecond));
  rest %= 60 * kTicksPerSecond;
  t.second = static_cast<int>(rest / kTicksPerSecond);
  t.subsecondTicks = rest % kTicksPerSecond;
  return t;
}

int64_t CivilTime::toTicks() const {
  // Months outside 1..12 roll into neighbouring years before the day count.
  const int64_t m0 = month - 1;
  // Month 14 of 2024 gives m0 = 13, hence month 2 of 2025; month 0 gives December of the year
  // before.
  const int64_t y = year + floorDiv(m0, 12);
  const int64_t m = m0 - floorDiv(m0, 12) * 12 + 1;
  // Counting from the 1st lets a day of 0 or 32 roll over by plain addition.
  const int64_t days = daysFromCivil(y, m, 1) + kEpochDays + (day - 1);
  const int64_t seconds = int64_t{hour} * 3600 + int64_t{minute} * 60 + second;
  return days * kTicksPerDay + seconds * kTicksPerSecond + subsecondTicks;
}

}  // namespace tw
