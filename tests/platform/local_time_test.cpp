// Date-times as days since 1899-12-30, and the conversion of library time stamps.

#include "platform/local_time.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace tavimor {
namespace {

// Runs a test in a given time zone and restores the previous one.
class TimeZone {
 public:
  explicit TimeZone(const char* tz) {
    if (const char* old = std::getenv("TZ")) previous_ = old;
    setenv("TZ", tz, 1);
    tzset();
  }
  ~TimeZone() {
    if (previous_)
      setenv("TZ", previous_->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> previous_;
};

TEST(DateTimeTest, CalendarDatesEncodeAsDaysSince1899_12_30) {
  struct Case {
    DateTimeParts parts;
    double days;
  };
  for (const Case& c :
       {Case{{1899, 12, 30, 0, 0, 0}, 0.0}, Case{{1900, 1, 1, 0, 0, 0}, 2.0}, Case{{1970, 1, 1, 0, 0, 0}, 25569.0},
        Case{{1980, 1, 1, 0, 0, 0}, 29221.0}, Case{{2000, 2, 29, 12, 0, 0}, 36585.5},
        Case{{2024, 3, 1, 18, 0, 0}, 45352.75}, Case{{1899, 12, 29, 0, 0, 0}, -1.0}}) {
    EXPECT_DOUBLE_EQ(encodeDateTime(c.parts), c.days) << c.parts.year << "-" << c.parts.month << "-" << c.parts.day;
    EXPECT_EQ(decodeDateTime(c.days), c.parts) << c.days;
  }
}

TEST(DateTimeTest, DecodingRoundsToTheNearestSecond) {
  DateTimeParts p{2001, 9, 9, 1, 46, 40};
  EXPECT_EQ(decodeDateTime(encodeDateTime(p)), p);
  EXPECT_EQ(decodeDateTime(encodeDateTime({2001, 12, 31, 23, 59, 59}) + 0.4 / 86400),
            (DateTimeParts{2001, 12, 31, 23, 59, 59}));
  EXPECT_EQ(decodeDateTime(encodeDateTime({2001, 12, 31, 23, 59, 59}) + 0.6 / 86400),
            (DateTimeParts{2002, 1, 1, 0, 0, 0}));
}

TEST(LocalTimeTest, TimeStampsConvertToLocalTime) {
  {
    TimeZone utc("UTC0");
    EXPECT_EQ(localDateTimeFromUnixSeconds(0), 25569.0);
    EXPECT_EQ(decodeDateTime(*localDateTimeFromUnixSeconds(946684800)), (DateTimeParts{2000, 1, 1, 0, 0, 0}));
  }
  {
    TimeZone athens("EET-2");  // two hours east of UTC, no daylight saving
    EXPECT_EQ(decodeDateTime(*localDateTimeFromUnixSeconds(946684800)), (DateTimeParts{2000, 1, 1, 2, 0, 0}));
    EXPECT_EQ(decodeDateTime(*localDateTimeFromUnixSeconds(2147483647)), (DateTimeParts{2038, 1, 19, 5, 14, 7}));
  }
}

TEST(LocalTimeTest, TimeStampsBefore1970CannotBeConvertedAndGetThe1980Date) {
  TimeZone utc("UTC0");
  EXPECT_FALSE(localDateTimeFromUnixSeconds(-1).has_value());
  EXPECT_EQ(localDateTimeOrDefault(-1), kUnconvertedTimeStamp);
  EXPECT_EQ(decodeDateTime(kUnconvertedTimeStamp), (DateTimeParts{1980, 1, 1, 0, 0, 0}));
  EXPECT_EQ(localDateTimeOrDefault(0), 25569.0);
}

TEST(LocalTimeTest, FormatFollowsTheProcessLocale) {
  // Nothing here sets a locale, so this is the "C" locale's short date and time.
  EXPECT_EQ(formatDateTime(kUnconvertedTimeStamp), "01/01/80 00:00:00");
  EXPECT_EQ(formatDateTime(encodeDateTime({2024, 3, 1, 18, 5, 9})), "03/01/24 18:05:09");
}

TEST(LocalTimeTest, IsoFormatIsFixedWidthWhateverTheLocale) {
  EXPECT_EQ(formatIsoDateTime(encodeDateTime({2026, 12, 24, 14, 5, 0})), "2026-12-24 14:05:00");
  EXPECT_EQ(formatIsoDateTime(kUnconvertedTimeStamp), "1980-01-01 00:00:00");
  EXPECT_EQ(formatIsoDateTime(0), "1899-12-30 00:00:00");  // a time stamp never filled
}

}  // namespace
}  // namespace tavimor
