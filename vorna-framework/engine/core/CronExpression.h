#pragma once

#include <optional>
#include <set>
#include <string_view>

#include "vorna-framework/engine/core/TimeUtils.h"

namespace VornaEngine {

/// A schedule of the form `second minute hour day-of-month month day-of-week [year]`.
///
/// A field holds `*`, values, ranges and increments, separated by commas. Months and weekdays may be named (`JAN`,
/// `SUN`), and weekday 1 is Sunday. Exactly one of the two day fields is `?`. The day of the month may be `L` (last),
/// `L-3`, `LW` or `15W` (nearest working day); the day of the week `6L` (last Friday) or `6#3` (third Friday).
class CronExpression {
public:
    /// Throws `std::invalid_argument` for a malformed text.
    CronExpression(std::string_view text, ClockZone zone);

    /// The first fire time strictly after `time`, if there is one.
    std::optional<int64_t> getNextValidTimeAfter(int64_t time) const;

private:
    using Values = std::set<int>;

    void parseDayOfMonth(std::string_view field);
    void parseDayOfWeek(std::string_view field);
    bool matchesDay(const DateTime& date) const;
    bool matchesDayOfMonth(const DateTime& date) const;
    bool matchesDayOfWeek(const DateTime& date) const;
    std::optional<int64_t> firstTimeOnDay(int64_t localMidnight, int64_t after) const;

    ClockZone _zone;
    Values _seconds, _minutes, _hours, _daysOfMonth, _months, _daysOfWeek, _years;
    /// Set for `L`: how many days before the month's last.
    std::optional<int> _beforeLastDay;
    bool _nearestWorkingDay = false;
    bool _lastOfWeekday = false;
    /// Which occurrence of the weekday in the month; 0 for all.
    int _nthWeekday = 0;
};

/// A rule for fire times: `1:60` (every 60 s from a last time), `2:3600,2024-01-01 00:00:00` (every hour from that
/// date), a cron expression, or empty for never.
class TimeExpression {
public:
    static constexpr int None = 0;
    static constexpr int SecondTimeOut = 1;
    static constexpr int SecondRound = 2;
    static constexpr int Cron = 9;

    /// Throws `std::invalid_argument` for a bad type, period or date, and reports a bad cron expression.
    explicit TimeExpression(std::string_view str);

    bool isEmpty() const { return _type == None; }
    /// The first fire time strictly after `from`, or -1. A `lastTime` of 0 or less means none.
    int64_t getNextTime(int64_t from, int64_t lastTime = 0) const;
    int64_t getNextTime() const;
    /// The last fire time at or before `from`, or -1.
    int64_t getPrevTime(int64_t from, int64_t lastTime = 0) const;
    int64_t getPrevTime() const;

    static int64_t getNextTimeS(std::string_view str, int64_t time) { return TimeExpression(str).getNextTime(time); }
    static int64_t getNextTimeS(std::string_view str) { return TimeExpression(str).getNextTime(); }

private:
    bool isPeriodic() const { return _type == SecondTimeOut || _type == SecondRound; }
    /// The length of the period, whichever way it is written.
    int64_t periodMillis() const;

    int _type = None;
    /// The period, in seconds.
    int _arg = 0;
    /// The start date, in seconds since 1970.
    int64_t _arg2 = 0;
    std::optional<CronExpression> _cron;
};

}  // namespace VornaEngine
