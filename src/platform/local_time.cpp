#include "platform/local_time.h"

#include <cmath>
#include <ctime>

namespace tavimor {
namespace {

constexpr int64_t kSecondsPerDay = 86400;
// Days from 1899-12-30 to 1970-01-01.
constexpr int64_t kUnixEpochDay = 25569;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's days_from_civil).
int64_t daysFromCivil(int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void civilFromDays(int64_t z, int& year, int& month, int& day) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(static_cast<int64_t>(yoe) + era * 400 + (month <= 2));
}

}  // namespace

DateTime encodeDateTime(const DateTimeParts& p) {
  int64_t days = daysFromCivil(p.year, static_cast<unsigned>(p.month), static_cast<unsigned>(p.day)) + kUnixEpochDay;
  int64_t seconds = p.hour * 3600 + p.minute * 60 + p.second;
  return static_cast<double>(days) + static_cast<double>(seconds) / kSecondsPerDay;
}

DateTimeParts decodeDateTime(DateTime value) {
  DateTimeParts p;
  if (!std::isfinite(value) || std::fabs(value) > 1e7) return p;  // outside any calendar we show
  int64_t total = std::llround(value * kSecondsPerDay);
  int64_t days = total / kSecondsPerDay;
  int64_t secondOfDay = total % kSecondsPerDay;
  if (secondOfDay < 0) {
    secondOfDay += kSecondsPerDay;
    --days;
  }
  civilFromDays(days - kUnixEpochDay, p.year, p.month, p.day);
  p.hour = static_cast<int>(secondOfDay / 3600);
  p.minute = static_cast<int>(secondOfDay / 60 % 60);
  p.second = static_cast<int>(secondOfDay % 60);
  return p;
}

std::optional<DateTime> localDateTimeFromUnixSeconds(int64_t seconds) {
  if (seconds < 0) return std::nullopt;
  std::time_t t = static_cast<std::time_t>(seconds);
  if (static_cast<int64_t>(t) != seconds) return std::nullopt;
  std::tm local{};
  if (!localtime_r(&t, &local)) return std::nullopt;
  return encodeDateTime({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                         local.tm_sec > 59 ? 59 : local.tm_sec});
}

DateTime localDateTimeOrDefault(int64_t seconds) {
  return localDateTimeFromUnixSeconds(seconds).value_or(kUnconvertedTimeStamp);
}

std::string formatDateTime(DateTime value) {
  DateTimeParts p = decodeDateTime(value);
  std::tm tm{};
  tm.tm_year = p.year - 1900;
  tm.tm_mon = p.month - 1;
  tm.tm_mday = p.day;
  tm.tm_hour = p.hour;
  tm.tm_min = p.minute;
  tm.tm_sec = p.second;
  tm.tm_isdst = -1;
  char text[128];
  size_t n = std::strftime(text, sizeof text, "%x %X", &tm);
  return std::string(text, n);
}

}  // namespace tavimor
