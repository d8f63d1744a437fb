#include "platform/local_time.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace tavimor {
namespace {

constexpr int64_t kSecondsPerDay = 86400;
// Days from 1899-12-30 to 1970-01-01.
constexpr int64_t kUnixEpochDay = 25569;

// Days since 1970-01-01 of a proleptic Gregorian date.
int64_t daysFromCivil(int year, int month, int day) {
  const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                         std::chrono::day(static_cast<unsigned>(day))};
  return std::chrono::sys_days(date).time_since_epoch().count();
}

void civilFromDays(int64_t days, int& year, int& month, int& day) {
  const std::chrono::year_month_day date{std::chrono::sys_days(std::chrono::days(days))};
  year = static_cast<int>(date.year());
  month = static_cast<int>(static_cast<unsigned>(date.month()));
  day = static_cast<int>(static_cast<unsigned>(date.day()));
}

}  // namespace

DateTime encodeDateTime(const DateTimeParts& p) {
  int64_t days = daysFromCivil(p.year, p.month, p.day) + kUnixEpochDay;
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

std::optional<DateTime> parseDateTime(const std::string& text) {
  std::tm tm{};
  tm.tm_mday = 0;  // stays 0 when strptime reads no day
  const char* end = ::strptime(text.c_str(), " %x %X", &tm);
  if (!end || tm.tm_mday == 0) return std::nullopt;
  while (*end == ' ' || *end == '\t') ++end;
  if (*end != '\0') return std::nullopt;
  DateTimeParts parts{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
  if (parts.second > 59) parts.second = 59;
  return encodeDateTime(parts);
}

std::string formatIsoDateTime(DateTime value) {
  const DateTimeParts p = decodeDateTime(value);
  char text[64];
  const int n = std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", p.year, p.month, p.day, p.hour,
                              p.minute, p.second);
  return std::string(text, n > 0 ? static_cast<size_t>(n) : 0);
}

}  // namespace tavimor
