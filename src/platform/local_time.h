#pragma once
// Local date-times as the browser keeps them: a double counting days since 1899-12-30
// 00:00:00, whose fraction is the time of day. Library time stamps arrive as seconds since
// 1970 UTC and are shown in local time.

#include <cstdint>
#include <optional>
#include <string>

namespace tavimor {

using DateTime = double;

struct DateTimeParts {
  int year = 1899;
  int month = 12;
  int day = 30;
  int hour = 0;
  int minute = 0;
  int second = 0;
  bool operator==(const DateTimeParts&) const = default;
};

// The date-time of a calendar date and time of day.
DateTime encodeDateTime(const DateTimeParts& parts);

// The calendar date and time of day of a date-time, to the nearest second.
DateTimeParts decodeDateTime(DateTime value);

// The local date-time of a time stamp in seconds since 1970 UTC, or nothing when it cannot
// be converted (a time before 1970, as the Windows C runtime refuses those too, or one
// beyond what the system's calendar functions take).
std::optional<DateTime> localDateTimeFromUnixSeconds(int64_t seconds);

// The date-time given to a time stamp that cannot be converted: 1/1/80 00:00:00.
inline constexpr DateTime kUnconvertedTimeStamp = 29221.0;

// A local time stamp converted, or kUnconvertedTimeStamp when it cannot be.
DateTime localDateTimeOrDefault(int64_t seconds);

// The date and time in the process's date and time formats (strftime "%x %X"; in the "C"
// locale "01/01/80 00:00:00").
std::string formatDateTime(DateTime value);

// A date and time in the process's date and time formats, as formatDateTime writes them;
// nothing when the text is not one (blanks around it are allowed).
std::optional<DateTime> parseDateTime(const std::string& text);

// The date and time in ISO form, "2026-12-24 14:05:00", the same in every locale.
std::string formatIsoDateTime(DateTime value);

}  // namespace tavimor
