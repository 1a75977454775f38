#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace VornaEngine {

class CronExpression;
class DateData;

/// A wall-clock reading that belongs to no zone.
struct DateTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    /// The reading of a UTC clock at that time.
    static DateTime fromMillis(int64_t time);
    /// The device's wall clock.
    static DateTime now();
    /// 0 for Sunday.
    int dayOfWeek() const;
    int daysInMonth() const;
    bool operator==(const DateTime&) const = default;
};

/// The zone in which days roll over: one of the system's zones by its id, or a fixed offset.
struct ClockZone {
    std::string id;
    bool isFixed = true;
    int fixedOffset = 28'800'000;

    /// Milliseconds east of UTC at that time, daylight saving included.
    int offsetAt(int64_t time) const;
};

/// Time arithmetic and texts. Times are milliseconds since 1970 UTC.
struct TimeUtils {
    static constexpr int64_t dayTime = 86'400'000;
    static constexpr int64_t hourTime = 3'600'000;
    static constexpr int64_t minuteTime = 60'000;
    static constexpr int64_t secondTime = 1000;
    /// The clock zone's standard offset, in ms east of UTC.
    static inline int zoneOffset = 28'800'000;
    static inline ClockZone curTimeZone;

    /// The zone's first midnight strictly after `now`.
    static int64_t getNextDailyTime(int64_t now, int zoneOff);
    static int64_t getNextDailyTime(int64_t now);
    static int64_t getNextDailyTimeFromNow();
    /// The midnights crossed; negative when `endTime` is the earlier.
    static int getDisBetweenDay(int64_t startTime, int64_t endTime);
    static bool isSameDay(int64_t time1, int64_t time2);
    static bool isSameZoneDay(int64_t startTime, int64_t endTime, int zoneOff);

    static constexpr int64_t dayToMillisecond(int day) { return day * dayTime; }
    static constexpr int64_t hourToMillisecond(int hour) { return hour * hourTime; }
    static constexpr int64_t secondToMillisecond(int second) { return second * secondTime; }

    /// The reading taken as UTC.
    static int64_t getTimeMillisByDateTime(const DateTime& date);
    static int64_t getTimeSecondsByDateTime(const DateTime& date);
    /// Reads `2024-01-05`, `2024/1/5 8:03` or `2024-01-05T08:03:09`; throws `std::invalid_argument` otherwise.
    static DateTime strToDate(std::string_view dateStr);
    /// The device's wall clock at that time.
    static DateTime convertLongToDateTime(int64_t time);

    /// `01:02:05`. Whole hours are left out without `needHour`; `autoLength` drops the leading zero parts.
    static std::string getTimeStringBySecond(int64_t seconds, bool autoLength = false, bool needHour = true);
    static std::string getTimeStringByMillis(int64_t time, bool autoLength = false, bool needHour = true,
                                             bool needMillis = false);
    /// `3days` from two days on, else the duration text.
    static std::string getDayOrTimeStringByMillis(int64_t time, bool autoLength = false, bool needHour = true);
    /// The same with `3 days`.
    static std::string getDayOrTimeStringByMillis2(int64_t time, bool autoLength = false, bool needHour = true);
    /// `2024-01-05 08:03:09` in UTC: add a zone's offset first for its wall clock.
    static std::string getTimeStr(int64_t time, bool onlyDay = false);
    static void writeTimeStr(std::string& sb, int64_t time, bool onlyDay = false);

    /// Throws `std::invalid_argument` for a malformed text.
    static CronExpression createCronExpression(std::string_view cron);
    /// The first fire time strictly after `time`, or -1.
    static int64_t getNextCronTime(const CronExpression& cron, int64_t time);
    static int64_t getNextCronTime(std::string_view cron, int64_t time);
    /// The last fire time at or before `time` and at most 32 days back, or -1.
    static int64_t getPrevCronTime(const CronExpression& cron, int64_t time);
    static int64_t getPrevCronTime(std::string_view cron, int64_t time);
    static int64_t getNextCronTimeFromNow(const CronExpression& cron);
    static int64_t getNextCronTimeFromNow(std::string_view cron);
    static DateData getNextCronDate(const CronExpression& cron, const DateData& data);
};

}  // namespace VornaEngine
